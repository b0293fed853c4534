#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Common::TimePeriod"},
    {"Common::TimeInterval"},
};

}  // namespace

constexpr Family TimeFamily = {"Time", Classes};

}  // namespace Records::Meta
