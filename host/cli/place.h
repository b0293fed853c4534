#pragma once

#include "host/drivers/location.h"
#include "items/item_key.h"

namespace Host {

// A location as a person writes it: WORKGROUP/host/share/dir/file.
struct Place {
  Location location;
  bool container = true;  // As far as the text tells: below a share, only a final slash does.
};

// Every name is literal; empty ones are dropped.
Place ParsePlace(Common::StringView text);

// The key that the module resolves to the item at `place`, whatever its type.
Vorel::Zat::ItemKey MakeHumanPathKey(const Place& place);

// Where the item with this key is. It is the network for a key that names no place.
Location GetLocation(const Vorel::Zat::ItemKey& key);

}  // namespace Host
