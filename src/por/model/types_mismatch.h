#pragma once

#include "common/error/error.h"
#include "por/model/fwd.h"
#include "por/model/value_type_index.h"

// The makers of Errors::TypeMismatch. Each writes the call stack to the trace, so none is called for a mere test of a
// kind.
namespace Por::Util::Detail {

[[nodiscard]] Common::Error MakeTypeMismatchError();
[[nodiscard]] Common::Error MakeTypeMismatchError(ValueTypeIndex expected, ValueTypeIndex actual);
[[nodiscard]] Common::Error MakePropertyTypeMismatchError(const NameKey& name, ValueTypeIndex expected,
                                                          ValueTypeIndex actual);

// These throw a ModuleError.
[[noreturn]] void ThrowTypeMismatchError();
[[noreturn]] void ThrowTypeMismatchError(ValueTypeIndex expected, ValueTypeIndex actual);

}  // namespace Por::Util::Detail
