#include "console/output_sink.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace console {

OutputSink::OutputSink(char* buffer, size_t capacity, Drain drain, void* context)
    : buffer_(buffer), capacity_(capacity), drain_(drain), context_(context) {}

void OutputSink::Write(std::string_view text) {
  while (!text.empty()) {
    if (used_ == capacity_) Flush();
    const size_t n = std::min(text.size(), capacity_ - used_);
    memcpy(buffer_ + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void OutputSink::Line(std::string_view text) {
  Write(text);
  Write("\n");
}

void OutputSink::Flush() {
  if (used_ > 0 && error_ == 0) error_ = drain_(context_, buffer_, used_);
  used_ = 0;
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

int DrainToString(void* context, const char* data, size_t size) {
  static_cast<std::string*>(context)->append(data, size);
  return 0;
}

int Finish(OutputSink& out, int status, OutputSink& errors) {
  out.Flush();
  const int error = out.error();
  if (error == 0) return status;
  if (error != EPIPE) {
    errors.Write("pipcast: cannot write to standard output: ");
    errors.Line(strerror(error));
    errors.Flush();
  }
  return 2;
}

}  // namespace console
