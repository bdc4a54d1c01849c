#include "toolkit/web/page_numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#endif

namespace tk::web {
namespace {

TEST(PageNumbers, TheLibraryGivesEachNumberOnALineOfItsOwn) {
  EXPECT_EQ(PageNumbersLibrary({{"RADIO", 7}, {"S_NUMBER", 65536}, {"KIND_STEP", 1048576}}),
            "// Written by the build from toolkit/template.h, toolkit/message_map.h, "
            "toolkit/types.h\n"
            "// and toolkit/web/page_numbers.h (page_numbers_main.cpp); edit those, not this.\n"
            "globalThis.PipPageNumbers = {\n"
            "  RADIO: 7,\n"
            "  S_NUMBER: 65536,\n"
            "  KIND_STEP: 1048576,\n"
            "};\n");
}

TEST(PageNumbers, EachNameOnce) {
  std::map<std::string, int> seen;
  for (const PageNumber& n : SharedPageNumbers()) ++seen[std::string(n.name)];
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
  EXPECT_EQ(seen.size(), 31u);
}

#ifdef __EMSCRIPTEN__
// The page that runs this test has each number as the headers give it: a value changed in a
// header reaches the page with the next build.
TEST(PageNumbers, ThePageHasTheHeadersNumbers) {
  for (const PageNumber& n : SharedPageNumbers()) {
    const std::string name(n.name);
    const double shown = EM_ASM_DOUBLE(
        {
          var v = PipPage[UTF8ToString($0)];
          return typeof v == 'number' ? v : -1;
        },
        name.c_str());
    EXPECT_EQ(shown, static_cast<double>(n.value)) << name;
  }
}
#else
// Every number the page reads by name (P.RADIO, PipPage.KIND_STEP) is one the build writes.
TEST(PageNumbers, ThePageReadsOnlyNumbersTheBuildWrites) {
  std::ifstream file(PIP_WEB_PAGE_JS);
  ASSERT_TRUE(file) << PIP_WEB_PAGE_JS;
  std::stringstream text;
  text << file.rdbuf();
  const std::string page = text.str();
  std::set<std::string> written;
  for (const PageNumber& n : SharedPageNumbers()) written.insert(std::string(n.name));
  const std::regex use(R"(\b(?:P|PipPage)\.([A-Z][A-Z0-9_]*)\b)");
  std::set<std::string> read;
  for (std::sregex_iterator it(page.begin(), page.end(), use), end; it != end; ++it)
    read.insert((*it)[1].str());
  EXPECT_GT(read.size(), 15u);
  for (const std::string& name : read) EXPECT_TRUE(written.count(name)) << name;
}
#endif

}  // namespace
}  // namespace tk::web
