#include "host/platform/logging.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <new>

#include "common/error/describe_error.h"
#include "common/text/utf.h"
#include "platform/logging.h"

namespace Host {
namespace {

constinit std::mutex listenerMutex;
std::function<void(const LogEntry&)> currentListener;  // Guarded by listenerMutex.

template <typename MakeText>
void Publish(int level, const char* channel, MakeText makeText) {
  const std::lock_guard lock(listenerMutex);
  try {
    if (currentListener) {
      currentListener({level, std::string(Common::ViewOf(channel)), makeText()});
    }
  } catch (const std::bad_alloc&) {
    // Logging must not fail, so the entry is lost.
  }
}

std::string Print(const char* format, std::va_list arguments) {
  std::va_list counted;
  va_copy(counted, arguments);
  const int size = std::vsnprintf(nullptr, 0, format, counted);
  va_end(counted);

  std::string text(std::max(size, 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

class Tracer final : public Logging::Tracer {
 public:
  void WriteText(const void* /*context*/, int level, std::uint16_t /*code1*/, std::uint16_t /*code2*/,
                 const char16_t* text) override {
    Publish(level, Channel, [&] { return Common::MakeUtf8String(text); });
  }

  void WriteData(const void* context, int level, std::uint16_t code1, std::uint16_t code2, const char16_t* text,
                 const void* /*data*/, std::uint32_t /*size*/) override {
    WriteText(context, level, code1, code2, text);
  }

  void WriteError(const void* /*context*/, int level, const Common::Error& error) override {
    Publish(level, Channel, [&] { return Common::ConvertToUtf8(Common::DescribeError(error)); });
  }

 private:
  static constexpr char Channel[] = "trace";
};

Tracer tracer;

}  // namespace

void SetLogListener(std::function<void(const LogEntry&)> listener) {
  const std::lock_guard lock(listenerMutex);
  currentListener.swap(listener);
}

}  // namespace Host

Logging::Tracer* Logging_GetTracer() {
  return &Host::tracer;
}

Logging::LineTag Logging_BuildLineTag(const char* file, const char* function, std::uint32_t line) {
  return {file, function, line};
}

void Logging_LogWithTag(const char* channel, int level, const char* format, std::va_list arguments,
                        Logging::LineTag /*tag*/) {
  Host::Publish(level, channel, [&] { return Host::Print(format, arguments); });
}
