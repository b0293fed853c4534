#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/variant/variant.hpp>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace FileManagement::Addon {

// The module reads the text and the two 64-bit alternatives only.
using AttributeValue = boost::variant<Common::String, std::uint64_t, std::uint32_t, std::int64_t, std::int32_t, bool,
                                      std::vector<std::uint8_t>>;
using AttributeMap = std::map<std::string, AttributeValue, std::less<>>;

// The attributes that the module reads.
namespace AttributeNames {

inline constexpr char ModificationTime[] = "ModificationTime";  // std::int64_t
inline constexpr char Size[] = "Size";                          // std::uint64_t
inline constexpr char VolumeLabel[] = "volume_label";           // Common::String

}  // namespace AttributeNames

// The host's kind codes that mean something to the module. A driver may report others.
enum class EntryKind : std::uint32_t {
  File = 0,
  Directory = 128,
  RemovableMedium = 130,
  Workgroup = 140,
  Host = 141,
  Share = 142,
  Network = 146,
  SpecialDirectory = 151,
};

class BrowsableItem;

class BrowsableItemEnumerator : public Common::NonCopyable {
 public:
  virtual bool HasNext() = 0;
  // Null for an entry that is to be skipped, and after the last one.
  virtual std::shared_ptr<BrowsableItem> Next() = 0;
};

// One entry of a host driver's file system. An operation that fails leaves its output empty.
class BrowsableItem : public Common::NonCopyable {
 public:
  // The path by which VfsBrowser::GetItem finds the entry.
  virtual Common::Error GetName(Common::String& name) const = 0;
  virtual Common::Error GetDisplayName(Common::String& name) const = 0;
  virtual Common::Error GetNativePath(Common::String& path) const = 0;
  virtual Common::Error GetKind(EntryKind& kind) const = 0;
  virtual Common::Error GetAttributes(AttributeMap& attributes) const = 0;
  virtual Common::Error GetChildren(std::unique_ptr<BrowsableItemEnumerator>& children) const = 0;
  // Success with a null parent at the top.
  virtual Common::Error GetParent(std::shared_ptr<BrowsableItem>& parent) const = 0;

  // Queries of the host's own. The module never asks them, and its entries have nothing to say.
  virtual Common::Error GetLinkTarget(Common::String& /*path*/) const { return {}; }
  virtual bool IsHidden() const { return false; }
  virtual Common::Error GetOwner(Common::String& /*name*/) const { return {}; }
  virtual Common::Error GetGroup(Common::String& /*name*/) const { return {}; }
  virtual Common::Error GetFileSystemName(Common::String& /*name*/) const { return {}; }
  virtual Common::Error GetDescription(Common::String& /*text*/) const { return {}; }
};

}  // namespace FileManagement::Addon
