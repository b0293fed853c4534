#pragma once

#include "common/non_copyable.h"
#include "common/text/string.h"
#include "records/configuration/option.h"

namespace Configuration {

// Supplies the value that an option has while none is stored.
class OptionProvider : public Common::NonCopyable {
 public:
  virtual Common::String GetName() const = 0;

  // Each result has a unit of its own.
  virtual Option GetDefault() const = 0;
};

}  // namespace Configuration
