#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Vorel::Zat::ItemID"},
    {"Vorel::Zat::ItemKey", {FlagTrait("PrimaryKey")}},
};

}  // namespace

constexpr Family ItemIdentityFamily = {"ItemIdentity", Classes};

}  // namespace Records::Meta
