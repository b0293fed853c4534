#pragma once

#include "records/record.h"

// What an activity is about. The mixed spellings of "ID" and "Id" are those that the host stores.
namespace Tol::History::Plain {

class ActivityDetails : public Records::Record<ActivityDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::ActivityDetails";
  static constexpr Field Fields[] = {
      {"Specific", String},
      {"MessageID", String},
      {"CommandID", Guid},
      {"ProcessID", DWord},
      {"MachineName", String},
  };
};

class TaskDetails : public Records::Record<TaskDetails, ActivityDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::TaskDetails";
  static constexpr Field Fields[] = {
      {"TaskId", Guid},
      {"Name", String},
      {"Comments", String},
      {"Result", DWord},
      {"ExecutionState", DWord},
      {"Type", String},
      {"Schedule", DWord},
  };
};

class BackupPlanDetails : public Records::Record<BackupPlanDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::BackupPlanDetails";
  static constexpr Field Fields[] = {
      {"BackupPlanId", Guid},
      {"Name", String},
      {"Origin", DWord},
      {"Status", DWord},
  };
};

class BackupTaskDetails : public Records::Record<BackupTaskDetails, TaskDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::BackupTaskDetails";
  static constexpr Field Fields[] = {{"BackupPlan", Nested<BackupPlanDetails>}};
};

class CumulativeActivityDetails : public Records::Record<CumulativeActivityDetails, ActivityDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::CumulativeActivityDetails";
  static constexpr Field Fields[] = {
      {"FrameID", String},
      {"PlanID", Guid},
  };
};

}  // namespace Tol::History::Plain
