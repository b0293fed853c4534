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
  field.writeDefault(builder.BeginProperty(Por::NameKey(field.name)));
  WriteTrait(builder, {Por::TraitNames::Nil});
  WriteTrait(builder, field.firstTrait);
  WriteTrait(builder, field.secondTrait);
  builder.End();
}

}  // namespace

void FieldVocabulary::Nil(const Builder& builder) {
  builder.AppendNilUnit();
}
void FieldVocabulary::Boolean(const Builder& builder) {
  builder.Boolean(false);
}
void FieldVocabulary::DWord(const Builder& builder) {
  builder.DWord(0);
}
void FieldVocabulary::QWord(const Builder& builder) {
  builder.QWord(0);
}
void FieldVocabulary::SQWord(const Builder& builder) {
  builder.SQWord(0);
}
void FieldVocabulary::Double(const Builder& builder) {
  builder.Double(0);
}
void FieldVocabulary::Blob(const Builder& builder) {
  builder.Blob({});
}
void FieldVocabulary::Guid(const Builder& builder) {
  builder.Guid({});
}
void FieldVocabulary::String(const Builder& builder) {
  builder.EmptyString();
}
void FieldVocabulary::Error(const Builder& builder) {
  builder.Error(Common::Success);
}
void FieldVocabulary::Array(const Builder& builder) {
  builder.BeginArray();
}
void FieldVocabulary::Composite(const Builder& builder) {
  builder.BeginComposite();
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
