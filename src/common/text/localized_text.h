#pragma once

#include "common/text/format.h"
#include "common/text/message_key.h"

// The texts of the host's current language. All of this may be called from any thread.
namespace Common {

// The text of `key`, which stays valid after a change of language; null while the host has supplied no table. The first
// call subscribes to the host's language events.
const char16_t* GetLocalizedText(MessageKey key);

// The same for the keys whose entries are 8-bit names.
const char* GetLocalizedName(MessageKey key);

// The text of `key` with its placeholders filled.
template <FormatArgument... Arguments>
String Format(MessageKey key, const Arguments&... arguments) {
  return Format(GetLocalizedText(key), arguments...);
}

// True when `text` lies inside the current table and so needs no copy to be kept.
bool IsInTextTable(const void* text) noexcept;

// The callback for the host's language events. Aborts when the host has no table or that of another module.
void OnLanguageChanged();

// Ends the subscription, if there is one. Runs when the library is unloaded.
void ReleaseTextTable();

}  // namespace Common
