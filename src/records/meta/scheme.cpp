#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Vorel::Dto::Schedule"},
    {"Vorel::Dto::BackupScheme"},
    {"Vorel::Dto::BackupNowParameters"},
    {"Vorel::Dto::TowerOfHanoiParameters"},
    {"Vorel::Dto::GfsParameters"},
    {"Vorel::Dto::BackupScheduleItem"},
    {"Vorel::Dto::SimpleParameters"},
    {"Vorel::Dto::CustomParameters"},
    {"Vorel::Dto::DateTime"},
    {"Vorel::Dto::RunOnceParameters"},
    {"Vorel::Dto::StagingRules"},
    {"Vorel::Dto::StagingConfiguration"},
};

constexpr PropertyRow Properties[] = {{"ID", {FlagTrait("PrimaryKey"), FlagTrait("ProtectionSchedule")}}};

constexpr PropertyTable Tables[] = {{Properties}};

}  // namespace

constexpr Family SchemeFamily = {"Scheme", Classes, Tables};

}  // namespace Records::Meta
