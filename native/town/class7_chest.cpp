// The treasure chest: loot handed over and units going aboard while a fleet
// ship lies near.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "ships/ship.h"
#include "ships/ship_arms.h"
#include "town/class7.h"
#include "town/image_vars.h"
#include "town/unit_tally_links.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kChestShipReach = 40960;
constexpr uint32_t kUnitReach = 4800;
constexpr uint32_t kPartyReach = 2400;

uint32_t DistanceTo(const OriginalEntity* e, const OriginalClass7Entity* chest) {
  return ApproximatePointDistance(EntityX(e), EntityY(e), EntityX(&chest->header), EntityY(&chest->header));
}

bool Ashore(const OriginalUnit* u) {
  return (u->header.flags & kEntityInactive) == 0 && u->inScene == 1 && u->dying == 0;
}

void AddTownLoss(uint32_t pesos) {
  uint32_t town = og_alias_g_battleTownIndex;
  // Mended: a town index outside the 85 towns changes no town's wealth.
  if (town >= kTownCount) return;
  float& wealth = g_townRecords[town].wealth;
  double left = static_cast<double>(wealth) - pesos;
  wealth = left < 0.0 ? 0.0f : static_cast<float>(left);
}

// Building loot and pesos of a landing-party unit into the ship.
void HandOverLoot(OriginalUnit* u, OriginalShip* ship) {
  bool handed = false;
  if (auto loot = static_cast<int32_t>(u->lootValue); loot > 0) {
    g_pendingBuildingLoot += loot;
    ship->shipGold += static_cast<uint32_t>(loot);
    u->lootValue = 0;
    handed = true;
  }
  if (auto pesos = static_cast<int32_t>(u->lootCarried); pesos > 0) {
    AddTownLoss(static_cast<uint32_t>(pesos));
    g_townBattleLootPesos += pesos;
    ship->shipGold += static_cast<uint32_t>(pesos);
    u->lootCarried = 0;
    handed = true;
  }
  if (handed) g_presentationFlags |= kPresentationBattleRosterChanged;
}

void StoreByVariant(const OriginalUnit* u, OriginalShip* ship) {
  switch (u->variant) {
    case 20:
    case 28: AddOriginalShipQuantity4a0(ship, 1), AddOriginalCargoUnitsToTotals(ship, 1000); break;
    case 21:
      if (u->ammunition != 0) AddOriginalShipQuantity4a0(ship, 1), AddOriginalShipCount490(ship, 1);
      break;
    case 24: AddOriginalShipQuantity4a0(ship, 4), AddOriginalShipQuantity4dc(ship, 1); break;
    case 25: AddOriginalShipQuantity4a0(ship, 1); break;
    case 26: AddOriginalShipQuantity4a0(ship, 1), AddOriginalShipCount48c(ship, 1); break;
    case 27: AddOriginalShipQuantity4a0(ship, 1), AddOriginalShipCount488(ship, 1); break;
    default: break;
  }
}

void TakeTownUnit(OriginalUnit* u) {
  OriginalMissionRecord& mission = og_block_g_primaryShip.mission;
  if (mission.active != 0)
    AssignOriginalSelectedUnitToShipRoster(&mission, u);
  else if (u->unitType < kSmallUnitKindCount)
    ++og_alias_g_smallUnitKindCounts[u->unitType];
  u->targetEntity = nullptr;
  u->dying = 1;
  u->lastHitVariant = 0;
}

void Embark(OriginalUnit* u, OriginalShip* ship) {
  uint8_t t = u->unitType;
  if (t <= 17) HandOverLoot(u, ship);
  u->targetEntity = nullptr;
  if (t == 16 || t == 17)
    u->inScene = 0;
  else
    u->dying = 1;
  u->lastHitVariant = 0;
  if (t == 16) {
    if (g_landPartyUnitCount != 0) --g_landPartyUnitCount;
    AttachOriginalUnitToShipRoster(ship, u);
  } else {
    StoreByVariant(u, ship);
  }
  AggregateOriginalUnitRelationshipAndActionCounts();
  g_presentationFlags |= kPresentationBattleRosterChanged;
}

void TakePartyUnit(OriginalUnit* u, OriginalShip* ship) {
  u->routeMarkB = 0;
  u->leadsPrisoner = 0;
  if (g_landPartyDeployed == 0 && u->mayWander == 0) {
    if (u->unitType > 17) return;
    u->targetEntity = nullptr;
    HandOverLoot(u, ship);
    return;
  }
  Embark(u, ship);
}

void VisitUnit(OriginalUnit* u, const OriginalClass7Entity* chest, OriginalShip* ship) {
  if (!Ashore(u)) return;
  uint8_t t = u->unitType;
  uint32_t distance = DistanceTo(&u->header, chest);
  if (t < 13) {
    if (u->surrendering == 1 && u->following == 1 && distance <= kUnitReach) TakeTownUnit(u);
  } else if (t <= 18 && distance <= (t == 18 ? kUnitReach : kPartyReach)) {
    TakePartyUnit(u, ship);
  }
}

}  // namespace

OriginalShip* SelectOriginalChestShip(OriginalShip* previous, const OriginalClass7Entity* chest) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return nullptr;
  uint32_t count = OriginalFleetMemberCount(flagship) & 0xff;
  OriginalShip* ship = previous == nullptr ? flagship : static_cast<OriginalShip*>(previous->fleetNext);
  for (uint32_t i = 0; i < count; ++i) {
    if (ship == nullptr) ship = flagship;
    if ((ship->header.flags & kShipMayTakeChest) != 0 && DistanceTo(&ship->header, chest) <= kChestShipReach)
      return ship;
    ship = static_cast<OriginalShip*>(ship->fleetNext);
  }
  return nullptr;
}

int UpdateOriginalClass7Chest(OriginalClass7Entity* chest) {
  OriginalShip* ship = g_lastNearbyShip = SelectOriginalChestShip(g_lastNearbyShip, chest);
  if (ship == nullptr) {
    chest->shipNear = 0;
    return 1;
  }
  chest->shipNear = 1;
  auto* u = static_cast<OriginalUnit*>(og_alias_g_unitListHead);
  uint32_t count = og_alias_g_unitListCount;
  for (uint32_t i = 0; i < count && u != nullptr; ++i) {
    auto* next = static_cast<OriginalUnit*>(u->header.classNext);
    VisitUnit(u, chest, ship);
    u = next;
  }
  return 1;
}
