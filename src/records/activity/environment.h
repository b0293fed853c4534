#pragma once

#include "records/record.h"

// Where an activity ran.
namespace Tol::History::Plain {

class ActivityEnvironment : public Records::Record<ActivityEnvironment> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::ActivityEnvironment";
};

class TaskExecutionEnvironment : public Records::Record<TaskExecutionEnvironment, ActivityEnvironment> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::TaskExecutionEnvironment";
  static constexpr Field Fields[] = {
      {"TaskId", Guid, Flag("ForeignKey")},
      {"TaskName", String},
  };
};

class InstanceEnvironment : public Records::Record<InstanceEnvironment, ActivityEnvironment> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::InstanceEnvironment";
  static constexpr Field Fields[] = {
      {"InstanceID", Guid, Flag("ForeignKey"), Flag("Instance")},
      {"InstanceName", String},
  };
};

class MachineDetails : public Records::Record<MachineDetails, ActivityEnvironment> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::MachineDetails";
  static constexpr Field Fields[] = {
      {"MachineName", String},
      {"MachineAvailability", DWord},
  };
};

class EntityDetails : public Records::Record<EntityDetails, MachineDetails> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Tol::History::Plain::EntityDetails";
  static constexpr Field Fields[] = {
      {"ManagedEntity", String},
      {"ManagedEntityType", DWord},
  };
};

}  // namespace Tol::History::Plain
