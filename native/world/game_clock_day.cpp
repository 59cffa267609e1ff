// The work of a completed day: supplies, towns, the port's and the victory
// screen's day counters, prices, the flagship and the entities' day counts.
#include <initializer_list>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "world/fleet_walk.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kFleetRoleTownStationed = 1;
constexpr uint32_t kClassShip = 1;
constexpr uint32_t kClassNodeMarker = 11;

bool InPort(const OriginalShip* ship) { return (ship->header.flags & kShipInPort) != 0; }

void DrawSupplies(const OriginalShip* flagship) {
  if (g_activeViewId != kViewCaribbeanMap && g_activeViewId != kViewSailing) return;
  if (flagship == nullptr || InPort(flagship)) return;
  const WorldStepServices& steps = WorldSteps();
  for (int (*supply)() : {steps.foodSupply, steps.freshWaterSupply, steps.provisionReserves, steps.rumSupply})
    if (supply != nullptr) supply();
  if (steps.starvation != nullptr) steps.starvation();
}

// A waiting day in port costs harbour charges and risks arrest.
void CountViewDays() {
  if (g_activeSimState != kSimWorld) return;
  if (g_activeViewId == kViewFrontPort) {
    if (g_portTimeSkipDaysLeft != 0) {
      --g_portTimeSkipDaysLeft;
      if (WorldSteps().harbourCharges != nullptr) WorldSteps().harbourCharges();
      if (WorldSteps().arrestRoll != nullptr) WorldSteps().arrestRoll();
    }
    if (g_shipRepairDaysLeft > 0) --g_shipRepairDaysLeft;
  } else if (g_activeViewId == kViewVictory) {
    --g_victoryScreenActionCount;
  }
}

// Prices stand still while the player trades.
void MovePrices() {
  if (g_activeViewId == kViewFrontPort && g_frontPortTradeRoot != nullptr && g_activePanelRoot == g_frontPortTradeRoot)
    return;
  for (uint32_t town = 0; town < kTownCount; ++town) UpdateOriginalTownCommodityPrices(town);
}

void CountShipDay(OriginalShip* ship) {
  bool stationed = ship->fleetRole == kFleetRoleTownStationed;
  if (ship->actionCountdown != 0 && stationed) --ship->actionCountdown;
  if ((ship->header.flags & kShipFleetLeader) != 0 && InPort(ship) && ship->portDays > 0)
    --ship->portDays;
  else if (stationed && (ship->header.flags & kShipUnderWay) == 0)
    ++ship->routeDwell;
  else if (!InPort(ship))
    ++ship->speedPenalty;
  if (stationed && WorldSteps().shipPortRelation != nullptr) WorldSteps().shipPortRelation(ship);
}

// Mended: a marker whose node is not loaded (or past the node count) only
// expires; it lowers no count outside the node array.
void CountMarkerDay(OriginalClass11Entity* marker) {
  if (--marker->daysLeft != 0) return;
  uint32_t node = static_cast<uint32_t>(marker->worldNode);
  if (g_worldNodes != nullptr && node < g_worldNodeCount) --g_worldNodes[node].markerCount;
  ReleaseOriginalEntity(&marker->header);
}

void CountEntityDays() {
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; entity != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalEntity*>(entity->ringNext);
    if (entity->allegiance != kAllegiancePlayer) {
      if (entity->entityClass == kClassShip) CountShipDay(reinterpret_cast<OriginalShip*>(entity));
      else if (entity->entityClass == kClassNodeMarker) CountMarkerDay(reinterpret_cast<OriginalClass11Entity*>(entity));
    }
    entity = next;
  }
}

}  // namespace

void RunOriginalWorldDayWork() {
  OriginalShip* flagship = OriginalPrimaryShip();
  DrawSupplies(flagship);
  AdvanceOriginalTownDailyCycle();
  CountViewDays();
  MovePrices();
  if (flagship != nullptr) {
    if (!InPort(flagship)) ++flagship->speedPenalty;
    if (WorldSteps().refreshCaptainRating != nullptr) WorldSteps().refreshCaptainRating(flagship);
  }
  CountEntityDays();
}
