// Writes the site's copy of a script or style sheet smaller, as scripts/web_site.sh puts it into
// the site; the tree keeps the readable file.
//   node scripts/web_minify.js SOURCE TARGET      (NODE_PATH=/usr/share/nodejs, for acorn)
// A script (.js) is parsed with acorn and printed by the terser that Debian's emscripten ships
// (the one emcc prints its own output with), without comments or layout and with the local
// names of every function shortened. Names at the top of a script stay as they are, and so do
// all property names: the page, the program's glue and the service worker reach each other
// through globals such as Module and through properties (Module's, the exports'). A style sheet
// (.css) loses its comments and the blanks that carry no meaning.
'use strict';
const fs = require('fs');
const [source, target] = process.argv.slice(2);
if (!source || !target) {
  console.error('usage: node scripts/web_minify.js SOURCE TARGET');
  process.exit(2);
}
const text = fs.readFileSync(source, 'utf8');

function minifyScript(code) {
  const acorn = require('acorn');
  const terser = require('/usr/share/emscripten/third_party/terser');
  const top = terser.AST_Node.from_mozilla_ast(acorn.parse(code, { ecmaVersion: 'latest' }));
  top.figure_out_scope({});
  top.compute_char_frequency({});
  top.mangle_names({});
  return top.print_to_string({}) + '\n';
}

// Blanks go where they separate nothing: around braces, semicolons, commas, a declaration's
// colon and a child combinator. A blank between a selector and a pseudo-class (`a :hover`)
// means something, so the one before a colon stays. The style sheet has no quoted text with
// those characters in it; its quoted font names keep their single blanks.
function minifyStyle(css) {
  return css
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .replace(/ ?([{};,>]) ?/g, '$1')
    .replace(/: /g, ':')
    .replace(/;}/g, '}')
    .trim() + '\n';
}

if (source.endsWith('.js')) {
  fs.writeFileSync(target, minifyScript(text));
} else if (source.endsWith('.css')) {
  fs.writeFileSync(target, minifyStyle(text));
} else {
  console.error('web_minify.js: ' + source + ' is neither a script (.js) nor a style sheet (.css)');
  process.exit(2);
}
