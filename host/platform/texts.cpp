#include "host/platform/texts.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "common/text/text_table.h"
#include "common/text/utf.h"
#include "host/platform/english_texts.h"
#include "platform/texts.h"

namespace Host {
namespace {

using Common::MessageKey;
using Common::TextTable;

// Pads to a whole UTF-16 code unit, so that the next text is aligned.
template <typename Char>
void AppendText(std::vector<std::byte>& table, std::basic_string_view<Char> text) {
  const auto* const bytes = reinterpret_cast<const std::byte*>(text.data());
  table.insert(table.end(), bytes, bytes + text.size() * sizeof(Char));
  table.resize(table.size() + sizeof(char16_t) - table.size() % sizeof(char16_t));
}

template <typename T>
void WriteAt(std::vector<std::byte>& table, std::size_t position, const T& value) {
  std::memcpy(&table[position], &value, sizeof value);
}

// Built at load: a module that is unloaded at exit still finds them, and looking a text up never allocates.
const std::vector<std::byte> englishTable = BuildTextTable(GetEnglishText);
constinit std::atomic<const std::byte*> chosenTable = nullptr;

// One for each copy of the framework in the process: this library, the host program and the module.
constexpr std::size_t ExpectedSubscribers = 8;

constinit std::mutex subscribersMutex;
std::vector<void (*)()> subscribers = [] {  // Guarded by subscribersMutex.
  std::vector<void (*)()> none;
  none.reserve(ExpectedSubscribers);
  return none;
}();

}  // namespace

std::vector<std::byte> BuildTextTable(const std::function<Common::StringView(MessageKey)>& textOf) {
  std::vector<std::byte> table(TextTable::PositionOf(MessageKey::Count));
  for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(MessageKey::Count); ++index) {
    const auto key = static_cast<MessageKey>(index);
    const std::uint32_t position = TextTable::PositionOf(key);
    WriteAt(table, position, static_cast<std::uint32_t>(table.size() - position));
    if (key == MessageKey::NarrowCodePageName || key == MessageKey::CalendarFallbackLocale) {
      AppendText<char>(table, Common::ConvertToUtf8(textOf(key)));
    } else {
      AppendText(table, textOf(key));
    }
  }
  WriteAt(table, 0, TextTable{static_cast<std::uint32_t>(table.size()), TextTable::ModuleIdentity});
  return table;
}

void SetTextTable(const std::byte* table) {
  // The lock is held over the callbacks, so that none runs after its library has unsubscribed.
  const std::lock_guard lock(subscribersMutex);
  chosenTable = table;
  for (const auto callback : subscribers) {
    callback();
  }
}

std::size_t CountLanguageSubscriptions() {
  const std::lock_guard lock(subscribersMutex);
  return subscribers.size();
}

}  // namespace Host

const void* ozm_text_bundle_get_text() {
  const std::byte* const chosen = Host::chosenTable;
  return chosen != nullptr ? chosen : Host::englishTable.data();
}

void ResourceApi::SubscribeLanguageEvents(void (*callback)()) {
  const std::lock_guard lock(Host::subscribersMutex);
  Host::subscribers.push_back(callback);
  callback();
}

void ResourceApi::UnsubscribeLanguageEvents(void (*callback)()) {
  const std::lock_guard lock(Host::subscribersMutex);
  auto& subscribers = Host::subscribers;
  if (const auto found = std::find(subscribers.begin(), subscribers.end(), callback); found != subscribers.end()) {
    subscribers.erase(found);
  }
}
