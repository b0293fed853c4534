#pragma once

#include <cstdint>

#include "records/plain/progress.h"
#include "records/protection.h"
#include "records/record.h"

// What the host knows of each thing that can be protected, such as a share.
namespace InstanceManagement {

class InstanceBase : public Records::Record<InstanceBase> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"InstanceManagement::InstanceBase";
  static constexpr Field Fields[] = {
      {"Type", DWord},
      {"FullPath", String},
      {"Parameters", Composite},
      {"LastBackup", SQWord},
      {"BackupStatus", DWord},
      {"NextBackupTime", Nested<Vorel::Dto::NextExecutionTime>},
      {"BackupState", DWord},
      {"BackupProgress", Serialized<Core::Progress>},
      {"LastBackupTry", SQWord},
      {"State", DWord},
      {"Status", DWord},
  };

  // For query patterns.
  static constexpr Por::NameKey TypeKey() { return "Type"; }
  static constexpr Por::NameKey FullPathKey() { return "FullPath"; }

  std::uint32_t GetType() const { return GetValue<std::uint32_t>(TypeKey()); }
};

class InstanceAspectKey : public Records::Record<InstanceAspectKey> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"InstanceManagement::InstanceAspectKey";
  static constexpr Field Fields[] = {
      {"ID", Guid},
      {"HostID", Guid},
  };
};

class InstanceAspect : public Records::Record<InstanceAspect, InstanceBase> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"InstanceManagement::InstanceAspect";
  static constexpr Field Fields[] = {
      {"Key", Nested<InstanceAspectKey>, Flag("PrimaryKey"), Text("Type", u"InstanceManagement::InstanceAspect")}};
};

}  // namespace InstanceManagement

namespace InstanceManagement::Plain {

// The data store is queried by the second type name, AlsoIs.
class Instance : public Records::Record<Instance, InstanceBase> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"InstanceManagement::Plain::Instance";
  static constexpr Common::StringView AlsoIs = u"InstanceManagement::Instance";
  static constexpr Field Fields[] = {
      {"ID", Guid, Flag("PrimaryKey"), Text("Type", u"InstanceManagement::Instance")},
      {"HostID", Guid},
      {"Groups", Array, Flag("Searchable")},
  };

  Common::Guid GetID() const { return GetValue<Common::Guid>("ID"); }
  Common::Guid GetHostID() const { return GetValue<Common::Guid>("HostID"); }
};

}  // namespace InstanceManagement::Plain
