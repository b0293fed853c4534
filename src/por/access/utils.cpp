// The look-ups of traits.h and properties.h that throw for a missing name. Their errors are known by this file's name.

#include "common/error/make_error.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/errors.h"
#include "por/model/unit.h"

namespace Por::Util {
namespace {

using Common::MessageKey;

// Keeps the value of the first trait it is given and throws on a second, so reaching the end of
// the walk proves that the name is unique.
class UniqueTraitProcessor final : public ItemProcessor<const View::Trait> {
 public:
  bool Process(const View::Trait& trait) override {
    if (value_ != nullptr) {
      throw ModuleError(Common::MakeError(Errors::TraitNotUnique, MessageKey::TraitNotUnique, QUARRIN_HERE,
                                          trait.GetName().GetName()));
    }
    // Points into the visited unit, so it is valid only as long as the trait stays there.
    value_ = &trait.GetValue();
    // False asks for the next trait. With true a duplicate would go unnoticed.
    return false;
  }

  const View::Unit* GetValue() const { return value_; }

 private:
  const View::Unit* value_ = nullptr;
};

// `Property` is deduced as const View::Property or as Construction::Property, so one check serves
// the read-only and the mutable look-ups.
template <typename Property>
Property& CheckPropertyValidity(Property* property, const NameKey& name) {
  if (property == nullptr) {
    throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::PropertyNotFound, MessageKey::PropertyNotFound,
                                                      QUARRIN_HERE, name.GetName()));
  }
  return *property;
}

}  // namespace

const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const NameKey& name) {
  UniqueTraitProcessor processor;
  unit.GetTraits().Find(name, processor);
  // The look-up itself does not fail for an absent name; it just passes no trait, and that becomes
  // an error here.
  if (processor.GetValue() == nullptr) {
    throw ModuleError(
        Common::MakeError(Errors::TraitNotFound, MessageKey::TraitNotFound, QUARRIN_HERE, name.GetName()));
  }
  return *processor.GetValue();
}

const View::Property& GetProperty(const View::CompositeValue& composite, const NameKey& name) {
  return CheckPropertyValidity(FindProperty(composite, name), name);
}

const View::Property& GetProperty(const View::Unit& unit, const NameKey& name) {
  return CheckPropertyValidity(FindProperty(unit, name), name);
}

Construction::Property& GetProperty(Construction::Unit& unit, const NameKey& name) {
  return CheckPropertyValidity(FindProperty(unit, name), name);
}

}  // namespace Por::Util
