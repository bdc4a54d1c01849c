#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include "console/command_line.h"
#include "console/platform.h"

namespace console {

const std::string_view kPathSeparators = "/";

Arguments ProgramArguments(int argc, char** argv) {
  return {argc, argv};
}

namespace {

// Waits until `fd` takes more output; returns 0, or the errno value of a failed wait.
int WaitWritable(int fd) {
  pollfd writable = {fd, POLLOUT, 0};
  while (poll(&writable, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

int DrainToFd(void* context, const char* data, size_t size) {
  const int fd = *static_cast<int*>(context);
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking descriptor (another process sharing the pipe may set the flag): wait
        // until the reader makes room, then go on.
        const int waited = WaitWritable(fd);
        if (waited == 0) continue;
        return waited;
      }
      return errno;
    }
    if (n == 0) return EIO;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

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
