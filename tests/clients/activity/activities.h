#pragma once

#include <string>

#include "common/system/guid.h"
#include "tests/support/units.h"

namespace Testing {

inline const std::string ActivityIdText = "AABBCCDD-0000-0000-0000-000000000001";
inline const Common::Guid ActivityId = Common::MakeGuid(ActivityIdText.c_str());
inline const std::string OtherIdText = "AABBCCDD-0000-0000-0000-000000000002";

// `properties` are in the unit notation, without the braces.
inline Por::UnitPtr MakeActivity(const std::string& properties, const std::string& id = ActivityIdText) {
  return MakeUnit("{ID: guid(" + id + "), " + properties + "}<Is: 'Tol::History::Plain::Activity'>");
}

inline Por::UnitPtr MakeNews(const std::string& properties) {
  return MakeUnit("{" + properties + "}<PackedDiff>");
}

}  // namespace Testing
