// A ship's captain: apart from the neighbourhood searches, so that the
// rooms asking for it do not bring in the ship orders those call.
#include "entity/entity.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"

OriginalEntity* FindOriginalShipFlag1Unit(OriginalEntity* ship) {
  if (ship == nullptr) return nullptr;
  auto* unit = EntityFromLink<OriginalUnit>(reinterpret_cast<OriginalShip*>(ship)->rosterHead);
  while (unit != nullptr && (unit->header.flags & kUnitCaptain) == 0)
    unit = EntityFromLink<OriginalUnit>(unit->rosterNext);
  if (unit != nullptr)
    ship->flags &= ~kShipNoCaptain;
  else
    ship->flags |= kShipNoCaptain;
  return unit != nullptr ? &unit->header : nullptr;
}
