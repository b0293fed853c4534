#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"SecurityManagement::X509Certificate"},
    {"SecurityManagement::ServiceInfo"},
    {"SecurityManagement::Ticket"},
};

constexpr PropertyRow Properties[] = {{"Key", {FlagTrait("Obscured")}}};

constexpr PropertyTable Tables[] = {{Properties}};

}  // namespace

constexpr Family SecurityFamily = {"Security", Classes, Tables};

}  // namespace Records::Meta
