#include "console/output_sink.h"
#include "console/platform.h"

#include <errno.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/captured_output_test_util.h"

namespace {

TEST(OutputSink, PiecesOfAnySizeArriveInOrderAcrossDrains) {
  CapturedOutput out;
  std::string want;
  const std::string big(1000, 'x');
  out.sink.Write("head ");
  want += "head ";
  out.sink.Write(big);
  want += big;
  for (int i = 0; i < 50; ++i) {
    // The buffer holds exactly kMaxReserve characters, so a Reserve of that size drains whenever
    // anything is pending.
    char* p = out.sink.Reserve(console::OutputSink::kMaxReserve);
    memcpy(p, "0123456789", 10);
    // Commits 3 to 9 of the ten characters copied; the rest must not show up in the output.
    out.sink.Commit(p + 3 + i % 7);
    want.append("0123456789", 3 + i % 7);
  }
  out.sink.Line("tail");
  want += "tail\n";
  out.sink.Write("");
  EXPECT_EQ(out.Take(), want);
  EXPECT_EQ(out.sink.error(), 0);
}

// A drain that fails with `g_fail_with` from its `g_fail_at`-th call on.
std::vector<std::string> g_drained;
// Compared with the number of pieces already taken: 0 fails the first call, 1 lets one piece
// through, and 100 is more than these tests ever drain.
int g_fail_at = 0;
int g_fail_with = 0;
// Refused pieces are not recorded, so the count stops growing and every later call fails too.
int FailingDrain(void*, const char* data, size_t size) {
  if (static_cast<int>(g_drained.size()) >= g_fail_at) return g_fail_with;
  g_drained.emplace_back(data, size);
  return 0;
}

class FailingSink : public ::testing::Test {
 protected:
  void SetUpDrain(int fail_at, int error) {
    g_drained.clear();
    g_fail_at = fail_at;
    g_fail_with = error;
  }
  char buffer_[console::OutputSink::kMaxReserve];
  console::OutputSink out_{buffer_, sizeof buffer_, FailingDrain, nullptr};
  CapturedOutput errors_;
};

TEST_F(FailingSink, KeepsTheFirstFailureAndDropsEverythingAfterIt) {
  constexpr size_t kFull = console::OutputSink::kMaxReserve;
  SetUpDrain(1, ENOSPC);
  // Fills the buffer to the last character without draining it; the next Write pushes this piece
  // out.
  out_.Write(std::string(kFull, 'a'));
  out_.Write(std::string(kFull, 'b'));  // the first piece drains, the second fails
  // The first 'c' finds the buffer full of 'b', and draining that fails. From then on the buffer
  // is emptied without calling the drain.
  out_.Write(std::string(3 * kFull, 'c'));
  out_.Flush();
  EXPECT_EQ(g_drained, std::vector<std::string>{std::string(kFull, 'a')});
  EXPECT_EQ(out_.error(), ENOSPC);
}

// What Finish makes of a run: the drain's first failure (if any), failures marked before the
// first write (no standard output at start-up), the report written, and the status so far.
struct FinishCase {
  const char* what;
  int fail_at, fail_with;    // the drain fails with fail_with from its fail_at-th call on
  std::vector<int> marked;   // Fail() calls before writing; the first one counts
  std::string written;       // what the run writes
  int status;                // the status before Finish
  int want_status;           // what Finish returns
  std::string want_message;  // what it writes to standard error
  std::vector<std::string> want_drained;  // what reached the drain
};

TEST_F(FailingSink, FinishGivesTheStatusAndTheLineOfTheFirstFailure) {
  const std::string big(3 * console::OutputSink::kMaxReserve, 'r');
  const std::string no_room = "pipcast: cannot write to standard output: No space left on device\n";
  const std::string no_output = "pipcast: cannot write to standard output: Bad file descriptor\n";
  const FinishCase cases[] = {
      {"a failed write", 0, ENOSPC, {}, "report", 0, 2, no_room, {}},
      {"the reader has gone: quiet", 0, EPIPE, {}, "report", 0, 2, "", {}},
      {"marked failed before writing", 100, EIO, {EBADF, ENOSPC}, big, 0, 2, no_output, {}},
      {"every write went through", 100, EIO, {}, "usage", 0, 0, "", {"usage"}},
      {"every write went through, usage status", 100, EIO, {}, "usage", 1, 1, "", {"usage"}},
  };
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpDrain(c.fail_at, c.fail_with);
    char buffer[console::OutputSink::kMaxReserve];
    console::OutputSink out{buffer, sizeof buffer, FailingDrain, nullptr};
    CapturedOutput errors;
    for (int error : c.marked) out.Fail(error);
    out.Write(c.written);
    EXPECT_EQ(console::Finish(out, c.status, errors.sink), c.want_status);
    EXPECT_EQ(errors.Take(), c.want_message);
    EXPECT_EQ(g_drained, c.want_drained);
  }
}

#ifndef _WIN32
TEST(DrainToFd, DeliversEverythingOrNamesTheFailure) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string text(3000, 'z');
  EXPECT_EQ(console::DrainToFd(&fds[1], text.data(), text.size()), 0);
  close(fds[1]);
  std::string got(4000, '\0');
  got.resize(static_cast<size_t>(read(fds[0], got.data(), got.size())));
  close(fds[0]);
  EXPECT_EQ(got, text);

  int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(console::DrainToFd(&full, "x", 1), ENOSPC);
  close(full);

  int closed = full;
  EXPECT_EQ(console::DrainToFd(&closed, "x", 1), EBADF);
}
#endif  // Windows output goes through console/platform_win32.cpp, tested end to end

}  // namespace
