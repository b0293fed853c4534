/*
 * Collects log entries through a listener that captures this object, so the destructor has to
 * unhook it before the members go.
 */
#include "tests/support/log_recorder.h"

namespace Testing {

LogRecorder::LogRecorder() {
  Host::SetLogListener([this](const Host::LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(entry);
  });
}

LogRecorder::~LogRecorder() {
  Host::SetLogListener({});
}

std::vector<Host::LogEntry> LogRecorder::Entries() const {
  const std::lock_guard lock(mutex_);
  return entries_;
}

std::string LogRecorder::Text() const {
  std::string text;
  // Entries() returns a copy, so mutex_ is free while the text is built.
  for (const Host::LogEntry& entry : Entries()) {
    text += entry.text + '\n';
  }
  return text;
}

}  // namespace Testing
