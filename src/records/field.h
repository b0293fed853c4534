#pragma once

#include <span>
#include <string_view>

#include "common/text/string.h"
#include "por/build/unit_builder_handle.h"
#include "records/serialization/unit_conversion.h"

namespace Records {

using Builder = Por::Util::UnitBuilderHandle;

struct FieldTrait {
  std::string_view name;
  const char16_t* text = nullptr;  // Null gives a nil value.
};

// One property of a record class.
struct Field {
  std::string_view name;
  Builder (*writeDefault)(Builder);  // From FieldVocabulary. It fixes the kind of the property.

  // Besides "Nil". One without a name is unused.
  FieldTrait firstTrait = {};
  FieldTrait secondTrait = {};
};

// The words in which a record class states its fields.
struct FieldVocabulary {
  static constexpr FieldTrait Flag(std::string_view name) { return {name}; }
  static constexpr FieldTrait Text(std::string_view name, const char16_t* text) { return {name, text}; }

  // What a field holds until it is set: the empty value of its kind.
  static Builder Nil(Builder builder);
  static Builder Boolean(Builder builder);
  static Builder DWord(Builder builder);
  static Builder QWord(Builder builder);
  static Builder SQWord(Builder builder);
  static Builder Double(Builder builder);
  static Builder Blob(Builder builder);
  static Builder Guid(Builder builder);
  static Builder String(Builder builder);
  static Builder Error(Builder builder);
  static Builder Array(Builder builder);
  static Builder Composite(Builder builder);

  // The unit of a fresh record of another class.
  template <typename Class>
  static Builder Nested(Builder builder) {
    return Class::BuildUnit(builder.BeginComposite());
  }

  // The unit of a newly made plain structure.
  template <::Serialization::DescribedClass Structure>
  static Builder Serialized(Builder builder) {
    return builder.Append(*Por::Serialization::SerializeToUnit(Structure(), builder.GetFactory()));
  }
};

// Writes what one class adds to a record into the open composite: a trait "Is" for the type name and for `alsoIs`
// unless that is empty, and every field with the trait "Nil".
Builder WriteClass(Builder builder, Common::StringView typeName, Common::StringView alsoIs,
                   std::span<const Field> fields);

}  // namespace Records
