#include "por/serialize/por_deserializer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/error/make_error.h"
#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/access/secrets.h"
#include "por/access/traits.h"
#include "por/access/unit_printer.h"
#include "por/model/basic_operations.h"
#include "por/model/errors.h"
#include "por/model/typed_value.h"
#include "por/model/unit.h"
#include "por/model/visit.h"
#include "por/serialize/layout.h"
#include "por/serialize/por_aware_deserializer.h"
#include "por/serialize/structure_names.h"

namespace Por::Serialization {
namespace {

namespace Names = ::Serialization::Names;
using Common::MessageKey;
using ::Serialization::EntryInfo;
using ::Serialization::SharedBytes;
using ::Serialization::StructureKind;

// The value of the first trait of that name, or null.
const View::Unit* FindFirstTrait(const View::Unit& unit, const NameKey& name) {
  const View::Unit* found = nullptr;
  ForEachNamed(unit.GetTraits(), name, [&](const View::Trait& trait) {
    found = &trait.GetValue();
    return true;
  });
  return found;
}

// Where the name of an entry leads.
struct Place {
  const View::Unit* unit = nullptr;
  std::size_t elementCount = 0;  // Not 0 only where the unit was entered as a container.
  bool extendsPath = false;      // True for the root and for a property.
};

// One open structure.
struct DeserializerFrame {
  Place place;
  EntryInfo info;
  std::size_t nextIndex = 0;
  bool classIdOffered = false;
};

class PORDeserializer final : public PorAwareDeserializer {
 public:
  PORDeserializer(const View::Unit& root, std::uint64_t defaultSubjectVersion, Construction::UnitFactory* factory)
      : root_(root), defaultSubjectVersion_(defaultSubjectVersion), factory_(factory) {
    RegisterInterface<PorAwareDeserializer>(this);
  }

  void ReadBool(const EntryInfo& info, bool& value) override { Read(info, value); }
  void ReadUInt8(const EntryInfo& info, std::uint8_t& value) override { Read(info, value); }
  void ReadGuid(const EntryInfo& info, Common::Guid& value) override { Read(info, value); }
  void ReadError(const EntryInfo& info, Common::Error& value) override { Read(info, value); }
  void ReadString(const EntryInfo& info, Common::String& value) override { Read(info, value); }
  void ReadUInt32(const EntryInfo& info, std::uint32_t& value) override { Read(info, value); }
  void ReadDouble(const EntryInfo& info, double& value) override { Read(info, value); }
  void ReadUInt64(const EntryInfo& info, std::uint64_t& value) override { Read(info, value); }
  void ReadInt32(const EntryInfo& info, std::int32_t& value) override { Read(info, value); }
  void ReadInt64(const EntryInfo& info, std::int64_t& value) override { Read(info, value); }
  void ReadInt16(const EntryInfo& info, std::int16_t& value) override { Read(info, value); }
  void ReadUInt16(const EntryInfo& info, std::uint16_t& value) override { Read(info, value); }
  void ReadBlob(const EntryInfo& info, Blob& value) override { Read(info, value); }

  void ReadText(const EntryInfo& info, std::string& value) override {
    value = Common::ConvertToUtf8(Util::GetUnitValue<Common::String>(AcquireUnit(info)));
  }

  void ReadBytes(const EntryInfo& info, SharedBytes& value) override {
    const Blob& blob = Util::GetUnitValue<Blob>(AcquireUnit(info));
    value = {blob.empty() ? nullptr : std::make_shared<std::uint8_t[]>(blob.size()), blob.size()};
    std::copy(blob.begin(), blob.end(), value.data.get());
  }

  void ReadUnit(const EntryInfo& info, std::unique_ptr<View::Unit>& unit) override { unit = ReadCopy(info); }
  void ReadUnit(const EntryInfo& info, std::unique_ptr<Modification::Unit>& unit) override { unit = ReadCopy(info); }
  void ReadUnit(const EntryInfo& info, UnitPtr& unit) override { unit = ReadCopy(info); }

  Construction::UnitFactory* GetUnitFactory() override { return factory_; }

  EntryInfo GetNextInfo() override {
    RequireOpenStructure(QUARRIN_HERE);
    DeserializerFrame& frame = frames_.back();
    if (frame.nextIndex < frame.place.elementCount) {
      return Names::Item;
    }
    if (!frame.classIdOffered && Util::HasTrait(Current(), LayoutTraits::IsPolymorph)) {
      frame.classIdOffered = true;
      return Names::ClassId;
    }
    return frame.info;
  }

  void BeginStructure(const EntryInfo& info) override {
    if (frames_.empty() || !info.name.empty()) {
      frames_.push_back({Resolve(info), info});
      return;
    }
    // A structure without a name reads on from here with a position of its own.
    frames_.push_back(frames_.back());
    frames_.back().place.extendsPath = false;
  }

  void EndStructure(const EntryInfo& /*info*/) override {
    RequireOpenStructure(QUARRIN_HERE);
    frames_.pop_back();
  }

  std::uint64_t GetSubjectVersion() override {
    const View::Unit* const version = frames_.empty() ? nullptr : FindFirstTrait(Current(), LayoutTraits::Version);
    return version != nullptr ? Util::FindUnitValue<std::uint64_t>(*version).value_or(defaultSubjectVersion_)
                              : defaultSubjectVersion_;
  }

 private:
  template <PlainType T>
  void Read(const EntryInfo& info, T& value) {
    value = Util::GetUnitValue<T>(AcquireUnit(info));
  }

  UnitPtr ReadCopy(const EntryInfo& info) {
    const View::Unit& unit = AcquireUnit(info);
    return Util::HasTrait(unit, LayoutTraits::IsEmpty) ? nullptr : Util::CopyUnit(unit, RequireUnitFactory(factory_));
  }

  const View::Unit& AcquireUnit(const EntryInfo& info) { return *Resolve(info).unit; }

  const View::Unit& Current() const { return *frames_.back().place.unit; }

  Place Resolve(const EntryInfo& info) {
    if (frames_.empty()) {
      return {.unit = &root_, .extendsPath = true};
    }
    switch (::Serialization::GetStructureKind(info.name)) {
      case StructureKind::Container:
        return ProcessContainer();
      case StructureKind::SharedReference:
      case StructureKind::PlainReference:
        return ProcessIfReference(info.name);
      case StructureKind::Optional:
        return ProcessIfOptional(info.name);
      case StructureKind::Named:
        break;
    }
    return ResolveMember(info.name);
  }

  Place ResolveMember(std::string_view name) {
    if (name == Names::Item) {
      return ProcessContainerItem();
    }
    if (name == Names::IsNull || name == Names::IsInit || name == Names::PtrMark) {
      return ProcessTraitValue(NameKey(name));
    }
    if (name == Names::ClassId) {
      return ProcessTraitValue(LayoutTraits::IsPolymorph);
    }
    if (name == Names::Value && Util::HasTrait(Current(), LayoutTraits::IsRecursive)) {
      return {&Util::GetProperty(Current(), Names::Value).GetValue()};
    }
    // The writer has let these members take the place of their structure.
    if (name.empty() || name == Names::Value || name == Names::PtrValue ||
        (name == Names::Object && Util::HasTrait(Current(), LayoutTraits::IsPolymorph))) {
      return {&Current()};
    }
    return ProcessProperty(name);
  }

  Place ProcessContainer() const {
    const View::ArrayValue* const array = ValueCast<ValueTypeIndex::Array>(Current());
    if (array == nullptr) {
      Fail(MessageKey::DeserializerNotContainer, QUARRIN_HERE, GetPath());
    }
    return {.unit = &Current(), .elementCount = array->GetSize()};
  }

  Place ProcessContainerItem() {
    const View::ArrayValue* const array = ValueCast<ValueTypeIndex::Array>(Current());
    if (array == nullptr) {
      Fail(MessageKey::DeserializerNotContainer, QUARRIN_HERE, GetPath());
    }
    Place place;
    const std::size_t index = frames_.back().nextIndex++;
    At(*array, index, [&](const View::Unit& element) { place.unit = &element; });
    if (place.unit == nullptr) {
      Fail(MessageKey::DeserializerContainerItemMissing, QUARRIN_HERE, GetPath(), index);
    }
    return place;
  }

  Place ProcessIfOptional(std::string_view kind) const {
    if (!Util::HasTraitWithText(Current(), LayoutTraits::IsOptional, Common::ConvertToUtf16(kind))) {
      Fail(MessageKey::DeserializerNotOptional, QUARRIN_HERE, GetPath());
    }
    return {&Current()};
  }

  Place ProcessIfReference(std::string_view kind) const {
    if (!Util::HasTraitWithText(Current(), LayoutTraits::IsReference, Common::ConvertToUtf16(kind))) {
      Fail(MessageKey::DeserializerNotReference, QUARRIN_HERE, GetPath());
    }
    return {&Current()};
  }

  Place ProcessTraitValue(const NameKey& name) const {
    const View::Unit* const value = FindFirstTrait(Current(), name);
    if (value == nullptr) {
      Fail(MessageKey::DeserializerTraitMissing, QUARRIN_HERE, name.GetName(), GetPath());
    }
    return {value};
  }

  Place ProcessProperty(std::string_view name) const {
    const View::CompositeValue* const composite = ValueCast<ValueTypeIndex::Composite>(Current());
    if (composite == nullptr) {
      Fail(MessageKey::DeserializerNotComposite, QUARRIN_HERE, GetPath());
    }
    const View::Property* const property = Util::FindProperty(*composite, NameKey(name));
    if (property == nullptr) {
      Fail(MessageKey::DeserializerPropertyMissing, QUARRIN_HERE, name, GetPath());
    }
    return {.unit = &property->GetValue(), .extendsPath = true};
  }

  // As in "Root.Owner.Name".
  std::string GetPath() const {
    std::string path;
    for (const DeserializerFrame& frame : frames_) {
      if (frame.place.extendsPath) {
        path.append(path.empty() ? "" : ".").append(frame.info.name);
      }
    }
    return path;
  }

  // The dump begins at the current unit, so the printer cannot see what makes a secret of it further up.
  Common::String DumpCurrent() const {
    const bool secret = std::any_of(frames_.begin(), frames_.end(), [](const DeserializerFrame& frame) {
      return Util::IsSecretUnit(*frame.place.unit) || Util::IsSecretPropertyName(frame.info.name);
    });
    return secret ? Util::SecretUnitToString(Current()) : Util::UnitToString(Current());
  }

  template <typename... Arguments>
  [[noreturn]] void Fail(MessageKey key, const Common::ErrorLocation& location, const Arguments&... arguments) const {
    throw MakeDeserializationError(Common::Format(key, arguments...), DumpCurrent(), location);
  }

  void RequireOpenStructure(const Common::ErrorLocation& location) const {
    if (frames_.empty()) {
      throw Common::MakeError(Errors::DeserializationFailed, MessageKey::NoOpenStructure, location);
    }
  }

  std::vector<DeserializerFrame> frames_;  // Innermost last.
  const View::Unit& root_;
  const std::uint64_t defaultSubjectVersion_;
  Construction::UnitFactory* const factory_;
};

}  // namespace

std::unique_ptr<::Serialization::Deserializer> CreatePORDeserializer(const View::Unit& root,
                                                                     std::uint64_t defaultSubjectVersion,
                                                                     Construction::UnitFactory* factory) {
  return std::make_unique<PORDeserializer>(root, defaultSubjectVersion, factory);
}

Common::Error MakeDeserializationError(const Common::String& message, Common::StringView unitText,
                                       const Common::ErrorLocation& location) noexcept {
  return Common::MakeErrorWithProperty(Errors::DeserializationFailed, message.c_str(), location, "Unit", unitText);
}

}  // namespace Por::Serialization
