#pragma once

#include <memory>
#include <vector>

#include "records/record.h"
#include "records/serialization/string_list.h"

namespace Configuration {

// Says which stored options a query selects.
class Filter : public Records::Record<Filter> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Configuration::Filter";
  static constexpr Field Fields[] = {
      {"IncludeDomains", Array},
      {"IncludeClasses", Array},
  };

  using TypeNames = std::vector<Common::String>;

  TypeNames GetIncludeClasses() const { return GetSerialized<TypeNames>("IncludeClasses"); }
  void SetIncludeClasses(const TypeNames& typeNames) { SetSerialized("IncludeClasses", typeNames); }
};

// The pattern, for a Dml::ReportQuery, that matches the records whose trait "Is" is one of the filter's classes. It is
// made by the host's default factory, and only the data store reads it so: to Por::MatchUnit the operand of "Is" is a
// value, not a pattern.
std::shared_ptr<Por::Construction::Unit> FilterToPattern(const Filter& filter);

}  // namespace Configuration
