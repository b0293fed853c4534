#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"Crypto::Recipient"},
    {"Crypto::EncryptionParameters"},
};

constexpr PropertyRow Properties[] = {{"Password", {FlagTrait("Obscured")}}};

constexpr PropertyTable Tables[] = {{Properties}};

}  // namespace

constexpr Family CryptoFamily = {"Crypto", Classes, Tables};

}  // namespace Records::Meta
