#pragma once

#include "common/text/string.h"

// The vocabulary of activities, shared with the host's activity system.
namespace Tol::ActivityConstants {

inline constexpr Common::StringView Business = u"Business";
inline constexpr Common::StringView Infrastructural = u"Infrastructural";
inline constexpr Common::StringView System = u"System";

// What an activity and its parts carry in the trait "Is".
inline constexpr Common::StringView ActivityTypeName = u"Tol::History::Plain::Activity";
inline constexpr Common::StringView OriginTypeName = u"Tol::ActivityOrigin";
inline constexpr Common::StringView OwnerTypeName = u"Core::User";
inline constexpr Common::StringView PeriodTypeName = u"Tol::ActivityTimePeriod";
inline constexpr Common::StringView ProgressTypeName = u"Core::Progress";

// Only the host gives these a meaning.
inline constexpr Common::StringView StringMap = u"StringMap";
inline constexpr Common::StringView WellKnownGuid = u"316E1DFB-0850-4BF9-91EB-6B80D368C870";
inline constexpr Common::StringView LegacyActivity = u"LegacyActivity";
inline constexpr Common::StringView UnitedCompletionResult = u"UnitedCompletionResult";
inline constexpr Common::StringView Replicated = u"Replicated";
inline constexpr Common::StringView InReboot = u"InReboot";
inline constexpr Common::StringView DontRepair = u"DontRepair";

}  // namespace Tol::ActivityConstants
