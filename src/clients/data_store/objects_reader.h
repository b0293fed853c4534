#pragma once

#include <type_traits>

#include "clients/data_store/readers.h"
#include "por/access/copy_unit.h"
#include "por/model/basic_operations.h"
#include "por/object/plain_object.h"

namespace Dml {

// Appends a copy of each reported object to a container of records or of Por::Unit handles, which it borrows.
template <typename Container>
class ObjectsReader final : public ReportReader, private Por::Util::BasicOperations {
 public:
  ObjectsReader(Por::Construction::UnitFactory* factory, Container& objects)
      : BasicOperations(factory), objects_(objects) {}

  using ReportReader::Read;

  void Read(const Por::View::Unit& object) override {
    if constexpr (std::is_base_of_v<Por::BaseObject, typename Container::value_type>) {
      objects_.emplace_back(Por::BaseObjectData(object, &GetUnitFactory()));
    } else {
      objects_.emplace_back(Por::Util::CopyUnit(object, GetUnitFactory()));
    }
  }

 private:
  Container& objects_;
};

}  // namespace Dml
