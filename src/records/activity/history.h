#pragma once

#include <memory>

#include "records/activity/constants.h"
#include "records/activity/details.h"
#include "records/activity/environment.h"
#include "records/activity/progress.h"
#include "records/plain/activity_origin.h"
#include "records/plain/activity_time_period.h"
#include "records/plain/user.h"
#include "records/record.h"

// The entries of the host's activity history.
namespace Tol::History::Plain {

// A problem that came up during an activity.
class Issue : public Records::Record<Issue> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::Issue";
  static constexpr Field Fields[] = {
      {"Time", SQWord, Text("Measure", u"seconds")},
      {"Error", Error},
  };
};

// One operation of the host.
class Activity : public Records::Record<Activity> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = ActivityConstants::ActivityTypeName;
  static constexpr Field Fields[] = {
      {"ID", Guid, Flag("PrimaryKey")},
      {"Owner", Serialized<Core::User>},
      {"Progress", Nested<ActivityProgress>},
      {"Origin", Serialized<ActivityOrigin>},
      {"Period", Serialized<ActivityTimePeriod>},
      {"Status", DWord},
      {"State", DWord},
      {"Environment", Nested<ActivityEnvironment>},
      {"Details", Nested<ActivityDetails>},
      {"Name", String},
      {"Description", String},
      {"Result", Nil},
      {"EscalatedIssue", Nil},
      {"EscalationSolution", Nil},
      {"CompletionResult", Error},
      {"Importance", SQWord},
      {"Warnings", Array},
      {"Errors", Array},
  };

  Common::Guid GetID() const { return GetValue<Common::Guid>("ID"); }
  bool IsIDSet() const { return IsSet("ID"); }

  // A copy, with its traits.
  std::shared_ptr<Por::Construction::Unit> GetEscalatedIssue() const { return GetUnitCopy("EscalatedIssue"); }
  bool IsEscalatedIssueSet() const { return IsSet("EscalatedIssue"); }
};

class CumulativeActivity : public Records::Record<CumulativeActivity, Activity> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::CumulativeActivity";
  static constexpr Field Fields[] = {{"AccumulatedMachinesCount", DWord}};
};

}  // namespace Tol::History::Plain
