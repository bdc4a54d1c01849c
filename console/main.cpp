// pipcast: rolls the dice that /D:# (sides) and /N:# (count) ask for and lists them.
#include <errno.h>

#include <cstdint>

#include "console/command_line.h"
#include "console/output_sink.h"
#include "console/platform.h"
#include "console/report.h"
#include "engine/engine.h"
#include "process/std_descriptors.h"

namespace {

char g_out_buffer[1 << 16];
char g_err_buffer[256];

}  // namespace

int main(int argc, char** argv) {
  const unsigned closed = process::OpenMissingStdDescriptors();
  console::OutputSink out(g_out_buffer, sizeof g_out_buffer, console::DrainToStandardOutput,
                          nullptr);
  console::OutputSink errors(g_err_buffer, sizeof g_err_buffer, console::DrainToStandardError,
                             nullptr);
  // `pipcast >&-` has nowhere to put its report: a write failure, not a silent success.
  if (closed & process::kStdOutputBit) out.Fail(EBADF);

  console::WriteBanner(out);
  dice::srand(static_cast<uint32_t>(dice::MakeSeed()));
  const console::Arguments args = console::ProgramArguments(argc, argv);
  const console::CommandLine line = console::ScanCommandLine(args.argc, args.argv, out);
  if (line.show_usage) {
    console::ClearConsole(out);
    console::WriteUsage(out);
    return console::Finish(out, 1, errors);
  }
  console::WriteReport(out, line.dice_count, line.dice_size, dice::RollDie);
  return console::Finish(out, 0, errors);
}
