#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/drivers/descriptor.h"

namespace Testing {

struct ProcessOptions {
  // The process group to join, or 0 to lead a new one. Without it the process gets a session of its own.
  std::optional<pid_t> group{};
  // A file to read as standard input; a terminal becomes the session's. Without it the input is a pipe that ends when
  // this process closes it or dies.
  std::string inputFile{};
  // A file to write standard output to, such as a FIFO that the test reads at its own pace. Without it the output is a
  // pipe that Finish() reads.
  std::string outputFile{};
};

struct Outcome {
  int status = 0;  // The exit status, or 128 plus the number of the fatal signal.
  std::string output;
  std::string errors;
};

// A child process with this one's environment. It is killed if it still runs at the end of the scope. Failures are
// thrown as std::system_error.
class Process {
 public:
  explicit Process(std::vector<std::string> command, const ProcessOptions& options = {});
  ~Process();

  pid_t GetId() const { return id_; }
  bool HasEnded() const;

  // Blocks until standard error holds `text`. False when it ends without.
  bool AwaitOnStandardError(std::string_view text);

  // Writes the whole input, which must be short, and waits for the end.
  Outcome Finish(std::string_view input = "");

 private:
  // Waits for more of either output. False when both have ended.
  bool Read();

  pid_t id_ = 0;  // 0 once it has been waited for.
  Host::Descriptor input_;
  Host::Descriptor output_;
  Host::Descriptor errors_;
  Outcome outcome_;
};

// Returns `result`, or throws errno as std::system_error when it is negative.
int CheckCall(int result, const char* call);

}  // namespace Testing
