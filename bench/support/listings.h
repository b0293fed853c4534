#pragma once

#include <cstddef>
#include <memory>

#include "items/item_provider.h"
#include "tests/support/hosted_module.h"

// Browse requests as the host makes them, with a consumer that drops each item as it comes.
namespace Bench {

inline constexpr std::size_t Few = 500;
inline constexpr std::size_t Many = 5000;

// The built library in the in-memory host, whose host "files" has the shares "few" and "many" with that many files.
// The host's service is drained before the library goes.
class ListedFolders {
 public:
  ListedFolders();
  ~ListedFolders();

  ListedFolders(const ListedFolders&) = delete;
  ListedFolders& operator=(const ListedFolders&) = delete;

  // The key of the share with `files` files, Few or Many.
  static Vorel::Zat::ItemKey KeyOf(std::int64_t files);

  Testing::HostedModule host;
};

// Blocks until the listing of the children of `parent` has completed, and returns how many items came. Throws
// std::runtime_error if it fails.
std::size_t ListAndDrop(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent);

// The same for the first page only; the subscription is dropped.
std::size_t ListFirstPageAndDrop(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent);

}  // namespace Bench
