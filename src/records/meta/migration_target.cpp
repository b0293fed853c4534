#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"MigrationManagement::VMDiskConfiguration"},
    {"MigrationManagement::VmTargetLocation"},
    {"MigrationManagement::HardwareConfiguration"},
    {"MigrationManagement::RestoreEntireVmParameters"},
};

}  // namespace

constexpr Family MigrationTargetFamily = {"MigrationTarget", Classes};

}  // namespace Records::Meta
