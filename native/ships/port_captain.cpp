#include "ships/port_captain.h"

#include "entity/entity.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"

void SelectOriginalShipFlag1Unit(OriginalUnit* unit) {
  if (unit == nullptr || unit->rosterShip == 0) return;
  auto* ship = EntityFromLink<OriginalShip>(unit->rosterShip);
  auto* present = reinterpret_cast<OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  if (present != nullptr) present->header.flags &= ~kUnitCaptain;
  unit->header.flags |= kUnitCaptain;
  ship->header.flags &= ~kShipNoCaptain;
}
