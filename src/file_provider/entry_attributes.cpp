#include "file_provider/entry_attributes.h"

#include <boost/variant/get.hpp>

#include "file_provider/errors.h"
#include "items/item_properties.h"
#include "por/access/properties.h"
#include "por/model/unit.h"

namespace QelFileItemProvider {
namespace {

namespace AttributeNames = FileManagement::Addon::AttributeNames;
using FileManagement::Addon::AttributeMap;

// Empty or 0 when the attribute is missing or of another type.
template <typename T>
T GetAttribute(const AttributeMap& attributes, std::string_view name) {
  const auto found = attributes.find(name);
  const T* const value = found != attributes.end() ? boost::get<T>(&found->second) : nullptr;
  return value != nullptr ? *value : T();
}

bool IsMediumReady(const Entry& entry) {
  try {
    const std::unique_ptr<EntryEnumerator> children = Ask(entry, &Entry::GetChildren);
    if (children == nullptr || children->Next() == nullptr) {
      return false;
    }
    // A driver that reads ahead may notice only now that the medium is gone.
    children->HasNext();
    return true;
  } catch (const Common::Error& error) {
    if (error.HasCodeInChain(FileManagement::Errors::NotReady)) {
      return false;
    }
    throw;
  }
}

}  // namespace

Por::UnitPtr ConvertEntryAttributes(const Entry& entry, const Common::String& displayName,
                                    Por::Construction::UnitFactory& factory) {
  Por::UnitPtr unit = factory.CreateComposite();
  const auto add = [&](const Por::NameKey& name, const auto& value) {
    Por::Util::AddProperty(*unit, name, factory.Create(value), factory);
  };

  AttributeMap attributes;
  if (entry.GetAttributes(attributes).IsFailure()) {
    attributes.clear();
  }
  add("ModificationTime", GetAttribute<std::int64_t>(attributes, AttributeNames::ModificationTime));
  add("Size", GetAttribute<std::uint64_t>(attributes, AttributeNames::Size));
  if (const auto label = GetAttribute<Common::String>(attributes, AttributeNames::VolumeLabel); !label.empty()) {
    add("VolumeLabel", label);
  }
  if (EntryKind kind{}; entry.GetKind(kind).IsSuccess()) {
    add("FileType", static_cast<std::uint32_t>(kind));
    if (kind == EntryKind::RemovableMedium) {
      add("MediaIsReady", IsMediumReady(entry));
    }
  }
  if (Common::String path; entry.GetNativePath(path).IsSuccess()) {
    add("NativePath", path);
  }
  // Every listed item comes through here: the one name is not copied into a list of its own.
  Vorel::Zat::SetAlternativeNamesProperty(*unit, {&displayName, 1}, factory);
  return unit;
}

}  // namespace QelFileItemProvider
