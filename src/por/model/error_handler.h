#pragma once

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "por/model/fwd.h"
#include "por/model/value_type_index.h"

namespace Por {

// Hears of the problems that a record meets with its properties. It may throw; when it returns, the reader goes on with
// a fail-safe value.
class ErrorHandler : public Common::NonCopyable {
 public:
  virtual void PropertyNotFound(const NameKey& name) const = 0;
  virtual void PropertyTypeMismatch(const NameKey& name, ValueTypeIndex expected, ValueTypeIndex actual) const = 0;
  virtual void PropertyProcessingError(const NameKey& name, const Common::Error& cause) const = 0;
};

}  // namespace Por
