#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"PolicyManagement::SourceDiskInfo"},
    {"PolicyManagement::SourceFileInfo"},
    {"PolicyManagement::SourceContentInfo"},
    {"PolicyManagement::DestinationInfo"},
    {"PolicyManagement::BackupKind"},
    {"PolicyManagement::BackupScheduleItem"},
    {"PolicyManagement::BackupSchedule"},
    {"PolicyManagement::SyntheticBackupOptions"},
    {"PolicyManagement::BackupRetentionRules"},
    {"PolicyManagement::BackupSchemeParams"},
    {"PolicyManagement::BackupSchemeInfo"},
    {"PolicyManagement::StartupEvents"},
    {"PolicyManagement::ArchiveValidationInfo"},
    {"PolicyManagement::ConversionToVMInfo"},
    {"PolicyManagement::PolicyStatistics"},
    {"PolicyManagement::CentralizedDiskBackupRule"},
    {"PolicyManagement::GroupVmBackupRule"},
    {"PolicyManagement::CentralizedFileBackupRule"},
    {"PolicyManagement::Policy"},
    {"PolicyManagement::InstancePolicyInfo"},
};

constexpr PropertyRow Properties[] = {{"VirtualMachineName", {FlagTrait("TemplateInstantiation")}}};

constexpr PropertyTable Tables[] = {{Properties}};

}  // namespace

constexpr Family PolicyFamily = {"Policy", Classes, Tables};

}  // namespace Records::Meta
