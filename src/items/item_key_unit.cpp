#include "items/item_key_unit.h"

#include "common/text/utf.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/unit.h"

namespace Vorel::Zat {
namespace {

class ContextSerializer final : public ItemKeyTagConsumer {
 public:
  ContextSerializer(Por::Construction::Unit& target, Por::Construction::UnitFactory& factory)
      : target_(target), factory_(factory) {}

  bool Consume(const ItemKeyTag& tag) override {
    Por::Util::AddProperty(target_, Por::NameKey(Common::GuidToString(tag.id)),
                           factory_.CreateString(Common::WidenAscii(tag.value)), factory_);
    return false;
  }

 private:
  Por::Construction::Unit& target_;
  Por::Construction::UnitFactory& factory_;
};

}  // namespace

Por::UnitPtr MakeItemKeyUnit(const ItemKey& key, Por::Construction::UnitFactory& factory) {
  Por::UnitPtr unit = factory.CreateComposite();
  Por::Util::AddProperty(*unit, "ItemType", factory.CreateString(Common::WidenAscii(key.itemType)), factory);
  Por::Util::AddProperty(*unit, "LocalID", factory.CreateString(key.localId), factory);
  Por::Util::AddFlagTrait(*unit, "PrimaryKey", factory);
  Por::Util::AddTrait(*unit, "Is", factory.CreateString(u"Vorel::Zat::ItemKey"), factory);
  ContextSerializer serializer(*unit, factory);
  key.VisitTags(serializer);
  return unit;
}

}  // namespace Vorel::Zat
