#include "records/field.h"

#include "por/model/trait_names.h"

namespace Records {
namespace {

void WriteTypeName(const Builder& builder, Common::StringView typeName) {
  builder.BeginTrait(Por::TraitNames::Is).String(Common::String(typeName)).End();
}

void WriteTrait(const Builder& builder, const FieldTrait& trait) {
  if (trait.name.empty()) {
    return;
  }
  builder.BeginTrait(Por::NameKey(trait.name));
  if (trait.text != nullptr) {
    builder.String(trait.text);
  } else {
    builder.Nil();
  }
  builder.End();
}

void WriteField(const Builder& builder, const Field& field) {
  builder.BeginProperty(Por::NameKey(field.name)).Apply(field.writeDefault);
  WriteTrait(builder, {Por::TraitNames::Nil});
  WriteTrait(builder, field.firstTrait);
  WriteTrait(builder, field.secondTrait);
  builder.End();
}

}  // namespace

Builder FieldVocabulary::Nil(Builder builder) {
  return builder.AppendNilUnit();
}
Builder FieldVocabulary::Boolean(Builder builder) {
  return builder.Boolean(false);
}
Builder FieldVocabulary::DWord(Builder builder) {
  return builder.DWord(0);
}
Builder FieldVocabulary::QWord(Builder builder) {
  return builder.QWord(0);
}
Builder FieldVocabulary::SQWord(Builder builder) {
  return builder.SQWord(0);
}
Builder FieldVocabulary::Double(Builder builder) {
  return builder.Double(0);
}
Builder FieldVocabulary::Blob(Builder builder) {
  return builder.Blob({});
}
Builder FieldVocabulary::Guid(Builder builder) {
  return builder.Guid({});
}
Builder FieldVocabulary::String(Builder builder) {
  return builder.EmptyString();
}
Builder FieldVocabulary::Error(Builder builder) {
  return builder.Error(Common::Success);
}
Builder FieldVocabulary::Array(Builder builder) {
  return builder.BeginArray();
}
Builder FieldVocabulary::Composite(Builder builder) {
  return builder.BeginComposite();
}

Builder WriteClass(Builder builder, Common::StringView typeName, Common::StringView alsoIs,
                   std::span<const Field> fields) {
  WriteTypeName(builder, typeName);
  if (!alsoIs.empty()) {
    WriteTypeName(builder, alsoIs);
  }
  for (const Field& field : fields) {
    WriteField(builder, field);
  }
  return builder;
}

}  // namespace Records
