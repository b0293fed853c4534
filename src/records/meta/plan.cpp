#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Vorel::Dto::Stage"},
    {"Vorel::Dto::DataRoute"},
    {"Vorel::Dto::CommonProtectionParameters"},
    {"Vorel::Dto::ProtectionOptions"},
    {"Vorel::Dto::ProtectionPlan"},
    {"Vorel::Dto::BackupPlan"},
    {"Vorel::Dto::BackupKind"},
};

constexpr PropertyRow Table1[] = {
    {"LocationUri",
     {FlagTrait("CDPAffecting"),
      FlagTrait("TemplateInstantiation"),
      TextTrait("TemplateProhibitedExclusions", "\\/:")}},
    {"ArchiveName", {FlagTrait("TemplateInstantiation"), FlagTrait("CDPAffecting")}},
    {"ArchiveDisplayName", {FlagTrait("TemplateInstantiation")}},
    {"Configuration", {FlagTrait("TaskAffecting")}},
    {"ValidationOptions", {FlagTrait("TaskAffecting")}},
    {"LocationScript", {TextTrait("TemplateSource", "Location Script")}},
};
constexpr PropertyRow Table2[] = {{"MaintenanceWindow", {FlagTrait("TaskAffecting")}}};
constexpr PropertyRow Table3[] = {{"Account", {FlagTrait("TaskAffecting")}}};
constexpr PropertyRow Table4[] = {{"BackupOptions", {FlagTrait("TaskAffecting")}}};
constexpr PropertyRow Table5[] = {
    {"ID", {FlagTrait("PrimaryKey")}},
    {"Name", {TextTrait("TemplateSource", "Plan Name")}},
    {"Scheme", {FlagTrait("TaskAffecting")}},
    {"Enabled", {FlagTrait("TaskAffecting")}},
};

constexpr PropertyTable Tables[] = {{Table1}, {Table2}, {Table3}, {Table4}, {Table5}};

}  // namespace

constexpr Family PlanFamily = {"Plan", Classes, Tables};

}  // namespace Records::Meta
