/*
 * Checks that the sink keeps text whole and in order, that its first failure sticks, and that
 * Finish maps the result to a status and at most one line. Failures come from FailingDrain,
 * steered by globals that the fixture's SetUpDrain resets, so a test calls it before writing. The
 * last test drives DrainToFd against real descriptors.
 */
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

TEST_F(FailingSink, FinishTurnsAFailedWriteIntoStatusTwoAndOneLine) {
  SetUpDrain(0, ENOSPC);
  // Six characters stay in the buffer, so the failure first appears in the flush inside Finish.
  out_.Write("report");
  EXPECT_EQ(console::Finish(out_, 0, errors_.sink), 2);
  EXPECT_EQ(errors_.Take(), "pipcast: cannot write to standard output: No space left on device\n");
}

// A sink marked failed before the first write (no standard output at start-up) hands nothing
// to its drain and ends like a failed write; a later mark keeps the first failure.
TEST_F(FailingSink, FailBeforeWritingDropsTheReportAndKeepsTheFirstError) {
  // This drain would accept every piece, so an empty g_drained proves that the mark alone kept the
  // report back.
  SetUpDrain(100, EIO);
  out_.Fail(EBADF);
  out_.Fail(ENOSPC);
  out_.Write(std::string(3 * console::OutputSink::kMaxReserve, 'r'));
  EXPECT_EQ(console::Finish(out_, 0, errors_.sink), 2);
  EXPECT_TRUE(g_drained.empty());
  EXPECT_EQ(errors_.Take(), "pipcast: cannot write to standard output: Bad file descriptor\n");
}

TEST_F(FailingSink, FinishIsQuietWhenTheReaderHasGone) {
  SetUpDrain(0, EPIPE);
  out_.Write("report");
  EXPECT_EQ(console::Finish(out_, 0, errors_.sink), 2);
  EXPECT_EQ(errors_.Take(), "");
}

TEST_F(FailingSink, FinishKeepsTheStatusWhenEveryWriteWentThrough) {
  for (int status : {0, 1}) {
    // Clears the record, so each round expects a single piece; the sink itself is reused, emptied
    // by the previous Finish.
    SetUpDrain(100, EIO);
    out_.Write("usage");
    EXPECT_EQ(console::Finish(out_, status, errors_.sink), status);
    EXPECT_EQ(g_drained, std::vector<std::string>{"usage"});
  }
  EXPECT_EQ(errors_.Take(), "");
}

#ifndef _WIN32
TEST(DrainToFd, DeliversEverythingOrNamesTheFailure) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Short enough to fit in the pipe, so the write returns although nobody is reading yet.
  const std::string text(3000, 'z');
  EXPECT_EQ(console::DrainToFd(&fds[1], text.data(), text.size()), 0);
  close(fds[1]);
  // Larger than the text, so surplus bytes would show in the comparison.
  std::string got(4000, '\0');
  got.resize(static_cast<size_t>(read(fds[0], got.data(), got.size())));
  close(fds[0]);
  EXPECT_EQ(got, text);

  // Linux's /dev/full opens normally and refuses each write with ENOSPC.
  int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(console::DrainToFd(&full, "x", 1), ENOSPC);
  close(full);

  // The number of the descriptor just closed; nothing is opened in between that could take it
  // over.
  int closed = full;
  EXPECT_EQ(console::DrainToFd(&closed, "x", 1), EBADF);
}
#endif  // Windows output goes through console/platform_win32.cpp, tested end to end

}  // namespace
