#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/platform/logging.h"

namespace Testing {

// Keeps what reaches the host's log and tracer while it exists. Only one may exist at a time.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();

  std::vector<Host::LogEntry> Entries() const;

  // The texts of all entries, each ended by a line feed.
  std::string Text() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Host::LogEntry> entries_;  // Guarded by mutex_.
};

}  // namespace Testing
