#pragma once

#include "items/item_key.h"
#include "por/model/fwd.h"

namespace Vorel::Zat {

// The form in which a key travels among an item's attributes: "ItemType", "LocalID" and one property per tag, named by
// the tag's GUID.
Por::UnitPtr MakeItemKeyUnit(const ItemKey& key, Por::Construction::UnitFactory& factory);

}  // namespace Vorel::Zat
