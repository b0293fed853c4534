#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Core::Scripts::Dto::Script"},
    {"Core::Scripts::Dto::Result"},
};

}  // namespace

constexpr Family ScriptFamily = {"Script", Classes};

}  // namespace Records::Meta
