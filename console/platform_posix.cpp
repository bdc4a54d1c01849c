#include <stdlib.h>
#include <unistd.h>

#include "console/command_line.h"
#include "console/platform.h"

namespace console {

const std::string_view kPathSeparators = "/";

int DrainToStandardOutput(void*, const char* data, size_t size) {
  int fd = STDOUT_FILENO;
  return DrainToFd(&fd, data, size);
}

int DrainToStandardError(void*, const char* data, size_t size) {
  int fd = STDERR_FILENO;
  return DrainToFd(&fd, data, size);
}

void ClearConsole(OutputSink& out) {
  if (ClearsScreen(isatty(STDOUT_FILENO) == 1, getenv("TERM"))) out.Write(kClearScreen);
}

}  // namespace console
