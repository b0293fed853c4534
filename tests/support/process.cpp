/*
 * Starts a program with posix_spawn() and talks to it over pipes. The constructor keeps this
 * side's ends and lets the child's ends close as it returns, so that the end of the output can be
 * seen. Read() gathers both outputs in outcome_, which AwaitOnStandardError() searches and
 * Finish() moves out. Finish() also clears id_, so it can be called only once.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include "common/scope_exit.h"

namespace Testing {
namespace {

using Host::Descriptor;

struct Pipe {
  Pipe() {
    int ends[2];
    // Without O_CLOEXEC the child would inherit the writing end of its own input and never see
    // that end. The copies made by dup2 lose the flag and stay open.
    CheckCall(pipe2(ends, O_CLOEXEC), "pipe2");
    reading = Descriptor(ends[0]);
    writing = Descriptor(ends[1]);
  }

  Descriptor reading;
  Descriptor writing;
};

// Closes `source` at its end.
void ReadSome(Descriptor& source, std::string& text) {
  char buffer[16384];
  const ssize_t count = read(source.Get(), buffer, sizeof buffer);
  // A failed read counts as the end, too.
  if (count > 0) {
    text.append(buffer, count);
  } else {
    source = Descriptor();
  }
}

}  // namespace

Process::Process(std::vector<std::string> command, const ProcessOptions& options) {
  Pipe input;
  Pipe output;
  Pipe errors;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  const Common::ScopeExit release([&] {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  });

  if (options.inputFile.empty()) {
    posix_spawn_file_actions_adddup2(&actions, input.reading.Get(), STDIN_FILENO);
  } else {
    // The open follows setsid() and lacks O_NOCTTY, which is how a terminal becomes the session's.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.inputFile.c_str(), O_RDWR, 0);
  }
  if (options.outputFile.empty()) {
    posix_spawn_file_actions_adddup2(&actions, output.writing.Get(), STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.outputFile.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, errors.writing.Get(), STDERR_FILENO);

  // A shell that runs the tests in the background has them ignore SIGINT.
  sigset_t signals;
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setpgroup(&attributes, options.group.value_or(0));
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | (options.group ? POSIX_SPAWN_SETPGROUP : POSIX_SPAWN_SETSID));

  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) {
    arguments[i] = command[i].data();
  }
  // Returns the error number instead of setting errno, so CheckCall() would not fit.
  if (const int error = posix_spawn(&id_, arguments[0], &actions, &attributes, arguments.data(), environ)) {
    throw std::system_error(error, std::generic_category(), command[0]);
  }
  input_ = std::move(input.writing);
  output_ = std::move(output.reading);
  errors_ = std::move(errors.reading);
}

Process::~Process() {
  if (id_ != 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
}

bool Process::HasEnded() const {
  siginfo_t info{};
  // WNOWAIT leaves the status for the later waitpid(). With WNOHANG, si_pid stays 0 while the
  // child runs.
  return id_ == 0 || waitid(P_PID, id_, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

bool Process::AwaitOnStandardError(std::string_view text) {
  // Searches all that has been gathered, so a text split between two reads is found.
  while (outcome_.errors.find(text) == std::string::npos) {
    if (!Read()) {
      return false;
    }
  }
  return true;
}

Outcome Process::Finish(std::string_view input) {
  if (!input.empty()) {
    CheckCall(static_cast<int>(write(input_.Get(), input.data(), input.size())), "write");
  }
  // Comes before the loop, as a child that reads to the end of its input would otherwise never
  // finish.
  input_ = Descriptor();
  while (Read()) {
  }
  int status = 0;
  // Clearing id_ keeps the destructor from killing a process that has since got the same number.
  CheckCall(waitpid(std::exchange(id_, 0), &status, 0), "waitpid");
  // SIGKILL, signal 9, gives 137.
  outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return std::move(outcome_);
}

bool Process::Read() {
  if (!output_.IsOpen() && !errors_.IsOpen()) {
    return false;
  }
  pollfd sources[] = {{output_.Get(), POLLIN, 0}, {errors_.Get(), POLLIN, 0}};
  CheckCall(poll(sources, std::size(sources), -1), "poll");
  // Any event leads to a read, as a hangup may come without POLLIN and only the read closes the
  // descriptor.
  if (sources[0].revents != 0) {
    ReadSome(output_, outcome_.output);
  }
  if (sources[1].revents != 0) {
    ReadSome(errors_, outcome_.errors);
  }
  return true;
}

int CheckCall(int result, const char* call) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category(), call);
  }
  return result;
}

}  // namespace Testing
