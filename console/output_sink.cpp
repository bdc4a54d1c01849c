/*
 * Collects text in the caller's buffer and passes it to the drain only when more room is needed or
 * a flush is asked for. The first error sticks in error_, and Finish turns it into the exit status
 * after a last flush.
 */
#include "console/output_sink.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

namespace console {

OutputSink::OutputSink(char* buffer, size_t capacity, Drain drain, void* context)
    : buffer_(buffer), capacity_(capacity), drain_(drain), context_(context) {}

void OutputSink::Write(std::string_view text) {
  while (!text.empty()) {
    // A buffer filled exactly stays undrained until more text or a Flush arrives.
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
  // Emptied even after a failure, so that Write always finds room and its loop ends.
  used_ = 0;
}

int Finish(OutputSink& out, int status, OutputSink& errors) {
  out.Flush();
  const int error = out.error();
  if (error == 0) return status;
  if (error != EPIPE) {
    // One line, formatted whole and then written: "pipcast: cannot write to standard
    // output: No space left on device".
    char line[OutputSink::kMaxReserve];
    const int n = snprintf(line, sizeof line, "pipcast: cannot write to standard output: %s\n",
                           strerror(error));
    // snprintf returns the length it wanted, which can exceed the buffer, or a negative number on
    // failure; both are clamped here.
    errors.Write(
        std::string_view(line, n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof line - 1)));
    errors.Flush();
  }
  return 2;
}

}  // namespace console
