// The beaten-ship sweep of the victory screen's entry: the ships within
// reach of the player's fleet that went down give up their gold, jewels and
// half their crews; those that struck give up their gold and jewels and are
// listed; the player's ships hand over the crewmen they took aboard.
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_geometry.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_view.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_stores.h"
#include "world/fleet_walk.h"

namespace {

constexpr uint32_t kJewelsSlot = 12;
constexpr int kViewAnimationRecords = 2;

// The battle view's attachments; the sailing view clears the same.
void ClearViewAnimations(OriginalShip* ship) {
  for (int i = 0; i < kViewAnimationRecords; ++i) {
    ship->overlayRecords[i].node = nullptr;
    ship->overlayRecords[i].stepNode = 0;
  }
}

// Mended: without a flagship no ship is within reach of the fleet.
bool WithinReach(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return false;
  int32_t x = EntityX(&ship->header), y = EntityY(&ship->header);
  OriginalShip* nearest = FindOriginalNearestFleetShip(flagship, x, y, nullptr);
  if (nearest == nullptr) return false;
  int32_t distance = CalculateOriginalPointDistance(EntityX(&nearest->header), EntityY(&nearest->header), x, y);
  return static_cast<uint32_t>(distance) < kVictorySweepRange;
}

void TakeLoot(OriginalShip* ship) {
  g_visitCashTotal += static_cast<int32_t>(ship->shipGold);
  g_visitValuablesTotal += ship->cargoAmounts[kJewelsSlot];
}

void CountSunk(OriginalShip* ship) {
  ++g_visitSunkShipCount;
  TakeLoot(ship);
  g_visitSailorsAvailable += static_cast<int32_t>(ship->sailorCount / 2);
  g_visitMarinesAvailable += static_cast<int32_t>(ship->marineCount / 2);
  g_visitGunnersAvailable += static_cast<int32_t>(ship->gunnerCount / 2);
  ReleaseOriginalEntity(&ship->header);
}

void StripStruck(OriginalShip* ship) {
  TakeLoot(ship);
  ship->shipGold = 0;
  ship->cargoAmounts[kJewelsSlot] = 0.0f;
  if (g_victoryShipCount < kVictoryListedShips) g_visitSecuredShips[g_victoryShipCount++] = ship;
}

void TakeCapturedCrew(OriginalShip* ship) {
  g_visitSailorsAvailable += static_cast<int32_t>(ship->sailorsAshore);
  g_visitMarinesAvailable += static_cast<int32_t>(ship->marinesAshore);
  g_visitGunnersAvailable += static_cast<int32_t>(ship->gunnersAshore);
  ship->sailorsAshore = 0;
  ship->marinesAshore = 0;
  ship->gunnersAshore = 0;
}

void Sweep(OriginalShip* ship) {
  ClearViewAnimations(ship);
  if (!WithinReach(ship)) return;
  bool ours = ship->header.allegiance == kAllegiancePlayer;
  // The condition counts down from all ones while the ship sinks.
  bool afloat = static_cast<uint32_t>(ship->battleSlot) >= static_cast<uint32_t>(kVictorySinkingCondition);
  bool burning = ship->burningParts != 0;
  if (!afloat || burning) {
    if (!ours) {
      CountSunk(ship);
      return;
    }
    if (afloat) ship->burningParts = 0;
  } else if (!ours && (ship->header.flags & kShipStruck) != 0) {
    StripStruck(ship);
  } else if (ours && (ship->header.flags & kShipStruck) == 0) {
    TakeCapturedCrew(ship);
  }
  CalculateOriginalUnitValuationTotal(ship);
}

}  // namespace

void SweepOriginalVictoryBeatenShips() {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; i < count && ship != nullptr; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    Sweep(ship);
    ship = next;
  }
}
