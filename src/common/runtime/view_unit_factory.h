#pragma once

namespace Por {

namespace Construction {
class UnitFactory;
}  // namespace Construction

// The host's default unit factory, borrowed; null when the host has none.
Construction::UnitFactory* GetViewUnitFactory();

}  // namespace Por
