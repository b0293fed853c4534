#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"MigrationManagement::VMVolume"},
    {"MigrationManagement::VMDiskMetadataKey"},
    {"MigrationManagement::VMDiskMetadata"},
    {"MigrationManagement::VMDisk"},
    {"MigrationManagement::Service"},
    {"MigrationManagement::VMInformation"},
    {"MigrationManagement::BackupParameters"},
    {"MigrationManagement::UpdateBackupParameters"},
    {"MigrationManagement::RestoreParameters"},
    {"MigrationManagement::MigrationParameters"},
    {"MigrationManagement::CollectInformationParameters"},
    {"MigrationManagement::NetworkAdapter"},
    {"MigrationManagement::NetworkSettings"},
    {"MigrationManagement::SourceImage"},
    {"MigrationManagement::DiskVolume"},
    {"MigrationManagement::VirtualDisk"},
    {"MigrationManagement::VMConfiguration"},
    {"MigrationManagement::VMBackupParameters"},
    {"MigrationManagement::VMRestoreParameters"},
    {"MigrationManagement::VMInfo"},
    {"MigrationManagement::DiskLayoutHint"},
    {"MigrationManagement::ConvertArchiveParameters"},
};

constexpr PropertyRow Properties[] = {{"ArchivePassword", {FlagTrait("Obscured")}}};

constexpr PropertyTable Tables[] = {{Properties}};

}  // namespace

constexpr Family MigrationFamily = {"Migration", Classes, Tables};

}  // namespace Records::Meta
