/*
 * Turns pipcast's arguments into a CommandLine and writes the fixed texts around that step.
 * ScanCommandLine settles requests for help first, then sends the program name and each argument
 * through ScanElement, which updates one CommandLine in place, so order matters. Limit lines go to
 * the sink during the scan and so come before a usage screen written afterwards.
 */
#include "console/command_line.h"

#include "console/platform.h"
#include "text/notice.h"
#include "text/to_int.h"

namespace console {
namespace {

// The value of a switch element: the digit run from its fourth character, wrapping in 32
// bits. "/D:12abc" -> 12, "/D:" -> 0, "/D20" -> 0 (the run starts after the '2').
int SwitchValue(std::string_view element) {
  // The length test also guards substr, which throws when its start lies past the end, as for "/D"
  // with two characters.
  return element.size() < 4 ? 0 : text::DigitRunWrap(element.substr(3));
}

// Applies one element to `line`, writing a limit line for a refused value.
void ScanElement(std::string_view element, CommandLine& line, OutputSink& messages) {
  if (element.size() < 2) return;
  auto letter = static_cast<signed char>(element[1]);
  // 'd' (100) becomes 'D' (68). Bytes from 0x80 up are negative as signed char and stay as they
  // are.
  if (letter >= 'a') letter = static_cast<signed char>(letter - 32);
  if (letter == 'D') {
    const int v = SwitchValue(element);
    if (v < 2 || v > kMaxDiceSize) {
      messages.Line(kSizeLimitLine);
      // valid_switch is left alone, so an earlier accepted switch still leads to a roll.
      line.dice_size = 6;
    } else {
      line.dice_size = v;
      line.valid_switch = true;
    }
  } else if (letter == 'N') {
    const int v = SwitchValue(element);
    if (v < 1 || v > kMaxDiceCount) {
      messages.Line(kCountLimitLine);
      line.dice_count = 6;
    } else {
      line.dice_count = v;
      line.valid_switch = true;
    }
  }
}

}  // namespace

void WriteBanner(OutputSink& out) {
  out.Write("\n\nPipwhirl v1.0 ");
  out.Write(text::kMakerNotice);
  out.Line("\n");
}

std::string_view ProgramName(std::string_view invoked) {
  const size_t slash = invoked.find_last_of(kPathSeparators);
  return slash == std::string_view::npos ? invoked : invoked.substr(slash + 1);
}

CommandLine ScanCommandLine(int argc, const char* const* argv, OutputSink& messages) {
  CommandLine line;
  // The order of tests keeps argv[1] unread when argc is below 2, and its second character unread
  // when it is empty.
  if (argc < 2 || (argv[1][0] != '\0' && argv[1][1] == '?')) {
    line.show_usage = true;
    return line;
  }
  // The name can supply the accepted switch: run as "xn:4" with "/X:5", the scan leaves four dice
  // and no usage screen.
  ScanElement(ProgramName(argv[0]), line, messages);
  for (int i = 1; i < argc; ++i) ScanElement(argv[i], line, messages);
  line.show_usage = !line.valid_switch;
  return line;
}

bool ClearsScreen(bool is_terminal, const char* term) {
  // The null test must come before both the dereference and the string_view, which needs a real
  // string.
  return is_terminal && term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

void WriteUsage(OutputSink& out) {
  WriteBanner(out);
  out.Line("Usage: PIPCAST [/D:#] [/N:#]");
  out.Line("\n/D: (or /d:) = dice size");
  out.Line(" for a 6 sided dice, enter /D:6. Any number from 2 to 10000 may be used");
  out.Line("\n/N: (or /N:) = dice number");
  out.Line(" To get 6 numbers enter in /N:6. Any number from 1 to 10000 may be used");
  out.Line("\nAny combination of switches in any order may be invoked. ");
  out.Line("Any switch not invoked defaults to: d=6, n=1");
  out.Line("You must specify at least 1 valid switch [/D, or /N].");
  out.Line("\nExamples:\n");
  out.Line("Dice  /D:6 /N:4 = roll a 6 sided dice 4 times");
  out.Line("Dice  /D:4 /N:6 = roll a 4 sided dice 6 times");
  out.Line("Dice  /N:4 = roll a 6 sided dice 4 times");
  out.Line("Dice  /D:4 = roll a 4 sided dice 1 time");
  out.Line("For more detailed info and help, please read the dice.txt file");
}

}  // namespace console
