#pragma once

#include <cstdint>
#include <string>

#include "por/serialize/meta_info.h"

namespace Serialization {

// Describes one value or structure that is written or read. A bare name converts to it.
struct EntryInfo {
  EntryInfo() = default;
  EntryInfo(const char* entryName);
  explicit EntryInfo(std::string entryName, std::uint64_t classVersion = 0, MetaInfo classTraits = nullptr,
                     MetaInfo propertyTraits = nullptr);

  std::string name;           // UTF-8: a property name, or one of structure_names.h.
  std::uint64_t version = 0;  // Of the written class; 0 for none.
  MetaInfo classMeta;
  MetaInfo propertyMeta;

  // For other serializers: those over units only carry these along.
  std::uint8_t flag = 0;
  std::uint32_t extra32 = 0;
  std::uint64_t extra64 = 0;
};

// By name and meta information alone. Here a null list differs from an empty one.
bool operator==(const EntryInfo& left, const EntryInfo& right);

}  // namespace Serialization
