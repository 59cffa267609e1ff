// The ship orders of the shortcut table: reputation steps, setting sail,
// firing and the broadside with its building targets.
#include "screens/battle/shortcut_ships.h"

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/battle/battle_selection.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"
#include "ships/encounter_approach.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_firing.h"
#include "town/image_vars.h"
#include "world/building_kinds.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kShipMissionFlag = 0x100;
constexpr uint32_t kClassShip = 1;
constexpr uint32_t kClassBuilding = 6;
constexpr uint32_t kNoSectorHit = 2147483647u;
constexpr uint32_t kBroadsideMode = 127;
constexpr uint32_t kTargetMode = 256;

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
bool Paused() { return (Flags() & kPresentationPaused) != 0; }
bool SingleSelection() { return g_selectedEntity != nullptr && (Flags() & kPresentationSingleSelection) != 0; }

OriginalShip* AsShip(OriginalEntity* entity) {
  return entity != nullptr && entity->entityClass == kClassShip ? reinterpret_cast<OriginalShip*>(entity) : nullptr;
}

void StepReputation(OriginalShip* ship, bool up) {
  if (up)
    IncreaseOriginalShipReputationByte(ship, 1, 1);
  else
    DecreaseOriginalShipReputationByte(ship, 1, 1);
}

// Every ship of the flagship's fleet: the leader's member count, fleet links.
template <typename Visit>
void ForEachFleetShip(OriginalShip* flagship, Visit visit) {
  OriginalShip* leader = OriginalFleetLeaderOf(flagship);
  uint32_t count = OriginalFleetMemberCount(leader) & 0xff;
  OriginalShip* ship = leader;
  for (uint32_t n = 0; n < count && ship != nullptr; ++n) {
    visit(ship);
    ship = static_cast<OriginalShip*>(ship->fleetNext);
  }
}

void SetSail(OriginalShip* flagship) {
  PrepareOriginalFleetFollowerActions(flagship, 29, 1);
  flagship->wantedHeading = flagship->header.heading;
  auto* current = static_cast<OriginalEntityActionNode*>(flagship->header.actionRoot.current);
  AddOriginalShipCallbackAction(flagship, 8, current != nullptr ? current->depth : 0, RunOriginalShipAction004c5cc0, 0);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSailingCourseSet, __ATOMIC_ACQ_REL);
  ShowOriginalControl(og_alias_g_navigationHeadingNode);
  ForEachFleetShip(flagship, [](OriginalShip* ship) {
    ship->sailSetting = static_cast<uint8_t>(og_alias_g_shipReputationRate);
    ship->sailCurrent = 0;
    ship->header.flags = (ship->header.flags & ~(kShipMissionFlag | kShipMayTakeChest)) | kShipUnderWay;
  });
}

bool DestructibleTarget(const OriginalBuilding* building) {
  const BuildingKindRecord* row = OriginalBuildingKindRecord(building->kind);
  if (row == nullptr || row->destructible == 0) return false;
  return building->damage < building->damageLimit / 2;
}

void FireAtBuildings(OriginalShip* shooter, bool single) {
  RequestOriginalShipFiring(shooter, nullptr, kBroadsideMode, 0, 0);
  uint8_t headings[2] = {static_cast<uint8_t>(shooter->header.heading + 32),
                         static_cast<uint8_t>(shooter->header.heading + (single ? 144 : 160))};
  for (uint8_t heading : headings) {
    OriginalBuilding* target = FindOriginalBroadsideTarget(shooter, heading);
    if (target != nullptr) RequestOriginalShipFiring(shooter, nullptr, kTargetMode, target->header.x, target->header.y);
  }
}

}  // namespace

void StepSelectedShipReputation(int up) {
  if (g_activeViewId != kViewBattle || Paused() || !SingleSelection()) return;
  if (OriginalShip* ship = AsShip(g_selectedEntity)) StepReputation(ship, up != 0);
}

void StepFleetReputation(int up) {
  if (g_activeViewId == kViewSailing) {
    OriginalShip* flagship = OriginalPrimaryShip();
    if (flagship == nullptr) return;
    if ((flagship->header.flags & kShipUnderWay) != 0)
      ForEachFleetShip(flagship, [up](OriginalShip* ship) { StepReputation(ship, up != 0); });
    else if (up)
      SetSail(flagship);
  } else if (g_activeViewId == kViewBattle) {
    ForEachSelected([up](OriginalEntity* entity) {
      if (OriginalShip* ship = AsShip(entity)) StepReputation(ship, up != 0);
    });
  }
}

void FireSelectedShips(uint32_t mode) {
  if (SingleSelection()) {
    RequestOriginalShipFiring(reinterpret_cast<OriginalShip*>(g_selectedEntity), nullptr, mode, 0, 0);
    return;
  }
  ForEachSelected([mode](OriginalEntity* entity) {
    if (entity->allegiance == kAllegiancePlayer)
      RequestOriginalShipFiring(reinterpret_cast<OriginalShip*>(entity), nullptr, mode, 0, 0);
  });
}

void FireOriginalBroadside() {
  if (SingleSelection()) {
    if (OriginalShip* ship = AsShip(g_selectedEntity)) FireAtBuildings(ship, true);
    return;
  }
  ForEachSelected([](OriginalEntity* entity) {
    OriginalShip* ship = AsShip(entity);
    if (ship != nullptr && entity->allegiance == kAllegiancePlayer) FireAtBuildings(ship, false);
  });
}

OriginalBuilding* FindOriginalBroadsideTarget(const OriginalShip* shooter, uint8_t sectorHeading) {
  OriginalBuilding* best = nullptr;
  uint32_t bestDistance = kNoSectorHit;
  auto* building = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  uint32_t count = og_alias_g_buildingListCount;
  for (uint32_t n = 0; n < count && building != nullptr; ++n) {
    if (building->header.entityClass == kClassBuilding && DestructibleTarget(building)) {
      uint32_t distance =
          QueryOriginalPointInHeadingSector(shooter->header.x, shooter->header.y, og_alias_g_shipTargetSearchRange,
                                            sectorHeading, 64, building->header.x, building->header.y);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = building;
      }
    }
    building = static_cast<OriginalBuilding*>(building->header.classNext);
  }
  return best;
}
