#include "por/serialize/por_serializer.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"
#include "por/access/arrays.h"
#include "por/access/copy_unit.h"
#include "por/access/kinds.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/basic_operations.h"
#include "por/model/errors.h"
#include "por/model/unit.h"
#include "por/serialize/layout.h"
#include "por/serialize/por_aware_serializer.h"
#include "por/serialize/structure_names.h"

namespace Por::Serialization {
namespace {

namespace Names = ::Serialization::Names;
using Common::MessageKey;
using ::Serialization::EntryInfo;
using ::Serialization::MetaInfoTrait;
using ::Serialization::SharedBytes;
using ::Serialization::StructureKind;

// Null for an unknown kind, which the factory then refuses as the value of a trait.
UnitPtr MakeTraitValue(const MetaInfoTrait& trait, Construction::UnitFactory& factory) {
  const std::string_view kind = Common::ViewOf(trait.kind);
  if (kind == MetaInfoTrait::StringValue) {
    return factory.CreateString(Common::MakeUtf16String(trait.value));
  }
  if (kind == MetaInfoTrait::NilValue) {
    return factory.CreateNil();
  }
  QUARRIN_ASSERT_FAILED("false && \"Unknown trait value type!\"");
  return nullptr;
}

void AddMetaTraits(Construction::Unit& unit, const ::Serialization::MetaInfo& traits,
                   Construction::UnitFactory& factory) {
  if (traits == nullptr) {
    return;
  }
  for (const MetaInfoTrait& trait : *traits) {
    // By way of UTF-16, which replaces malformed sequences.
    const NameKey name(Common::MakeUtf16String(trait.name));
    Util::AddTrait(unit, name, MakeTraitValue(trait, factory), factory);
  }
}

// Gives `unit` the version and the meta information of its entry as traits.
void AddEntryTraits(Construction::Unit& unit, const EntryInfo& info, Construction::UnitFactory& factory) {
  if (info.version != 0) {
    Util::AddTrait(unit, LayoutTraits::Version, factory.CreateQWord(info.version), factory);
  }
  AddMetaTraits(unit, info.classMeta, factory);
  AddMetaTraits(unit, info.propertyMeta, factory);
}

// Collects the members of one open structure and makes its unit.
class ProcessingNode : public Common::NonCopyable {
 public:
  ProcessingNode(EntryInfo info, Construction::UnitFactory& factory) : info_(std::move(info)), factory_(factory) {}

  const EntryInfo& GetInfo() const { return info_; }

  // Takes the finished unit of the next member.
  virtual void Process(const EntryInfo& member, UnitPtr unit) = 0;

  // The unit of the structure, with its entry traits. This uses the node up, also when it throws.
  UnitPtr Finalize() {
    UnitPtr unit = MakeUnit();
    if (!unit) {
      throw Common::MakeError(Errors::SerializationFailed, MessageKey::SerializedStructureHasNoValue, QUARRIN_HERE,
                              info_.name);
    }
    AddEntryTraits(*unit, info_, factory_);
    return unit;
  }

 protected:
  Construction::UnitFactory& GetFactory() const { return factory_; }

  // Gives `unit`, or a nil in its absence, a trait that holds the name of this structure.
  UnitPtr MarkWithName(UnitPtr unit, const NameKey& trait) const {
    if (!unit) {
      unit = factory_.CreateNil();
    }
    Util::AddTrait(*unit, trait, factory_.CreateString(Common::ConvertToUtf16(info_.name)), factory_);
    return unit;
  }

 private:
  // Null when the structure has no value.
  virtual UnitPtr MakeUnit() = 0;

  const EntryInfo info_;
  Construction::UnitFactory& factory_;
};

struct NamedUnit {
  NameKey name;
  UnitPtr unit;
};

// A named structure that only passes on the unit of its last member.
class BridgeNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& /*member*/, UnitPtr unit) override { value_ = std::move(unit); }

 private:
  UnitPtr MakeUnit() override { return std::move(value_); }

  UnitPtr value_;
};

class CompositeNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& member, UnitPtr unit) override {
    members_.push_back({NameKey(member.name), std::move(unit)});
  }

 private:
  UnitPtr MakeUnit() override {
    if (UnitPtr object = TakePolymorphicObject()) {
      return object;
    }
    UnitPtr composite = GetFactory().CreateComposite();
    for (NamedUnit& member : members_) {
      Util::AddProperty(*composite, member.name, std::move(member.unit), GetFactory());
    }
    return composite;
  }

  // Null unless the members are just a class identifier and a composite object.
  UnitPtr TakePolymorphicObject() {
    if (members_.size() != 2) {
      return nullptr;
    }
    const bool classIdFirst = members_.front().name == Names::ClassId;
    NamedUnit& classId = classIdFirst ? members_.front() : members_.back();
    NamedUnit& object = classIdFirst ? members_.back() : members_.front();
    if (classId.name != Names::ClassId || object.name != Names::Object || !Util::IsComposite(*object.unit)) {
      return nullptr;
    }
    Util::AddTrait(*object.unit, LayoutTraits::IsPolymorph, std::move(classId.unit), GetFactory());
    return std::move(object.unit);
  }

  std::vector<NamedUnit> members_;
};

class ContainerNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& /*member*/, UnitPtr unit) override { elements_.push_back(std::move(unit)); }

 private:
  // The array is made only now, so that a factory that cannot make one fails the end of the structure, as any other
  // failure to build the structure's unit does.
  UnitPtr MakeUnit() override {
    UnitPtr array = MarkWithName(GetFactory().CreateArray(), LayoutTraits::IsContainer);
    for (UnitPtr& element : elements_) {
      AppendToArray(*array, std::move(element));
    }
    return array;
  }

  std::vector<UnitPtr> elements_;
};

class SmartPtrNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& member, UnitPtr unit) override {
    (member.name == Names::ClassId ? classId_ : target_) = std::move(unit);
  }

 private:
  UnitPtr MakeUnit() override {
    UnitPtr unit = MarkWithName(std::move(target_), LayoutTraits::IsReference);
    if (classId_) {
      Util::AddTrait(*unit, LayoutTraits::IsPolymorph, std::move(classId_), GetFactory());
    }
    return unit;
  }

  UnitPtr classId_;
  UnitPtr target_;
};

class RawPtrNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& member, UnitPtr unit) override {
    if (member.name == Names::PtrMark) {
      mark_ = std::move(unit);
    } else if (member.name == Names::PtrValue) {
      target_ = std::move(unit);
    } else {
      throw Common::MakeError(Errors::SerializationFailed, MessageKey::UnexpectedReferenceMember, QUARRIN_HERE,
                              GetInfo().name, member.name);
    }
  }

 private:
  UnitPtr MakeUnit() override {
    UnitPtr unit = MarkWithName(std::move(target_), LayoutTraits::IsReference);
    // The factory refuses a missing mark.
    Util::AddTrait(*unit, Names::PtrMark, std::move(mark_), GetFactory());
    return unit;
  }

  UnitPtr mark_;
  UnitPtr target_;
};

class OptionalTypeNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const EntryInfo& member, UnitPtr unit) override {
    if (member.name == Names::IsNull || member.name == Names::IsInit) {
      state_ = {NameKey(member.name), std::move(unit)};
    } else if (member.name == Names::Value) {
      value_ = Util::HasTrait(*unit, LayoutTraits::IsOptional) ? Wrap(std::move(unit)) : std::move(unit);
    } else {
      throw Common::MakeError(Errors::SerializationFailed, MessageKey::UnexpectedOptionalMember, QUARRIN_HERE,
                              GetInfo().name, member.name);
    }
  }

 private:
  UnitPtr MakeUnit() override {
    UnitPtr unit = MarkWithName(std::move(value_), LayoutTraits::IsOptional);
    // The factory refuses a missing state.
    Util::AddTrait(*unit, state_.name, std::move(state_.unit), GetFactory());
    return unit;
  }

  // On one unit, the states of two optional values could not be told apart.
  UnitPtr Wrap(UnitPtr inner) const {
    UnitPtr wrapper = GetFactory().CreateComposite();
    Util::AddProperty(*wrapper, Names::Value, std::move(inner), GetFactory());
    Util::AddFlagTrait(*wrapper, LayoutTraits::IsRecursive, GetFactory());
    return wrapper;
  }

  NamedUnit state_;
  UnitPtr value_;
};

std::unique_ptr<ProcessingNode> MakeNode(StructureKind kind, const EntryInfo& info,
                                         Construction::UnitFactory& factory) {
  switch (kind) {
    case StructureKind::Container:
      return std::make_unique<ContainerNode>(info, factory);
    case StructureKind::SharedReference:
      return std::make_unique<SmartPtrNode>(info, factory);
    case StructureKind::PlainReference:
      return std::make_unique<RawPtrNode>(info, factory);
    case StructureKind::Optional:
      return std::make_unique<OptionalTypeNode>(info, factory);
    case StructureKind::Named:
      break;
  }
  return std::make_unique<CompositeNode>(info, factory);
}

class PORSerializer final : public PorAwareSerializer, private Util::BasicOperations {
 public:
  PORSerializer(Construction::UnitFactory* factory, UnitPtr& result) : BasicOperations(factory), result_(result) {
    RegisterInterface<PorAwareSerializer>(this);
  }

  Serializer& WriteBool(const EntryInfo& info, bool value) override { return Write(info, value); }
  Serializer& WriteUInt8(const EntryInfo& info, std::uint8_t value) override { return Write(info, value); }
  Serializer& WriteGuid(const EntryInfo& info, const Common::Guid& value) override { return Write(info, value); }
  Serializer& WriteError(const EntryInfo& info, const Common::Error& value) override { return Write(info, value); }
  Serializer& WriteString(const EntryInfo& info, const Common::String& value) override { return Write(info, value); }
  Serializer& WriteUInt32(const EntryInfo& info, std::uint32_t value) override { return Write(info, value); }
  Serializer& WriteDouble(const EntryInfo& info, double value) override { return Write(info, value); }
  Serializer& WriteUInt64(const EntryInfo& info, std::uint64_t value) override { return Write(info, value); }
  Serializer& WriteInt32(const EntryInfo& info, std::int32_t value) override { return Write(info, value); }
  Serializer& WriteInt64(const EntryInfo& info, std::int64_t value) override { return Write(info, value); }
  Serializer& WriteInt16(const EntryInfo& info, std::int16_t value) override { return Write(info, value); }
  Serializer& WriteUInt16(const EntryInfo& info, std::uint16_t value) override { return Write(info, value); }
  Serializer& WriteBlob(const EntryInfo& info, const Blob& value) override { return Write(info, value); }

  Serializer& WriteText(const EntryInfo& info, const char* value) override {
    return Write(info, Common::MakeUtf16String(value));
  }

  Serializer& WriteBytes(const EntryInfo& info, const SharedBytes& value) override {
    return Write(info, Blob(value.data.get(), value.data.get() + value.size));
  }

  Serializer& WriteUnit(const EntryInfo& info, const View::Unit* unit) override {
    Construction::UnitFactory& factory = GetUnitFactory();
    if (unit != nullptr) {
      return AddValue(info, Util::CopyUnit(*unit, factory));
    }
    UnitPtr absent = factory.CreateNil();
    Util::AddFlagTrait(*absent, LayoutTraits::IsEmpty, factory);
    return AddValue(info, std::move(absent));
  }

  void GetData(Blob& data) override { data.clear(); }
  SharedBytes GetBuffer() override { return {}; }

  EntryInfo GetCurrentInfo() override {
    RequireOpenStructure(QUARRIN_HERE);
    return pending_ ? *pending_ : nodes_.back()->GetInfo();
  }

  Serializer& BeginStructure(const EntryInfo& info) override {
    const StructureKind kind = ::Serialization::GetStructureKind(info.name);
    OpenPending(/*asComposite=*/kind == StructureKind::Named);
    if (kind == StructureKind::Named) {
      pending_ = info;
    } else {
      nodes_.push_back(MakeNode(kind, info, GetUnitFactory()));
    }
    return *this;
  }

  Serializer& EndStructure(const EntryInfo& /*info*/) override {
    RequireOpenStructure(QUARRIN_HERE);
    try {
      const std::unique_ptr<ProcessingNode> node = TakeInnermost();
      if (!failed_) {
        Deliver(node->GetInfo(), node->Finalize());
      }
    } catch (...) {
      // The structures around this one lack a member now, so none of them may become the result.
      failed_ = true;
      throw;
    }
    return *this;
  }

  void SetContext(void* context) override { context_ = context; }
  void* GetContext() override { return context_; }

 private:
  template <PlainType T>
  Serializer& Write(const EntryInfo& info, const T& value) {
    return AddValue(info, GetUnitFactory().Create(value));
  }

  Serializer& AddValue(const EntryInfo& info, UnitPtr unit) {
    AddEntryTraits(*unit, info, GetUnitFactory());
    OpenPending(/*asComposite=*/!info.name.empty());
    Deliver(info, std::move(unit));
    return *this;
  }

  void Deliver(const EntryInfo& info, UnitPtr unit) {
    if (!nodes_.empty()) {
      nodes_.back()->Process(info, std::move(unit));
    } else if (!failed_) {
      result_ = std::move(unit);
    }
  }

  void OpenPending(bool asComposite) {
    if (pending_) {
      nodes_.push_back(asComposite ? MakeNode(StructureKind::Named, *pending_, GetUnitFactory())
                                   : std::make_unique<BridgeNode>(*pending_, GetUnitFactory()));
      pending_.reset();
    }
  }

  // Closes the innermost structure, also when it throws. One without members is an empty composite.
  std::unique_ptr<ProcessingNode> TakeInnermost() {
    if (const std::optional<EntryInfo> empty = std::exchange(pending_, std::nullopt)) {
      return MakeNode(StructureKind::Named, *empty, GetUnitFactory());
    }
    std::unique_ptr<ProcessingNode> node = std::move(nodes_.back());
    nodes_.pop_back();
    return node;
  }

  void RequireOpenStructure(const Common::ErrorLocation& location) const {
    if (!pending_ && nodes_.empty()) {
      throw Common::MakeError(Errors::SerializationFailed, MessageKey::NoOpenStructure, location);
    }
  }

  std::vector<std::unique_ptr<ProcessingNode>> nodes_;  // The open structures, innermost last.
  std::optional<EntryInfo> pending_;  // A named structure inside those, whose first member will decide its shape.
  UnitPtr& result_;
  void* context_ = nullptr;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<::Serialization::Serializer> CreatePORSerializer(Construction::UnitFactory* factory, UnitPtr& result) {
  result.reset();
  return std::make_unique<PORSerializer>(factory, result);
}

}  // namespace Por::Serialization
