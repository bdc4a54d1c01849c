// page_numbers FILE: writes the page's shared numbers (page_numbers.h) as a JavaScript library
// into FILE, for the WebAssembly build to link ahead of web_page.js.
#include <cstdio>
#include <fstream>
#include <string>

#include "toolkit/web/page_numbers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_numbers FILE\n");
    return 2;
  }
  const std::string text = tk::web::PageNumbersLibrary(tk::web::SharedPageNumbers());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "page_numbers: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
