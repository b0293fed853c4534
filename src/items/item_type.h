#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/non_copyable.h"

namespace Por::View {
class Unit;
}  // namespace Por::View

namespace Vorel::Zat {

// Whether an item may have a parent of its own type.
enum class Nestable : bool { No, Yes };

// Describes a type of items to the host. It does not change, so any thread may read it.
class ItemType {
 public:
  // `schema` may be null.
  ItemType(std::string name, Nestable nestable, std::shared_ptr<const Por::View::Unit> schema);
  ItemType(std::string name, Nestable nestable, std::vector<std::string> parentTypes,
           std::shared_ptr<const Por::View::Unit> schema);
  virtual ~ItemType() = default;

  const std::string& GetName() const { return name_; }
  // A nestable type is among its own parent types.
  const std::vector<std::string>& GetParentTypes() const { return parentTypes_; }
  const std::shared_ptr<const Por::View::Unit>& GetSchema() const { return schema_; }

 private:
  std::string name_;
  std::vector<std::string> parentTypes_;
  std::shared_ptr<const Por::View::Unit> schema_;
};

class ItemTypeConsumer : public Common::NonCopyable {
 public:
  virtual void Consume(const std::shared_ptr<const ItemType>& type) = 0;
};

}  // namespace Vorel::Zat
