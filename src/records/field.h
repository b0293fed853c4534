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
  void (*writeDefault)(const Builder&);  // From FieldVocabulary. It fixes the kind of the property.

  // Besides "Nil". One without a name is unused.
  FieldTrait firstTrait = {};
  FieldTrait secondTrait = {};
};

// The words in which a record class states its fields.
struct FieldVocabulary {
  static constexpr FieldTrait Flag(std::string_view name) { return {name}; }
  static constexpr FieldTrait Text(std::string_view name, const char16_t* text) { return {name, text}; }

  // What a field holds until it is set: the empty value of its kind.
  static void Nil(const Builder& builder);
  static void Boolean(const Builder& builder);
  static void DWord(const Builder& builder);
  static void QWord(const Builder& builder);
  static void SQWord(const Builder& builder);
  static void Double(const Builder& builder);
  static void Blob(const Builder& builder);
  static void Guid(const Builder& builder);
  static void String(const Builder& builder);
  static void Error(const Builder& builder);
  static void Array(const Builder& builder);
  static void Composite(const Builder& builder);

  // The unit of a fresh record of another class.
  template <typename Class>
  static void Nested(const Builder& builder) {
    Class::BuildUnit(builder.BeginComposite());
  }

  // The unit of a newly made plain structure.
  template <::Serialization::DescribedClass Structure>
  static void Serialized(const Builder& builder) {
    builder.Append(*Por::Serialization::SerializeToUnit(Structure(), builder.GetFactory()));
  }
};

// Writes what one class adds to a record into the open composite: a trait "Is" for the type name and for `alsoIs`
// unless that is empty, and every field with the trait "Nil".
Builder WriteClass(Builder builder, Common::StringView typeName, Common::StringView alsoIs,
                   std::span<const Field> fields);

}  // namespace Records
