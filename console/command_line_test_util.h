// Command lines and what pipcast makes of them, shared by the scan's tests and the tests that
// run the built program.
#pragma once

#include <string>
#include <vector>

namespace cases {

inline const std::string kSize = "Dice size limit = 1 to 10000\n";
inline const std::string kCount = "Number of Dice is limited = 1 to 10000\n";

struct CommandLineCase {
  std::vector<std::string> argv;  // element 0 is the invoked name
  std::string messages;           // limit lines written by the scan, in order
  bool usage;                     // the usage screen follows
  int count, size;                // dice count and size the scan leaves
};

inline std::vector<CommandLineCase> CommandLineCases() {
  const std::string p = "pipcast";
  return {
      {{p}, "", true, 1, 6},
      {{p, "/?"}, "", true, 1, 6},
      {{p, "-?"}, "", true, 1, 6},
      {{p, "/?", "/D:6"}, "", true, 1, 6},  // element 1 asks for help before any scan
      {{p, "/D:6", "/?"}, "", false, 1, 6},
      {{p, "?", "/D:4"}, "", false, 1, 4},  // too short to ask for help
      {{p, "/d:20"}, "", false, 1, 20},
      {{p, "/N:3"}, "", false, 3, 6},
      {{p, "/n:2"}, "", false, 2, 6},
      {{p, "/D:20", "/N:3"}, "", false, 3, 20},
      {{p, "/N:3", "/D:20"}, "", false, 3, 20},
      {{p, "/N:10", "/D:6"}, "", false, 10, 6},
      {{p, "/D:1"}, kSize, true, 1, 6},
      {{p, "/D:1", "/N:3"}, kSize, false, 3, 6},
      {{p, "/N:0", "/D:4"}, kCount, false, 6, 4},
      {{p, "/N:10001", "/D:4"}, kCount, false, 6, 4},
      {{p, "/D:10001", "/N:0"}, kSize + kCount, true, 6, 6},
      {{p, "/D:10000", "/N:10000"}, "", false, 10000, 10000},
      {{p, "/D:2", "/N:1"}, "", false, 1, 2},
      {{p, "/D:4", "/D:9"}, "", false, 1, 9},
      {{p, "/D:4", "/D:0"}, kSize, false, 1, 6},  // the fallback overrides, the flag stays
      {{p, "/D20"}, kSize, true, 1, 6},
      {{p, "/D=20"}, "", false, 1, 20},
      {{p, "-D:20"}, "", false, 1, 20},
      {{p, "xD:20"}, "", false, 1, 20},
      {{p, "/D:"}, kSize, true, 1, 6},
      {{p, "/D"}, kSize, true, 1, 6},
      {{p, "/D:12abc"}, "", false, 1, 12},
      {{p, "/D:007"}, "", false, 1, 7},
      {{p, "/D:-5"}, kSize, true, 1, 6},
      {{p, "/D:4294967302"}, "", false, 1, 6},            // 2^32 + 6 wraps to 6
      {{p, "/D:18446744073709551622"}, "", false, 1, 6},  // 2^64 + 6: longer than 19 digits
      {{p, "/N:" + std::string(300, '0') + "12"}, "", false, 12, 6},
      {{p, "/N:4294967296"}, kCount, true, 6, 6},  // wraps to 0
      {{p, "/N:3/D:4"}, "", false, 3, 6},
      {{p, "/X:5"}, "", true, 1, 6},
      {{p, "", "/D:4"}, "", false, 1, 4},
      // The invoked name is scanned as its last path component.
      {{"xn:4", "/D:6"}, "", false, 4, 6},
      {{"/tmp/xn:4", "/D:6"}, "", false, 4, 6},
      {{"/data/bin/pipcast", "/D:6"}, "", false, 1, 6},
      {{"./xd:0", "/N:2"}, kSize, false, 2, 6},
      {{"xn:4"}, "", true, 1, 6},  // no argument: usage before any scan
  };
}

// One line naming a case in failure messages: "[pipcast] [/D:1] [/N:3]".
inline std::string Describe(const CommandLineCase& c) {
  std::string s;
  for (const std::string& a : c.argv) {
    if (!s.empty()) s += ' ';
    s += '[';
    s.append(a, 0, 40);
    s += ']';
  }
  return s;
}

}  // namespace cases
