#pragma once

#include <cstdint>

#include "common/error/error.h"
#include "common/non_copyable.h"

// The module's trace. Records go to the bound sinks on the calling thread; with none bound they are dropped. What a
// sink throws reaches the caller.
namespace Common {

namespace TraceLevels {

inline constexpr int Debug = 1;
inline constexpr int Information = 2;
inline constexpr int Error = 4;
inline constexpr int Assertion = 5;

}  // namespace TraceLevels

// Qualifies a traced text; 0 when not needed.
using TraceCode = std::uint16_t;

// A sink of trace records. It is called from any thread, also concurrently. The forms without a context pass a null one
// to their counterpart.
class TraceLogic : public NonCopyable {
 public:
  virtual void TraceText(int level, TraceCode code1, TraceCode code2, const char16_t* text);
  virtual void WriteText(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text) = 0;

  virtual void TraceData(int level, TraceCode code1, TraceCode code2, const char16_t* text, const void* data,
                         std::uint32_t size);
  virtual void WriteData(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text,
                         const void* data, std::uint32_t size) = 0;

  virtual void TraceError(int level, const Error& error);
  virtual void WriteError(const void* context, int level, const Error& error) = 0;

  // True for a sink that wants records below the module's trace level too.
  virtual bool AcceptsAllLevels() const { return false; }
};

// The set of bound sinks, which it borrows. A sink must not bind or unbind from inside a trace call.
class CompositeTraceLogic {
 public:
  // Binding a sink twice is the same as binding it once.
  static void Register(TraceLogic* sink);
  // When this returns, no thread is inside the sink any more.
  static void Unregister(TraceLogic* sink) noexcept;
};

// Records below this level reach only the sinks that accept all levels. It starts at TraceLevels::Information.
void SetTraceLevel(int level) noexcept;

void WriteTraceText(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text);
void WriteTraceData(const void* context, int level, TraceCode code1, TraceCode code2, const char16_t* text,
                    const void* data, std::uint32_t size);
void TraceText(int level, TraceCode code1, TraceCode code2, const char16_t* text);
// Widens `text` byte by byte.
void TraceNarrowText(int level, TraceCode code1, TraceCode code2, const char* text);
void TraceError(int level, const Error& error);

}  // namespace Common
