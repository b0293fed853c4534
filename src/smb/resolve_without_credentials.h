#pragma once

#include "file_provider/item_iterators.h"

namespace QelFileItemProvider {

// The request option whose presence, whatever its value, selects the iterator below.
inline constexpr char ResolveWithoutCredentialsOption[] = "ParentResolvingWithoutCredentialsPropertyTitle";

// Resolves a key without opening anything: the item's kind and its parent's key are worked out from the levels of the
// path. The item has no display name, size or time.
class ResolveSmbChildIteratorWithoutCredentials final : public ResolveChildIterator {
 public:
  ResolveSmbChildIteratorWithoutCredentials(std::shared_ptr<VfsBrowser> browser,
                                            Por::Construction::UnitFactory& factory,
                                            std::shared_ptr<const ResolveStrategy> strategy, Common::String path,
                                            Zat::ItemKey key, Common::String workgroup);

 private:
  Zat::ItemKey ParentKeyOf(const std::shared_ptr<Entry>& /*entry*/) const override { return ResolveParent(); }
  std::shared_ptr<Entry> OpenEntry(const Common::String& path) const override;

  Zat::ItemKey ResolveParent() const;

  const Common::String workgroup_;
};

}  // namespace QelFileItemProvider
