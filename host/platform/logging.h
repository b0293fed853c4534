#pragma once

#include <functional>
#include <string>

#include "platform/api.h"

namespace Host {

// A log line or a trace record. A traced error comes as its description.
struct LogEntry {
  int level = 0;
  std::string channel;  // "trace" for the tracer's records.
  std::string text;
};

// Sends the log and the trace of every library in the process to `listener`, one entry at a time; an empty one drops
// them. When this returns, the previous listener is no longer being called.
QUARRIN_API void SetLogListener(std::function<void(const LogEntry&)> listener);

}  // namespace Host
