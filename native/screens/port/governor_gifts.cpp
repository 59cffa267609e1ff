// The ship and booty gifts: a follower of the fleet handed over with all it
// carries going to the dock, and a share of the booty for the crew.
#include <cstring>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "screens/port/image_vars.h"
#include "ships/ship_boats.h"
#include "ships/ship_roster.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

// Ship gift quality by ship type (rows) and governor kind.
int8_t g_shipOfferQualityByClass[kShipOfferTypes * kGovernorKindCount] = {
    -20, -20, -20, -20, -20, -20, 0,  0,  0,   //
    17,  13,  19,  6,   15,  15,  10, 12, 20,  //
    17,  13,  18,  6,   15,  15,  10, 12, 20,  //
    12,  7,   5,   6,   11,  11,  10, 12, 5,   //
    15,  11,  10,  6,   11,  11,  10, 12, 10,  //
    13,  5,   5,   6,   10,  11,  10, 12, 5,   //
    19,  5,   0,   0,   0,   0,   0,  0,  0,   //
};
// Share gift quality by share 1-3 (rows) and governor kind; row 0 unused.
int8_t g_shareOfferQualityTable[kShareOfferRows * kGovernorKindCount] = {
    0,  0,  0,  0, 0,  0,  0,  0,  0,   //
    15, 15, 11, 6, 16, 20, 15, 15, 20,  // Your Share
    14, 10, 11, 6, 10, 17, 5,  10, 10,  // Officer's Share
    13, 5,  11, 6, 5,  15, 5,  10, 1,   // Man's Share
};

namespace {

constexpr uint32_t kQueuedBoatBytes = 96;
constexpr uint32_t kShotUnitsPerAmmunition = 2048;
constexpr const char* kBlankName = "       ";

uint32_t Kind() {
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  uint8_t kind = governor != nullptr ? governor->topicKind : 0;
  return kind < kGovernorKindCount ? kind : 0;
}

uint32_t Followers() {
  OriginalShip* flagship = OriginalPrimaryShip();
  uint32_t count = flagship != nullptr ? OriginalFleetMemberCount(flagship) : 0;
  return count > 0 ? count - 1 : 0;
}

// Follower n (1: the flagship's next ship), or null.
OriginalShip* Follower(uint32_t n) {
  if (n == 0 || n > Followers()) return nullptr;
  OriginalShip* ship = OriginalPrimaryShip();
  for (uint32_t i = 0; i < n && ship != nullptr; ++i) ship = NextFleetShip(ship);
  return ship;
}

void ShowPage(OriginalUiRoot* root) {
  for (int32_t id = 1; id <= static_cast<int32_t>(kShipOfferPageShips); ++id) {
    OriginalShip* ship = Follower(static_cast<uint32_t>(g_shipOfferPageIndex) * kShipOfferPageShips +
                                  static_cast<uint32_t>(id));
    char name[sizeof ship->shipName + 1] = {};
    if (ship != nullptr) memcpy(name, ship->shipName, sizeof ship->shipName);
    SetOriginalControlTextById(root, id, ship != nullptr ? name : kBlankName, 0);
  }
}

// Each chain is emptied while its head moves on; a head that stays put
// ends the walk rather than repeating for ever.
void UnloadPeople(OriginalShip* ship, OriginalPostBattleRecord* dock) {
  while (uint32_t head = ship->rosterHead) {
    auto* unit = EntityFromLink<OriginalUnit>(head);
    DetachOriginalUnitFromShipRoster(unit);
    RecordOriginalPostBattleEntityOutcome(dock, unit);
    if (ship->rosterHead == head) break;
  }
  while (ship->boatCount != 0 && ship->boatChain != nullptr) {
    void* chain = ship->boatChain;
    if (void* entry = OriginalMalloc(kQueuedBoatBytes)) {
      memset(entry, 0, kQueuedBoatBytes);
      InsertOriginalPostBattleRecordQueueEntry(dock, EntityLink(entry));
    }
    ReleaseOriginalAllocation(UnlinkOriginalShipRecord(ship, 0));
    if (ship->boatChain == chain) break;
  }
  OriginalEntityExtension* extension = EntityExtension(&ship->header);
  while (uint32_t head = extension->attachedChainHead) {
    auto* marker = EntityFromLink<OriginalEntity>(head);
    DetachOriginalClass16Entity(marker);
    InsertOriginalPostBattleRecordListEntry(dock, marker);
    if (extension->attachedChainHead == head) break;
  }
}

void UnloadShip(OriginalShip* ship) {
  OriginalPostBattleRecord* dock = &og_alias_g_dockBattleRecord;
  AccumulateOriginalPostBattleCommodityTotals(dock, ship->cargoAmounts);
  dock->sailors += static_cast<int32_t>(ship->sailorCount);
  dock->gunners += static_cast<int32_t>(ship->gunnerCount);
  dock->marines += static_cast<int32_t>(ship->marineCount);
  dock->cannons += static_cast<int32_t>(ship->cannonCount);
  dock->muskets += static_cast<int32_t>(ship->smallArmsA);
  dock->pistols += static_cast<int32_t>(ship->smallArmsB);
  dock->grenades += static_cast<int32_t>(ship->smallArmsC);
  dock->shot += static_cast<float>(ship->shotUnits / kShotUnitsPerAmmunition);
  dock->gold += ship->shipGold;
  UnloadPeople(ship, dock);
}

void GiveShip(OriginalUiRoot* root, OriginalShip* ship) {
  uint32_t type = ship->shipType < kShipOfferTypes ? ship->shipType : 0;
  int8_t quality = g_shipOfferQualityByClass[type * kGovernorKindCount + Kind()];
  UnloadShip(ship);
  ReleaseOriginalEntity(&ship->header);
  RollOriginalGovernorResponse(quality, 0, kShipOfferScoreOffset);
  CloseOriginalControlRoot(root);
  CloseOriginalControlRoot(g_governorTalkRoot);
}

void PressShip(OriginalUiRoot* root, int32_t id) {
  uint32_t members = Followers() + 1;
  if (id == kShipOfferNextPage || id == kShipOfferPreviousPage) {
    if (id == kShipOfferNextPage && static_cast<uint32_t>(g_shipOfferPageIndex) + 1 < members) ++g_shipOfferPageIndex;
    if (id == kShipOfferPreviousPage && g_shipOfferPageIndex > 0) --g_shipOfferPageIndex;
    return ShowPage(root);
  }
  if (id < 1 || id > static_cast<int32_t>(kShipOfferPageShips)) return;
  if (OriginalShip* ship = Follower(static_cast<uint32_t>(g_shipOfferPageIndex) * kShipOfferPageShips +
                                    static_cast<uint32_t>(id)))
    GiveShip(root, ship);
}

}  // namespace

void HandleOriginalGovernorShipOffer(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    g_shipOfferPageIndex = 0;
    ShowPage(event->root);
  } else if (event->code == kUiEventPressed && event->control != nullptr) {
    PressShip(event->root, event->control->id);
  } else if (event->code == kUiEventCloseBox) {
    CloseOriginalControlRoot(event->root);
  }
}

void HandleOriginalGovernorShareOffer(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventCloseBox) return CloseOriginalControlRoot(event->root);
  if (event->code != kUiEventPressed || event->control == nullptr) return;
  int32_t share = event->control->id;
  if (share < 1 || share >= static_cast<int32_t>(kShareOfferRows)) return;
  og_alias_g_governorShareCrewBonus += kShareOfferCrewBonus[share];
  RollOriginalGovernorResponse(g_shareOfferQualityTable[static_cast<uint32_t>(share) * kGovernorKindCount + Kind()], 0,
                               0);
  CloseOriginalControlRoot(event->root);
  CloseOriginalControlRoot(g_governorTalkRoot);
}
