// pipcast's start: the banner, the scan of /D:# and /N:# switches, and the usage screen.
#pragma once

#include <string_view>

#include "console/output_sink.h"

namespace console {

// What the command line asks for. The scan starts from six-sided dice, one of them.
struct CommandLine {
  int dice_size = 6;          // sides of every die, 2..10000
  int dice_count = 1;         // dice to roll, 1..10000
  bool valid_switch = false;  // some switch value was accepted
  bool show_usage = false;    // no argument, a help request, or no accepted switch
};

// Largest accepted dice size and dice count.
inline constexpr int kMaxDiceSize = 10000;
inline constexpr int kMaxDiceCount = 10000;

// The two lines a refused switch value writes.
inline constexpr std::string_view kSizeLimitLine = "Dice size limit = 1 to 10000";
inline constexpr std::string_view kCountLimitLine = "Number of Dice is limited = 1 to 10000";

// What a terminal is sent before the usage screen: cursor home, then clear the screen. The
// scroll-back, and with it what the user ran before, stays.
inline constexpr std::string_view kClearScreen = "\033[H\033[2J";

// Whether the usage screen clears: only on a terminal whose TERM is set, not empty and not
// "dumb", since any other may show the escape sequences as text.
bool ClearsScreen(bool is_terminal, const char* term);

// Writes the banner: two empty lines, "Pipwhirl v1.0 " with the maker's notice, one empty line.
void WriteBanner(OutputSink& out);

// The last path component of the invoked name: "/tmp/xn:4" -> "xn:4", "pipcast" -> "pipcast";
// on Windows "C:\games\xn:4" -> "xn:4" too.
std::string_view ProgramName(std::string_view invoked);

// Reads the command line. A help request ("/?" or "-?" as element 1) or a missing argument
// shows the usage screen without a scan. Otherwise every element is scanned in order, the
// program's own name (its last path component) first: the second character picks the switch
// (D or N, either case), the digit run from the fourth character is the value, and a later
// switch overrides an earlier one. A refused value writes its limit line to `messages` and
// falls back to 6: "/D:1 /N:3" writes kSizeLimitLine and gives three six-sided dice.
CommandLine ScanCommandLine(int argc, const char* const* argv, OutputSink& messages);

// Writes the usage screen; console/platform.h clears the console before it.
void WriteUsage(OutputSink& out);

}  // namespace console
