#include "process/std_descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Child exit codes: 0 all well, 10 + fd when descriptor fd is not /dev/null or not writable,
// 20 + fd when an open descriptor was replaced, 30 when the returned mask is not the closed set.
int CheckInChild(int closed_mask) {
  struct stat null_dev {};
  if (stat("/dev/null", &null_dev) != 0) return 99;
  // A pipe end on each descriptor that stays open, so a replacement would show.
  int ends[2];
  if (pipe(ends) != 0) return 98;
  struct stat pipe_st {};
  fstat(ends[1], &pipe_st);
  for (int fd = 0; fd <= 2; ++fd) dup2(ends[1], fd);
  close(ends[0]);
  close(ends[1]);
  for (int fd = 0; fd <= 2; ++fd)
    if (closed_mask & (1 << fd)) close(fd);

  if (process::OpenMissingStdDescriptors() != static_cast<unsigned>(closed_mask)) return 30;

  for (int fd = 0; fd <= 2; ++fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return 10 + fd;
    if (closed_mask & (1 << fd)) {
      if (st.st_rdev != null_dev.st_rdev || !S_ISCHR(st.st_mode)) return 10 + fd;
      if (write(fd, "x", 1) != 1) return 10 + fd;
    } else if (st.st_ino != pipe_st.st_ino) {
      return 20 + fd;
    }
  }
  return 0;
}

TEST(OpenMissingStdDescriptors, OpensDevNullOnEveryClosedOneAndOnlyThere) {
  for (int mask = 0; mask < 8; ++mask) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) _exit(CheckInChild(mask));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << mask;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "closed set " << mask;
  }
}

}  // namespace
