#pragma once

#include "records/record.h"

// Changes to the objects of the host's data store. A nil property takes a unit of any kind once it is set.
namespace Dml::Operation {

class Definition : public Records::Record<Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::Definition";
  static constexpr Field Fields[] = {{"ID", Guid, Flag("PrimaryKey")}};
};

class CreateObject : public Records::Record<CreateObject, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::CreateObject";
  static constexpr Field Fields[] = {{"Object", Nil}};
};

class UpdateObject : public Records::Record<UpdateObject, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::UpdateObject";
  static constexpr Field Fields[] = {
      {"Key", Nil},
      {"Patch", Nil},
  };
};

class DeleteObject : public Records::Record<DeleteObject, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::DeleteObject";
  static constexpr Field Fields[] = {{"Key", Nil}};
};

class UpdateByPattern : public Records::Record<UpdateByPattern, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::UpdateByPattern";
  static constexpr Field Fields[] = {
      {"Pattern", Nil},
      {"Patch", Nil},
  };
};

class DeleteByPattern : public Records::Record<DeleteByPattern, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::DeleteByPattern";
  static constexpr Field Fields[] = {
      {"Pattern", Nil},
      {"Options", Nil},
  };
};

class StoreOrUpdate : public Records::Record<StoreOrUpdate, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::StoreOrUpdate";
  static constexpr Field Fields[] = {{"Object", Nil}};
};

class StoreOrConsolidate : public Records::Record<StoreOrConsolidate, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::StoreOrConsolidate";
  static constexpr Field Fields[] = {{"Object", Nil}};
};

class CreateIfNotExist : public Records::Record<CreateIfNotExist, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::CreateIfNotExist";
  static constexpr Field Fields[] = {{"Object", Nil}};
};

class ConsolidateIfExists : public Records::Record<ConsolidateIfExists, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::ConsolidateIfExists";
  static constexpr Field Fields[] = {{"Object", Nil}};
};

class BatchOperation : public Records::Record<BatchOperation, Definition> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Dml::Operation::BatchOperation";
  static constexpr Field Fields[] = {{"Operations", Array}};
};

}  // namespace Dml::Operation
