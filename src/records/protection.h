#pragma once

#include "records/activity/environment.h"
#include "records/activity/progress.h"
#include "records/record.h"

// How the host keeps protections and their runs.
namespace Vorel::Dto {

class BackupFrameData : public Records::Record<BackupFrameData> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::BackupFrameData";
  static constexpr Field Fields[] = {
      {"BackupNumber", DWord},
      {"ManualBackupNumber", DWord},
      {"LastStartTime", SQWord},
      {"SchemeDeploymentID", String},
  };
};

class NextExecutionTime : public Records::Record<NextExecutionTime> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::NextExecutionTime";
  static constexpr Field Fields[] = {
      {"Trigger", DWord},
      {"Time", SQWord},
  };
};

class Protection : public Records::Record<Protection> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::Protection";
  static constexpr Field Fields[] = {
      {"ID", Guid, Flag("PrimaryKey"), Flag("Protection")},
      {"Host", Guid},
      {"PlanID", Guid, Flag("ForeignKey")},
      {"Progress", Nested<Tol::History::Plain::CoreProgress>},
      {"LastResult", DWord},
      {"Status", DWord},
      {"LastStartTime", SQWord},
      {"LastFinishTime", SQWord},
      {"NextStartTime", Nested<NextExecutionTime>},
      {"CurrentFrame", Nested<BackupFrameData>},
      {"Origin", DWord},
      {"ActivationStatus", DWord},
      {"Speed", Double},
      {"Owner", String},
      {"LastError", Error},
      {"ProtectedInstances", Nil},
      {"MachineStatus", DWord},
  };
};

class CentralizedProtection : public Records::Record<CentralizedProtection, Protection> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::CentralizedProtection";
  static constexpr Field Fields[] = {
      {"AffectedMachines", Array},
      {"AffectedInstances", Array},
      {"AffectedMachinesCount", DWord},
      {"ManualStartNumber", DWord},
      {"PlanDeploymentState", DWord},
  };
};

class StepDescription : public Records::Record<StepDescription> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::StepDescription";
  static constexpr Field Fields[] = {
      {"StepIndex", DWord},
      {"StepsCount", DWord},
  };
};

class ProtectionEnvironment : public Records::Record<ProtectionEnvironment, Tol::History::Plain::ActivityEnvironment> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::ProtectionEnvironment";
  static constexpr Field Fields[] = {{"StepDescription", Nested<StepDescription>}};
};

class AutomaticDeploymentRequest : public Records::Record<AutomaticDeploymentRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::AutomaticDeploymentRequest";
  static constexpr Field Fields[] = {
      {"ID", Guid, Flag("PrimaryKey"), Flag("AutomaticDeploymentRequest")},
      {"PlanId", Guid},
      {"Fails", Array},
  };
};

}  // namespace Vorel::Dto
