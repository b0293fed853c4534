#include "common/text/localized_text.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/text/text_table.h"
#include "platform/texts.h"

namespace Common {
namespace {

constinit std::atomic<const TextTable*> currentTable = nullptr;

constinit std::mutex subscriptionMutex;
constinit bool subscribed = false;  // Guarded by subscriptionMutex.

struct ReleaseAtUnload {
  ~ReleaseAtUnload() { ReleaseTextTable(); }
};

void Subscribe() {
  // Callers look a message up while they report a failed system call.
  const int savedErrno = errno;
  {
    const std::lock_guard lock(subscriptionMutex);
    if (currentTable.load() == nullptr) {
      // A host that did not call back is asked again, but is never left with two subscriptions.
      if (subscribed) {
        ResourceApi::UnsubscribeLanguageEvents(&OnLanguageChanged);
        subscribed = false;
      }
      ResourceApi::SubscribeLanguageEvents(&OnLanguageChanged);
      subscribed = true;
      static const ReleaseAtUnload release;
    }
  }
  errno = savedErrno;
}

const void* FindEntry(MessageKey key) {
  if (currentTable.load() == nullptr) {
    Subscribe();
  }
  const TextTable* const table = currentTable.load();
  if (table == nullptr) {
    return nullptr;
  }
  const std::byte* const entry = reinterpret_cast<const std::byte*>(table) + TextTable::PositionOf(key);
  std::uint32_t distance = 0;
  std::memcpy(&distance, entry, sizeof distance);
  return entry + distance;
}

}  // namespace

const char16_t* GetLocalizedText(MessageKey key) {
  return static_cast<const char16_t*>(FindEntry(key));
}

const char* GetLocalizedName(MessageKey key) {
  return static_cast<const char*>(FindEntry(key));
}

bool IsInTextTable(const void* text) noexcept {
  const TextTable* const table = currentTable.load();
  return table != nullptr &&
         reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(table) < table->size;
}

void OnLanguageChanged() {
  const auto* const table = static_cast<const TextTable*>(ozm_text_bundle_get_text());
  if (table == nullptr || table->identity != TextTable::ModuleIdentity) {
    std::abort();
  }
  currentTable.store(table);
}

void ReleaseTextTable() {
  const std::lock_guard lock(subscriptionMutex);
  if (subscribed) {
    ResourceApi::UnsubscribeLanguageEvents(&OnLanguageChanged);
    subscribed = false;
  }
}

}  // namespace Common
