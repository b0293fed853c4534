#pragma once

#include <vector>

#include "records/configuration/option.h"
#include "records/record.h"

namespace Configuration {

class OptionSet : public Records::Record<OptionSet> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Configuration::OptionSet";
  static constexpr Field Fields[] = {{"Values", Array}};

  // Stores copies of the options' units.
  void SetValues(const std::vector<Option>& options) { SetSerialized("Values", options); }
};

}  // namespace Configuration
