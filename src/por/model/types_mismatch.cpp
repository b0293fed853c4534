#include "por/model/types_mismatch.h"

#include "common/diagnostics/stack_trace.h"
#include "common/diagnostics/trace.h"
#include "common/error/make_error.h"
#include "por/model/errors.h"
#include "por/model/name_key.h"

namespace Por::Util::Detail {
namespace {

using Common::MakeErrorWithTraceLevel;
using Common::MessageKey;

constexpr int MaxLoggedFrames = 32;
constexpr char TypeMismatchLabel[] = "Por::Util::Detail::MakeTypeMismatchError";

void Log(const Common::String& line) {
  Common::TraceText(Common::TraceLevels::Information, 0, 0, line.c_str());
}

bool LogStackFrame(int number, const char* text) {
  Log(Common::Format(u"Stack frame {0}: '{1}'", number, text));
  return true;
}

void LogCallStack(const char* label) {
  Log(Common::Format(u"Stack logging from '{0}'", label));
  Common::PrintStackTrace(MaxLoggedFrames, LogStackFrame);
}

}  // namespace

Common::Error MakeTypeMismatchError() {
  LogCallStack(TypeMismatchLabel);
  return MakeErrorWithTraceLevel(Errors::TypeMismatch, MessageKey::UnitKindUnexpected, QUARRIN_HERE);
}

Common::Error MakeTypeMismatchError(ValueTypeIndex expected, ValueTypeIndex actual) {
  LogCallStack(TypeMismatchLabel);
  return MakeErrorWithTraceLevel(Errors::TypeMismatch, MessageKey::UnitKindMismatch, QUARRIN_HERE,
                                 GetKindName(expected), GetKindName(actual));
}

Common::Error MakePropertyTypeMismatchError(const NameKey& name, ValueTypeIndex expected, ValueTypeIndex actual) {
  LogCallStack("Por::Util::Detail::MakePropertyTypeMismatchError");
  return MakeErrorWithTraceLevel(Errors::TypeMismatch, MessageKey::PropertyKindMismatch, QUARRIN_HERE, name.GetName(),
                                 GetKindName(expected), GetKindName(actual));
}

void ThrowTypeMismatchError() {
  throw ModuleError(MakeTypeMismatchError());
}

void ThrowTypeMismatchError(ValueTypeIndex expected, ValueTypeIndex actual) {
  throw ModuleError(MakeTypeMismatchError(expected, actual));
}

}  // namespace Por::Util::Detail
