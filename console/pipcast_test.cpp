// Runs the built pipcast as a separate process under chosen names and arguments, and checks
// every byte it writes and the status it ends with.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "console/command_line_test_util.h"
#include "console/report_test_util.h"

extern char** environ;

namespace {

// Where the run's standard output goes. A non-blocking pipe is read slowly, so that it fills.
enum class Target { kPipe, kDevFull, kClosedPipe, kTerminal, kNonBlockingPipe };

// How a run is started.
struct Setup {
  Target target = Target::kPipe;
  bool ignore_sigpipe = false;  // SIGPIPE ignored instead of at its default action
  int closed_fd = -1;           // a standard descriptor the run starts without
  const char* term = "xterm";   // TERM of the run; nullptr leaves it unset
  int stack_kib = 0;            // the run's stack limit in KiB (ulimit -s); 0 keeps the test's
};

struct Outcome {
  std::string out, err;
  int wait_status = 0;
  int64_t started_ms = 0, ended_ms = 0;  // wall clock around the run

  bool Exited(int status) const {
    return WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == status;
  }
};

int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Reads `fds` until each reports end of file (or, for a terminal, the error that ends it).
// A `slow` reader takes 4096 bytes at a time with a pause before each.
void ReadAll(std::vector<std::pair<int, std::string*>> fds, bool slow = false) {
  while (!fds.empty()) {
    std::vector<pollfd> polls;
    for (const auto& f : fds) polls.push_back({f.first, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << errno;
      return;
    }
    for (size_t i = polls.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      char chunk[8192];
      if (slow) usleep(500);
      const ssize_t n = read(fds[i].first, chunk, slow ? 4096 : sizeof chunk);
      if (n > 0) {
        fds[i].second->append(chunk, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].first);
        fds.erase(fds.begin() + static_cast<long>(i));
      }
    }
  }
}

// The test's environment with TERM set to `term`, or without TERM for nullptr.
std::vector<std::string> EnvironmentWithTerm(const char* term) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).substr(0, 5) != "TERM=") env.emplace_back(*e);
  if (term != nullptr) env.push_back(std::string("TERM=") + term);
  return env;
}

// Runs pipcast with `argv` (element 0 is the name it is invoked under) as `setup` says.
Outcome RunPipcast(const std::vector<std::string>& argv, const Setup& setup = {}) {
  const Target target = setup.target;
  Outcome run;
  // A stack limit is set by a shell that then becomes pipcast, named by its path.
  const std::string limit =
      "ulimit -s " + std::to_string(setup.stack_kib) + R"( && exec "$0" "$@")";
  const char* program = setup.stack_kib > 0 ? "/bin/sh" : PIPCAST_PATH;
  std::vector<char*> args;
  if (setup.stack_kib > 0) {
    for (const char* a : {"sh", "-c", limit.c_str(), PIPCAST_PATH})
      args.push_back(const_cast<char*>(a));
  }
  for (size_t i = setup.stack_kib > 0 ? 1 : 0; i < argv.size(); ++i)
    args.push_back(const_cast<char*>(argv[i].c_str()));
  args.push_back(nullptr);

  int out[2] = {-1, -1}, err[2] = {-1, -1};
  if (pipe2(err, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe2";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  switch (target) {
    case Target::kPipe:
    case Target::kClosedPipe:
    case Target::kNonBlockingPipe:
      if (pipe2(out, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe2";
      // The flag sits on the pipe's writing end, which the run shares.
      if (target == Target::kNonBlockingPipe) fcntl(out[1], F_SETFL, O_NONBLOCK);
      break;
    case Target::kTerminal: {
      out[0] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (out[0] < 0 || grantpt(out[0]) != 0 || unlockpt(out[0]) != 0) ADD_FAILURE() << "pty";
      out[1] = open(ptsname(out[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
      termios mode{};
      tcgetattr(out[1], &mode);
      mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // line feeds pass unchanged
      tcsetattr(out[1], TCSANOW, &mode);
      break;
    }
    case Target::kDevFull:
      break;
  }
  if (target == Target::kDevFull)
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  else
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (setup.closed_fd >= 0) posix_spawn_file_actions_addclose(&actions, setup.closed_fd);
  if (target == Target::kClosedPipe) {
    close(out[0]);  // the reader is gone before the first write
    out[0] = -1;
  }

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t set;
  sigemptyset(&set);
  posix_spawnattr_setsigmask(&attr, &set);
  if (!setup.ignore_sigpipe) sigaddset(&set, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &set);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // An ignored SIGPIPE is inherited; the test process itself never writes to a pipe.
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &saved);
  run.started_ms = NowMs();
  pid_t pid = -1;
  std::vector<std::string> env = EnvironmentWithTerm(setup.term);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int spawned = posix_spawn(&pid, program, &actions, &attr, args.data(), envp.data());
  sigaction(SIGPIPE, &saved, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (out[1] >= 0) close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << spawned;
    if (out[0] >= 0) close(out[0]);
    close(err[0]);
    return run;
  }
  std::vector<std::pair<int, std::string*>> reads = {{err[0], &run.err}};
  if (out[0] >= 0) reads.push_back({out[0], &run.out});
  if (target == Target::kNonBlockingPipe) usleep(200000);  // the run fills the pipe meanwhile
  ReadAll(reads, target == Target::kNonBlockingPipe);
  while (waitpid(pid, &run.wait_status, 0) < 0 && errno == EINTR) {
  }
  run.ended_ms = NowMs();
  return run;
}

// The run's output is `before` and then the report of a run seeded with a seed its start could
// have made.
::testing::AssertionResult PrintedReportOfSomeSeed(const Outcome& run, const std::string& before,
                                                   int count, int size) {
  return model::IsReportOfSomeSeed(run.out, before, count, size, run.started_ms, run.ended_ms,
                                   [](const std::string& text) { return text; });
}

TEST(Pipcast, EveryCommandLineOfTheTable) {
  for (const cases::CommandLineCase& c : cases::CommandLineCases()) {
    SCOPED_TRACE(cases::Describe(c));
    const Outcome run = RunPipcast(c.argv);
    const std::string before = model::Banner() + c.messages;
    if (c.usage) {
      EXPECT_TRUE(run.Exited(1)) << run.wait_status;
      EXPECT_EQ(run.out, before + model::kUsage);
    } else {
      EXPECT_TRUE(run.Exited(0)) << run.wait_status;
      EXPECT_TRUE(PrintedReportOfSomeSeed(run, before, c.count, c.size));
    }
    EXPECT_EQ(run.err, "");
  }
}

// The clear homes the cursor and clears the screen but keeps the scroll-back; a terminal that
// may not take escape sequences gets none.
TEST(Pipcast, ClearsATerminalBeforeTheUsageScreen) {
  const struct {
    const char* term;
    const char* clear;
  } cases[] = {{"xterm-256color", "\033[H\033[2J"},
               {"linux", "\033[H\033[2J"},
               {"dumb", ""},
               {"", ""},
               {nullptr, ""}};
  for (const auto& c : cases) {
    const Outcome run =
        RunPipcast({"pipcast", "/D:1"}, {.target = Target::kTerminal, .term = c.term});
    EXPECT_TRUE(run.Exited(1)) << run.wait_status;
    EXPECT_EQ(run.out, model::Banner() + "Dice size limit = 1 to 10000\n" + c.clear + model::kUsage)
        << (c.term != nullptr ? c.term : "TERM unset");
  }
}

TEST(Pipcast, AFailedWriteEndsWithStatusTwoAndOneLine) {
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{"pipcast", "/D:6"}, {"pipcast"}, {"pipcast", "/N:10000"}}) {
    const Outcome run = RunPipcast(argv, {.target = Target::kDevFull});
    EXPECT_TRUE(run.Exited(2)) << argv.size() << " " << run.wait_status;
    EXPECT_EQ(run.err, "pipcast: cannot write to standard output: No space left on device\n");
  }
}

TEST(Pipcast, AClosedPipeEndsQuietly) {
  const Outcome killed = RunPipcast({"pipcast", "/N:10000"}, {.target = Target::kClosedPipe});
  EXPECT_TRUE(WIFSIGNALED(killed.wait_status) && WTERMSIG(killed.wait_status) == SIGPIPE)
      << killed.wait_status;
  EXPECT_EQ(killed.err, "");

  const Outcome ignored =
      RunPipcast({"pipcast", "/N:10000"}, {.target = Target::kClosedPipe, .ignore_sigpipe = true});
  EXPECT_TRUE(ignored.Exited(2)) << ignored.wait_status;
  EXPECT_EQ(ignored.err, "");
}

// A writer that shares the pipe may have made it non-blocking: a full pipe then makes pipcast
// wait for the reader, never give up.
TEST(Pipcast, WaitsOnAFullNonBlockingPipe) {
  const Outcome run =
      RunPipcast({"pipcast", "/D:10000", "/N:10000"}, {.target = Target::kNonBlockingPipe});
  EXPECT_TRUE(run.Exited(0)) << run.wait_status;
  EXPECT_EQ(run.err, "");
  EXPECT_GT(run.out.size(), size_t{1} << 16);  // more than the pipe holds
  EXPECT_TRUE(PrintedReportOfSomeSeed(run, model::Banner(), 10000, 10000));
}

// Started without one of its standard descriptors, pipcast finds /dev/null there, so nothing
// it opens later lands on them. Without standard input or standard error it rolls as usual;
// without standard output its report cannot be delivered: one line on standard error and 2.
// The biggest roll needs no more stack than a small limit allows: the static program runs
// with 16 KiB (PIPCAST_STACK_KIB; a dynamically linked one is given 32).
TEST(Pipcast, RollsTheBiggestRollWithASmallStack) {
  const Outcome run =
      RunPipcast({"pipcast", "/D:10000", "/N:10000"}, {.stack_kib = PIPCAST_STACK_KIB});
  EXPECT_TRUE(run.Exited(0)) << run.wait_status;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(PrintedReportOfSomeSeed(run, model::Banner(), 10000, 10000));
}

TEST(Pipcast, RunsWithAClosedStandardDescriptor) {
  for (int fd : {0, 1, 2}) {
    SCOPED_TRACE(fd);
    const Outcome run = RunPipcast({"pipcast", "/D:6", "/N:7"}, {.closed_fd = fd});
    if (fd == 1) {
      EXPECT_TRUE(run.Exited(2)) << run.wait_status;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "pipcast: cannot write to standard output: Bad file descriptor\n");
    } else {
      EXPECT_TRUE(run.Exited(0)) << run.wait_status;
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(PrintedReportOfSomeSeed(run, model::Banner(), 7, 6));
    }
  }
}

}  // namespace
