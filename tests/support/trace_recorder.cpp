/*
 * Registers itself with the composite trace logic for as long as it lives and turns each traced
 * text or error into a record. One mutex guards the list, so threads may trace while a test reads.
 */
#include "tests/support/trace_recorder.h"

namespace Testing {

TraceRecorder::TraceRecorder(bool acceptsAllLevels) : acceptsAllLevels_(acceptsAllLevels) {
  Common::CompositeTraceLogic::Register(this);
}

TraceRecorder::~TraceRecorder() {
  Common::CompositeTraceLogic::Unregister(this);
}

std::vector<TraceRecorder::Record> TraceRecorder::Records() const {
  const std::lock_guard lock(mutex_);
  // A copy made under the lock, which later traces don't change.
  return records_;
}

void TraceRecorder::WriteText(const void* /*context*/, int level, Common::TraceCode code1, Common::TraceCode code2,
                              const char16_t* text) {
  const std::lock_guard lock(mutex_);
  records_.push_back({level, code1, code2, text, Common::Success});
}

void TraceRecorder::WriteData(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2,
                              const char16_t* text, const void* /*data*/, std::uint32_t /*size*/) {
  // Takes no lock here: WriteText locks the same mutex, which is not recursive.
  WriteText(context, level, code1, code2, text);
}

void TraceRecorder::WriteError(const void* /*context*/, int level, const Common::Error& error) {
  const std::lock_guard lock(mutex_);
  records_.push_back({level, 0, 0, {}, error});
}

}  // namespace Testing
