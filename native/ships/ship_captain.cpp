// A ship's captain: apart from the neighbourhood searches, so that the
// rooms asking for it do not bring in the ship orders those call.
#include "entity/entity.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"

OriginalEntity* FindOriginalShipFlag1Unit(OriginalEntity* ship) {
  if (ship == nullptr) return nullptr;
  OriginalUnit* unit = FindOriginalRosterUnit(reinterpret_cast<OriginalShip*>(ship), [](const OriginalUnit* at) {
    return (at->header.flags & kUnitCaptain) != 0;
  });
  if (unit != nullptr)
    ship->flags &= ~kShipNoCaptain;
  else
    ship->flags |= kShipNoCaptain;
  return unit != nullptr ? &unit->header : nullptr;
}
