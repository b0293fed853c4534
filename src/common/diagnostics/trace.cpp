/*
 * Distributes trace messages to the registered sinks. The free functions wrap one write call in a
 * lambda, and Deliver() runs it on each sink that accepts the level. Writers share the lock, so
 * several threads may trace at once and a sink has to cope with parallel calls; registering and
 * unregistering take it exclusively. The methods of TraceLogic write to their own sink alone,
 * without the level check.
 */
#include "common/diagnostics/trace.h"

#include <atomic>
#include <mutex>
#include <set>
#include <shared_mutex>

#include "common/text/utf.h"

namespace Common {
namespace {

constinit std::atomic<int> moduleLevel = TraceLevels::Information;

// Sinks unbind while statics are being destroyed, so the set is no static itself: it exists while it has members.
std::shared_mutex sinksMutex;
constinit std::set<TraceLogic*>* sinks = nullptr;  // Guarded by sinksMutex.

template <typename Write>
void Deliver(int level, Write write) {
  // Held during the writes, so Unregister() waits for those under way and no delivery touches the
  // sink after it returns. A write must not register or unregister a sink: it would wait for its
  // own lock.
  const std::shared_lock lock(sinksMutex);
  if (sinks == nullptr) {
    return;
  }
  for (TraceLogic* const sink : *sinks) {
    // With a module level of 3, a message at 3 passes, while one at 2 reaches only sinks that
    // accept all levels.
    if (sink->AcceptsAllLevels() || level >= moduleLevel.load(std::memory_order_relaxed)) {
      write(*sink);
    }
  }
}

}  // namespace

void TraceLogic::TraceText(int level, TraceCode code1, TraceCode code2, const char16_t* text) {
  WriteText(nullptr, level, code1, code2, text);
}

void TraceLogic::TraceData(int level, TraceCode code1, TraceCode code2, const char16_t* text, const void* data,
                           std::uint32_t size) {
  WriteData(nullptr, level, code1, code2, text, data, size);
}

void TraceLogic::TraceError(int level, const Error& error) {
  WriteError(nullptr, level, error);
}

void CompositeTraceLogic::Register(TraceLogic* sink) {
  const std::lock_guard lock(sinksMutex);
  if (sinks == nullptr) {
    sinks = new std::set<TraceLogic*>{sink};
  } else {
    // Adding a sink twice has no effect, so one Unregister() removes it however often it was
    // registered.
    sinks->insert(sink);
  }
}

void CompositeTraceLogic::Unregister(TraceLogic* sink) noexcept {
  const std::lock_guard lock(sinksMutex);
  // A sink that is not in the set is ignored. Removing the last one deletes the set, and the next
  // Register() creates a new one.
  if (sinks != nullptr && sinks->erase(sink) != 0 && sinks->empty()) {
    delete std::exchange(sinks, nullptr);
  }
}

void SetTraceLevel(int level) noexcept {
  moduleLevel.store(level, std::memory_order_relaxed);
}

void WriteTraceText(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text) {
  Deliver(level, [&](TraceLogic& sink) { sink.WriteText(context, level, code1, code2, text); });
}

void WriteTraceData(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text,
                    const void* data, std::uint32_t size) {
  Deliver(level, [&](TraceLogic& sink) { sink.WriteData(context, level, code1, code2, text, data, size); });
}

void TraceText(int level, TraceCode code1, TraceCode code2, const char16_t* text) {
  WriteTraceText(nullptr, level, code1, code2, text);
}

void TraceNarrowText(int level, TraceCode code1, TraceCode code2, const char* text) {
  // The widened text is a temporary that lives until this call returns, so a sink must copy what
  // it wants to keep.
  TraceText(level, code1, code2, WidenAscii(text).c_str());
}

void TraceError(int level, const Error& error) {
  Deliver(level, [&](TraceLogic& sink) { sink.WriteError(nullptr, level, error); });
}

}  // namespace Common
