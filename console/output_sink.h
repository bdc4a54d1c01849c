// Output collected in a fixed buffer and handed on in large pieces: the program writes its
// whole report through one of these, so a roll of ten thousand dice costs a few write calls.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// A fixed buffer in front of a drain. When the buffer fills, its contents go to the drain in
// one piece. After the drain has failed once, everything later is dropped and error() keeps
// the first failure.
class OutputSink {
 public:
  // Receives one piece of output; returns 0 when all of it was taken, else an errno value.
  using Drain = int (*)(void* context, const char* data, size_t size);

  // Characters any one Reserve may ask for; the buffer must hold at least this many.
  static constexpr size_t kMaxReserve = 256;

  // Collects into `buffer` (`capacity` >= kMaxReserve characters) and drains to `drain`.
  OutputSink(char* buffer, size_t capacity, Drain drain, void* context);

  // Appends `text`, draining as often as the buffer fills.
  void Write(std::string_view text);

  // Appends `text` and a line feed, as puts writes a line.
  void Line(std::string_view text);

  // Returns a place with room for `size` (<= kMaxReserve) characters, draining first when
  // the buffer lacks it. Characters written there count once Commit is called.
  char* Reserve(size_t size) {
    if (capacity_ - used_ < size) Flush();
    return buffer_ + used_;
  }

  // Marks everything before `end` (a pointer into the last reserved room) as written.
  void Commit(char* end) { used_ = static_cast<size_t>(end - buffer_); }

  // Hands everything collected so far to the drain.
  void Flush();

  // Counts as a drain failed with `error` unless one failed already: pipcast started without
  // standard output fails this way (EBADF) before writing, and nothing reaches the drain.
  void Fail(int error) {
    if (error_ == 0) error_ = error;
  }

  // The errno value of the first failed drain, or 0.
  int error() const { return error_; }

 private:
  char* buffer_;
  size_t capacity_;
  size_t used_ = 0;
  Drain drain_;
  void* context_;
  int error_ = 0;
};

// Ends a run: flushes `out` and returns the exit status. `status` when every write went
// through; 2 when one failed, with one line naming the failure written to `errors`. A reader
// that went away, as in `pipcast ... | head -1`, ends the run quietly: by SIGPIPE at its
// default action, before the write returns; when SIGPIPE is ignored the write fails with
// EPIPE, and the run ends with 2 and no line.
int Finish(OutputSink& out, int status, OutputSink& errors);

}  // namespace console
