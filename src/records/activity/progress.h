#pragma once

#include "records/activity/constants.h"
#include "records/record.h"

// How far an activity has come.
namespace Tol::History::Plain {

class ActivityProgress : public Records::Record<ActivityProgress> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::ActivityProgress";
};

// Has the properties of a serialized Core::Progress.
class CoreProgress : public Records::Record<CoreProgress, ActivityProgress> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::CoreProgress";
  static constexpr Common::StringView AlsoIs = ActivityConstants::ProgressTypeName;
  static constexpr Field Fields[] = {
      {"Total", DWord},
      {"Current", DWord},
      {"Message", String},
      {"ApplicationData", Blob},
      {"Timestamp", SQWord},
  };
};

class InfiniteProgress : public Records::Record<InfiniteProgress, ActivityProgress> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::InfiniteProgress";
};

class ExtendedActivityProgress : public Records::Record<ExtendedActivityProgress, CoreProgress> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::ExtendedActivityProgress";
  static constexpr Field Fields[] = {
      {"ItemName", String},
      {"TotalItems", DWord},
      {"ItemsProcessed", DWord},
      {"ItemsDeleted", DWord},
      {"BytesProcessed", QWord, Text("Measure", u"byte")},
      {"BytesSaved", QWord, Text("Measure", u"byte")},
      {"BytesDeduped", QWord, Text("Measure", u"byte")},
      {"ProgressSpeed", Double},
      {"EstimatedTime", SQWord},
      {"ElapsedTime", SQWord},
      {"AdditionalContext", Array},
  };
};

}  // namespace Tol::History::Plain
