#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Vorel::Dto::ProtectionSource"},
    {"Vorel::Dto::BackupSource"},
    {"Vorel::Dto::ProtectionSetOptions"},
    {"Vorel::Dto::ProtectionSet"},
    {"Vorel::Dto::BackupSet"},
};

}  // namespace

constexpr Family SourceFamily = {"Source", Classes};

}  // namespace Records::Meta
