#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"DiskManagement::FileSystem"},
    {"DiskManagement::Volume"},
    {"DiskManagement::SubDisk"},
    {"DiskManagement::Space"},
    {"DiskManagement::Disk"},
    {"DiskManagement::DiskGroup"},
    {"DiskManagement::Version"},
    {"DiskManagement::OperatingSystemVersionInformation"},
    {"DiskManagement::OperatingSystem"},
    {"DiskManagement::Computer"},
    {"DiskManagement::ComputerIdentifier"},
    {"DiskManagement::View"},
    {"DiskManagement::BackupParameters"},
    {"DiskManagement::SmartSpace"},
    {"DiskManagement::Range"},
    {"DiskManagement::Analysis"},
    {"DiskManagement::AlignmentSettings"},
    {"DiskManagement::Context"},
    {"DiskManagement::Operation"},
    {"DiskManagement::CopyDiskOptions"},
    {"DiskManagement::DriverStorage"},
    {"DiskManagement::ForcedDriver"},
    {"DiskManagement::ApplyDriversOptions"},
    {"DiskManagement::InstallMacosOptions"},
    {"DiskManagement::FileOperation"},
    {"DiskManagement::InstallFilesOptions"},
    {"DiskManagement::RestoreBackupOptions"},
    {"DiskManagement::BackupObject"},
    {"DiskManagement::ObjectSelectionRules"},
    {"DiskManagement::Checkpoint"},
    {"DiskManagement::DisksAutomapOptions"},
    {"DiskManagement::VolumesAutomapOptions"},
    {"DiskManagement::TargetSpace"},
    {"DiskManagement::TargetDisk"},
    {"DiskManagement::ConvertDiskOptions"},
    {"DiskManagement::CopyDiskAnalysis"},
    {"DiskManagement::DiskOperationResult"},
};

constexpr PropertyRow Table1[] = {{"Password", {FlagTrait("Obscured")}}};
constexpr PropertyRow Table2[] = {{"Password", {FlagTrait("Obscured")}}};

constexpr PropertyTable Tables[] = {{Table1}, {Table2}};

}  // namespace

constexpr Family DiskFamily = {"Disk", Classes, Tables};

}  // namespace Records::Meta
