#include "items/item_key.h"

#include "items/item_key_unit.h"
#include "tests/support/items.h"
#include "tests/support/units.h"

namespace Vorel::Zat {
namespace {

using Testing::Names;

const std::string Id = "33221100-5544-7766-8899-AABBCCDDEEFF";

struct TagReader final : ItemKeyTagConsumer {
  bool Consume(const ItemKeyTag& tag) override {
    tags.push_back((tag.id == Common::Guid() ? "" : Common::GuidToString(tag.id)) + '=' + tag.value);
    return tag.value == "stop";
  }

  Names tags;
};

TEST(ItemKey, WalksItsTagsUntilStoppedOrOneIsMalformed) {
  const struct {
    std::string primaryKey;
    Names tags;
  } cases[] = {
      {"no tags", {}},
      {"x#" + Id + "{abc}y#name{}", {Id + "=abc", "="}},
      {"##skipped#n{b{{oo}}k##s}", {"=b{oo}k#s"}},
      {"#n{stop}#n{more}", {"=stop"}},
      {"#n{a}#n}#n{b}", {"=a"}},
      {"#n{a}#n{open", {"=a"}},
      {"#n}", {}},
  };
  for (const auto& [primaryKey, tags] : cases) {
    TagReader reader;
    ItemKey{.primaryKey = primaryKey}.VisitTags(reader);
    EXPECT_EQ(reader.tags, tags) << primaryKey;
  }
}

TEST(ItemKey, AsAUnitHasOnePropertyPerTagId) {
  const ItemKey key = {u"id", "type", "#33221100-5544-7766-8899-aabbccddeeff{old}#n{\xE9}#" + Id + "{new}"};
  EXPECT_UNIT(*MakeItemKeyUnit(key, Testing::Factory()),
              "{ItemType: 'type', LocalID: 'id', '00000000-0000-0000-0000-000000000000': 'é', '" + Id +
                  "': 'new'}<Is: 'Vorel::Zat::ItemKey', PrimaryKey>");
}

}  // namespace
}  // namespace Vorel::Zat
