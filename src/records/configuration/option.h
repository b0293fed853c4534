#pragma once

#include <vector>

#include "records/record.h"

namespace Configuration {

// The base of every record that is stored as a configuration option.
class Option : public Records::Record<Option> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Configuration::Option";
};

// Writes the whole unit of the option as one entry; an option without a unit is written as an absent one.
void SerializeOption(Serialization::Serializer& serializer, const Serialization::EntryInfo& info, const Option& option);

}  // namespace Configuration

namespace Serialization {

// Lets Por::Serialization::SerializeToUnit take a list of options. Its unit is an array of copies of their units.
void Serialize(Serializer& serializer, const char* name, const std::vector<Configuration::Option>& options);

}  // namespace Serialization
