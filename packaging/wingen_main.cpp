// wingen OUT_DIR PROGRAM
// Writes OUT_DIR/PROGRAM.rc and OUT_DIR/PROGRAM.ico, pipdesk's Windows resources, from the
// program's own template, icon and version data. Needs no window toolkit, so a cross build
// makes it for the build machine. Exits with 1 and a message on standard error on failure.
#include <cstdio>
#include <string>

#include "packaging/win_resources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wingen OUT_DIR PROGRAM\n");
    return 1;
  }
  std::string why;
  if (!pkg::WriteWindowsResources(argv[1], argv[2], &why)) {
    std::fprintf(stderr, "wingen: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
