#include "por/object/plain_object.h"

#include <utility>

#include "common/error/make_error.h"
#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/basic_operations.h"
#include "por/model/errors.h"
#include "por/model/trait_names.h"
#include "por/model/types_mismatch.h"

namespace Por {
namespace {

using Common::MessageKey;

class ThrowingErrorHandler final : public ErrorHandler {
 public:
  void PropertyNotFound(const NameKey& name) const override {
    throw Common::MakeError(Errors::PropertyNotFound, MessageKey::PropertyNotFound, QUARRIN_HERE, name.GetName());
  }

  void PropertyTypeMismatch(const NameKey& name, ValueTypeIndex expected, ValueTypeIndex actual) const override {
    throw Util::Detail::MakePropertyTypeMismatchError(name, expected, actual);
  }

  void PropertyProcessingError(const NameKey& name, const Common::Error& cause) const override {
    throw Common::MakeError(Errors::Missing, MessageKey::PropertyProcessingFailed, QUARRIN_HERE, name.GetName())
        .WithCause(cause);
  }
};

const ErrorHandler* OrThrowing(const ErrorHandler* handler) noexcept {
  return handler != nullptr ? handler : &GetThrowingErrorHandler();
}

template <typename Pointer>
const Pointer& RequireMember(const Pointer& member, const Common::ErrorLocation& location) {
  if (member == nullptr) {
    throw Common::MakeErrorWithTraceLevel(Errors::Missing, MessageKey::RecordNotInitialized, location);
  }
  return member;
}

}  // namespace

const ErrorHandler& GetThrowingErrorHandler() noexcept {
  static const ThrowingErrorHandler handler;
  return handler;
}

Common::Error MakeBadCastError(std::string_view fromType, std::string_view toType) {
  return Common::MakeErrorWithTraceLevel(Errors::BadCast, MessageKey::RecordCastFailed, QUARRIN_HERE, fromType, toType);
}

BaseObjectData::BaseObjectData(UnitPtr unit, Construction::UnitFactory* unitFactory, const ErrorHandler* errorHandler)
    : root(std::move(unit)), branch(root.get()), factory(unitFactory), handler(OrThrowing(errorHandler)) {}

BaseObjectData::BaseObjectData(const View::Unit& unit, Construction::UnitFactory* unitFactory,
                               const ErrorHandler* errorHandler)
    : BaseObjectData(Util::CopyUnit(unit, RequireUnitFactory(unitFactory)), unitFactory, errorHandler) {}

BaseObjectData::BaseObjectData(std::shared_ptr<Construction::Unit> sharedRoot, Construction::Unit* unit,
                               Construction::UnitFactory* unitFactory, const ErrorHandler* errorHandler) noexcept
    : root(std::move(sharedRoot)), branch(unit), factory(unitFactory), handler(OrThrowing(errorHandler)) {}

BaseObject::BaseObject(const BaseObjectData& data) noexcept : data_(data) {
  data_.handler = OrThrowing(data.handler);
}

BaseObject& BaseObject::operator=(const BaseObject& other) noexcept {
  data_ = other.data_;
  return *this;
}

UnitPtr BaseObject::CloneBranch() const {
  Construction::UnitFactory& factory = Factory();
  return Util::CopyUnit(Branch(), factory);
}

const View::Unit* BaseObject::DefaultValue() const {
  if (data_.defaultValue == nullptr) {
    throw Common::MakeError(Errors::Missing, MessageKey::RecordWithoutDefaultValue, QUARRIN_HERE);
  }
  return data_.defaultValue();
}

Construction::UnitFactory& BaseObject::Factory() const {
  // A record that has its unit is initialized: what it lacks is the factory that it should have been given.
  return HasBranch() ? RequireUnitFactory(data_.factory) : *RequireMember(data_.factory, QUARRIN_HERE);
}

Construction::Unit& BaseObject::Branch() const {
  return *RequireMember(data_.branch, QUARRIN_HERE);
}

const std::shared_ptr<Construction::Unit>& BaseObject::Root() const {
  return RequireMember(data_.root, QUARRIN_HERE);
}

const ErrorHandler& BaseObject::Handler() const {
  return *RequireMember(data_.handler, QUARRIN_HERE);
}

std::shared_ptr<Construction::Unit> BaseObject::GetSharedBranch() const {
  return {Root(), &Branch()};
}

bool BaseObject::IsValueSet(const ConstDataAccessor& accessor) {
  return accessor.IsValid() && !Util::HasTrait(accessor.GetUnit(), TraitNames::Nil);
}

void Util::ClearNilTrait(Construction::Unit& composite, const NameKey& name) {
  Construction::Property* const property = FindProperty(composite, name);
  // Tested first, so that reading a property that is already set writes nothing.
  if (property != nullptr && HasTrait(property->GetValue(), TraitNames::Nil)) {
    RemoveTrait(property->GetValue(), TraitNames::Nil);
  }
}

}  // namespace Por
