#include "screens/battle/boat_deploy.h"

#include <cstring>

#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "entity/world_grid.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "runtime/strings.h"
#include "save/image_vars.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/panel_controls.h"
#include "ships/encounter_assessment.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_arms.h"
#include "ships/ship_motion.h"
#include "ships/ship_roster.h"
#include "ships/ship_stores.h"
#include "ships/ship_visual.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kWorldViewControl = 100;
constexpr uint8_t kWorldViewHidden = 0, kWorldViewDrawn = 6;
constexpr int32_t kLastRowControl = 119;
constexpr int32_t kAmmunitionUnit = 2048, kRadiusGrowth = 512, kShipSearchRadius = 2621440;
constexpr uint32_t kNearbyShips = 64;
constexpr uint8_t kFirstWaterClass = 12;
constexpr uint8_t kRowCountLimit = 255;
constexpr uint8_t kOfficerType = 16, kCaptainType = 17;
constexpr char kBoatMovie[] = "gfx/ad/sm/smrowboat.smk";
constexpr const char* kCategoryNames[] = {"MARINES", "SAILORS", "GUNNERS", "MUSKETS", "GRENADES",
                                          "PISTOLS", "CANNONS", "GUNPOWDER", "OFFICERS"};

int32_t IdOf(const OriginalControlEvent* event) { return event->control != nullptr ? event->control->id : 0; }

OriginalShip* DeployShip() {
  OriginalShip* ship = AsBattleShip(g_battleTarget);
  return ship != nullptr && (ship->header.flags & kEntityReleased) == 0 ? ship : nullptr;
}

int32_t PersonWeight() { return og_alias_g_crewUnitCostScalar; }
int32_t OarsmenMinimum() { return og_alias_g_rowboatCrewSpeedTuning[0]; }

// The row's count of a men or arms category (1-7).
uint8_t* CountOf(BoatDeploymentRow* row, int32_t category) {
  uint8_t* counts[] = {&row->marines, &row->sailors,  &row->gunners, &row->muskets,
                       &row->grenades, &row->pistols, &row->cannons};
  return counts[category - 1];
}
// The weight of one unit of a men or arms category.
int32_t WeightOf(int32_t category) {
  switch (category) {
    case 4: return og_alias_g_marineGearUnitCost;
    case 5: return og_alias_g_cargoField490UnitCost;
    case 6: return og_alias_g_cargoField48cUnitCost;
    case kBoatCannons: return og_alias_g_shipGunUnitCost;
    default: return PersonWeight();
  }
}
// What the ship holds of a category (1-7).
int32_t StockOf(const OriginalShip* ship, int32_t category) {
  const uint32_t stock[] = {ship->marineCount, ship->sailorCount, ship->gunnerCount, ship->smallArmsA,
                            ship->smallArmsC,  ship->smallArmsB,  ship->cannonCount};
  return static_cast<int32_t>(stock[category - 1]);
}
int32_t RowsHold(int32_t category) {
  int32_t total = 0;
  for (int32_t r = 0; r < kBoatRowCount; ++r) total += *CountOf(&BoatDeploymentRows()[r], category);
  return total;
}
int32_t RowsAmmunition() {
  int32_t total = 0;
  for (int32_t r = 0; r < kBoatRowCount; ++r) total += static_cast<int32_t>(BoatDeploymentRows()[r].ammunition);
  return total;
}
bool Manned(const BoatDeploymentRow& row) { return row.marines + row.sailors + row.gunners >= OarsmenMinimum(); }

OriginalUnit* UnitAt(uint32_t link) { return EntityFromLink<OriginalUnit>(link); }
// Mended: an officer released since the panel opened is left out.
bool Live(const OriginalUnit* unit) { return unit != nullptr && (unit->header.flags & kEntityReleased) == 0; }

OriginalControlNode* Control(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }
void SetText(OriginalUiRoot* root, int32_t id, const char* text) { SetOriginalControlTextById(root, id, text, 0); }
void SetPressed(OriginalUiRoot* root, int32_t id, bool on) {
  if (OriginalControlNode* c = Control(root, id)) c->flags = on ? c->flags | kControlPressed : c->flags & ~kControlPressed;
}
void SetReady(OriginalUiRoot* root, int32_t r, bool ready) {
  constexpr uint32_t kReadyEntry = 21, kNotReadyFrame = 4, kReadyFrame = 5;
  SetOriginalControlVisualPayloadById(
      root, 10 * r + kBoatReady,
      OriginalBundleFramePayload(g_battleSprites, kReadyEntry, ready ? kReadyFrame : kNotReadyFrame));
}

// The officer list's items: each holds its unit in the value word.
void AppendOfficerItem(OriginalUiRoot* root, OriginalUnit* unit) {
  OriginalControlNode* list = Control(root, kBoatOfficerList);
  OriginalControlNode* item = list != nullptr ? AppendOriginalChildNode(list) : nullptr;
  if (item == nullptr) return;
  constexpr int32_t kItemHeight = 18;
  item->left = 2, item->right = -3;
  item->top = 2 + kItemHeight * (list->childCount - 1), item->bottom = item->top + kItemHeight - 3;
  CopyFieldText(item->caption, sizeof item->caption, reinterpret_cast<const char*>(unit->unitName),
                sizeof unit->unitName);
  item->flags |= kControlClickable;
  item->value = EntityLink(unit);
}

void BuildOfficerList(OriginalUiRoot* root, OriginalShip* ship) {
  OriginalControlNode* list = Control(root, kBoatOfficerList);
  if (list == nullptr) return;
  while (list->firstChild != nullptr) DestroyOriginalControlNode(list->firstChild);
  OriginalUnit* unit = UnitAt(ship->rosterHead);
  for (uint32_t n = 0; unit != nullptr && n < og_alias_g_unitListCount; ++n, unit = UnitAt(unit->rosterNext))
    if ((unit->unitType == kOfficerType || unit->unitType == kCaptainType) && (unit->header.flags & kUnitCaptain) == 0)
      AppendOfficerItem(root, unit);
}

// The officer at the row's cursor and the link that names it.
uint32_t* OfficerLinkAt(BoatDeploymentRow* row) {
  uint32_t* link = &row->officers;
  for (int32_t i = 0; i < row->officerCursor && *link != 0; ++i) link = &UnitAt(*link)->rosterNext;
  return link;
}

// Every officer of the row goes back aboard the ship.
void ReturnOfficers(BoatDeploymentRow* row, OriginalShip* ship) {
  for (int32_t guard = 0; row->officers != 0 && guard < 256; ++guard) {
    OriginalUnit* unit = UnitAt(row->officers);
    row->officers = unit->rosterNext;
    if (Live(unit) && ship != nullptr) AttachOriginalUnitToShipRoster(ship, unit);
  }
  row->officerCount = 0;
}

void ChooseCategory(OriginalUiRoot* root, int32_t id) {
  g_activeBoatCategory = id - (kBoatFirstCategory - 1);
  bool officers = g_activeBoatCategory == kBoatOfficers;
  for (int32_t r = 0; r < kBoatRowCount; ++r)
    for (int32_t button : {kBoatPrevious, kBoatNext}) {
      OriginalControlNode* c = Control(root, 10 * r + button);
      if (c == nullptr) continue;
      if (officers && r < g_boatRowActiveCount)
        ShowOriginalControl(c);
      else
        HideOriginalControl(c);
    }
  if (OriginalControlNode* list = Control(root, kBoatOfficerList)) {
    if (officers)
      ShowOriginalControl(list);
    else
      HideOriginalControl(list);
  }
  for (int32_t c = kBoatFirstCategory; c < kBoatFirstCategory + 19; ++c) SetPressed(root, c, c == id);
  RefreshOriginalRowingBoatDeployment(root);
}

void Open(OriginalUiRoot* root) {
  OriginalShip* ship = DeployShip();
  SetOriginalControlVisualKindById(g_currentUiRoot, kWorldViewControl, kWorldViewHidden);
  EnterOriginalBattleModalState();
  uint32_t boats = ship != nullptr ? ship->boatCount : 0;
  g_boatRowActiveCount = static_cast<int32_t>(boats < kBoatRowCount ? boats : kBoatRowCount);
  for (int32_t id = 1; id <= kLastRowControl; ++id) {
    OriginalControlNode* c = Control(root, id);
    if (c == nullptr) continue;
    c->flags &= ~kControlPressed;
    if (id < 10 * g_boatRowActiveCount)
      ShowOriginalControl(c);
    else
      HideOriginalControl(c);
  }
  memset(BoatDeploymentRows(), 0, kBoatRowCount * sizeof(BoatDeploymentRow));
  auto* record = ship != nullptr ? static_cast<OriginalShipLinkedRecord*>(ship->boatChain) : nullptr;
  for (int32_t k = 0; k < g_boatRowActiveCount && record != nullptr; ++k, record = record->next) {
    BoatDeploymentRow& row = BoatDeploymentRows()[g_boatRowActiveCount - 1 - k];
    CopyFieldText(row.name, sizeof row.name, record->name, sizeof record->name);
    row.boatNumber = record->number;
    // Mended: the row keeps the record's own place in the chain, which the
    // launch unlinks; with more than twelve boats the rows' own count
    // would name other boats.
    row.recordIndex = static_cast<uint8_t>(k);
    SetText(root, 10 * (g_boatRowActiveCount - 1 - k) + kBoatName, row.name);
    SetReady(root, g_boatRowActiveCount - 1 - k, false);
  }
  for (int32_t c = 0; c < 9; ++c) SetText(root, kBoatFirstCategory + 10 + c, kCategoryNames[c]);
  if (ship != nullptr) BuildOfficerList(root, ship);
  ChooseCategory(root, kBoatFirstCategory);
}

void AddOfficers(OriginalUiRoot* root, OriginalShip* ship, BoatDeploymentRow* row) {
  OriginalControlNode* list = Control(root, kBoatOfficerList);
  if (list == nullptr) return;
  OriginalControlNode* item = list->firstChild;
  for (int32_t i = list->childCount; i > 0 && item != nullptr; --i) {
    OriginalControlNode* next = item->next;
    OriginalUnit* unit = UnitAt(item->value);
    bool ticked = (item->flags & kControlPressed) != 0;
    if (ticked && static_cast<int32_t>(row->load) + PersonWeight() < og_alias_g_rowboatCargoCapacity &&
        Live(unit) && EntityFromLink<OriginalShip>(unit->rosterShip) == ship) {
      DetachOriginalUnitFromShipRoster(unit);
      unit->rosterNext = row->officers;
      row->officers = EntityLink(unit);
      row->officerCursor = 0;
      ++row->officerCount;
      row->load += static_cast<uint32_t>(PersonWeight());
      MoveOriginalEntityToInactiveList(&unit->header);
      DestroyOriginalControlNode(item);
    }
    item = next;
  }
}

void Add(OriginalUiRoot* root, OriginalShip* ship, int32_t r) {
  BoatDeploymentRow* row = &BoatDeploymentRows()[r];
  int32_t category = g_activeBoatCategory, capacity = og_alias_g_rowboatCargoCapacity;
  int32_t load = static_cast<int32_t>(row->load);
  if (category == kBoatOfficers) return AddOfficers(root, ship, row);
  if (category == kBoatGunpowder) {
    int32_t shot = static_cast<int32_t>(ship->shotUnits);
    if (RowsAmmunition() < shot - kAmmunitionUnit && shot - static_cast<int32_t>(row->ammunition) > 2047 &&
        load + kAmmunitionUnit <= capacity)
      row->ammunition += kAmmunitionUnit, row->load += kAmmunitionUnit;
    return;
  }
  if (category < kBoatMarines || category > kBoatCannons) return;
  int32_t keep = category == kBoatSailors ? og_alias_g_shipConditionTierTable[ship->shipType % 6].conditionTier : 0;
  uint8_t* count = CountOf(row, category);
  // Mended: the counts are bytes; an add past 255 is refused.
  if (StockOf(ship, category) <= RowsHold(category) + keep || load + WeightOf(category) > capacity ||
      *count >= kRowCountLimit)
    return;
  ++*count;
  row->load += static_cast<uint32_t>(WeightOf(category));
  if (category <= kBoatGunners && Manned(*row)) SetReady(root, r, true);
}

void Remove(OriginalUiRoot* root, OriginalShip* ship, int32_t r) {
  BoatDeploymentRow* row = &BoatDeploymentRows()[r];
  int32_t category = g_activeBoatCategory;
  if (category == kBoatGunpowder) {
    if (row->ammunition > 2047) row->ammunition -= kAmmunitionUnit, row->load -= kAmmunitionUnit;
    return;
  }
  if (category == kBoatOfficers) {
    if (row->officerCount <= 0 || row->officers == 0) return;
    uint32_t* link = OfficerLinkAt(row);
    if (*link == 0) return;
    OriginalUnit* unit = UnitAt(*link);
    *link = unit->rosterNext;
    --row->officerCount;
    row->load -= static_cast<uint32_t>(PersonWeight());
    if (row->officerCursor >= row->officerCount) row->officerCursor = static_cast<uint8_t>(row->officerCount - 1);
    if (Live(unit)) {
      AttachOriginalUnitToShipRoster(ship, unit);
      AppendOfficerItem(root, unit);
    }
    return;
  }
  if (category < kBoatMarines || category > kBoatCannons) return;
  uint8_t* count = CountOf(row, category);
  if (*count == 0) return;
  --*count;
  row->load -= static_cast<uint32_t>(WeightOf(category));
  if (category <= kBoatGunners && !Manned(*row)) SetReady(root, r, false);
}

void StepCursor(BoatDeploymentRow* row, bool forward) {
  if (row->officerCount <= 0) return;
  int32_t last = row->officerCount - 1, at = row->officerCursor;
  if (forward)
    at = at >= last ? 0 : at + 1;
  else
    at = at <= 0 ? last : at - 1;
  row->officerCursor = static_cast<uint8_t>(at);
}

void MoveStores(OriginalShip* ship, OriginalShip* boat, const BoatDeploymentRow& row) {
  AddOriginalShipQuantity4a0(boat, row.marines), ApplyOriginalShipField4a0Loss(ship, row.marines);
  AddOriginalShipQuantity498(boat, row.sailors), ApplyOriginalShipField498Loss(ship, row.sailors);
  AddOriginalShipQuantity49c(boat, row.gunners), ApplyOriginalShipField49cLoss(ship, row.gunners);
  AddOriginalShipQuantity4dc(boat, row.cannons), RemoveOriginalShipQuantity4dc(ship, row.cannons);
  AddOriginalShipCount488(boat, row.muskets), ConsumeOriginalCargoUnitsTypeA(ship, row.muskets);
  AddOriginalShipCount48c(boat, row.pistols), ConsumeOriginalCargoUnitsTypeB(ship, row.pistols);
  AddOriginalShipCount490(boat, row.grenades), ConsumeOriginalCargoUnitsTypeC(ship, row.grenades);
  AddOriginalCargoUnitsToTotals(boat, row.ammunition), ConsumeOriginalShipAmmunition(ship, row.ammunition);
}

struct Placement {
  uint8_t step;
  int32_t radius;
};

// Steps round the ship, the circle growing each full turn, until the boat
// stands on water clear of every ship. Mended: a landlocked spot gives up
// after 64 turns instead of searching forever.
bool PlaceBoat(OriginalShip* ship, OriginalShip* boat, Placement* at) {
  OriginalEntity* near[kNearbyShips];
  for (int32_t turns = 0; turns < kBoatPlacementTurns;) {
    at->step = static_cast<uint8_t>(at->step + 1);
    if (at->step == 0) at->radius += kRadiusGrowth, ++turns;
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(EntityX(&ship->header), EntityY(&ship->header), at->step, at->radius, &x, &y);
    boat->header.x = static_cast<uint32_t>(x), boat->header.y = static_cast<uint32_t>(y);
    uint32_t n = CollectOriginalNearbyClassEntities(&boat->header, kShipClass, near, kNearbyShips, kShipSearchRadius);
    bool crowded = false;
    for (uint32_t i = 0; i < n && !crowded; ++i)
      crowded = QueryOriginalUnitsWithinRange(boat, reinterpret_cast<OriginalShip*>(near[i]));
    if (crowded) continue;
    boat->header.terrainClass = ReadOriginalTerrainClassAtWorld(x, y, 0);
    if (boat->header.terrainClass >= kFirstWaterClass) return true;
  }
  return false;
}

void LaunchRow(OriginalShip* ship, BoatDeploymentRow* row, Placement* at) {
  OriginalShip* boat = Manned(*row) ? CreateOriginalRowingBoat(ship) : nullptr;
  if (boat != nullptr && !PlaceBoat(ship, boat, at)) {
    ReleaseOriginalEntity(&boat->header);
    boat = nullptr;
  }
  if (boat == nullptr) return ReturnOfficers(row, ship);
  MoveStores(ship, boat, *row);
  char shipName[sizeof ship->shipName + 1];
  CopyFieldText(shipName, sizeof shipName, ship->shipName, sizeof ship->shipName);
  char name[sizeof boat->shipName];
  OriginalSnprintf(name, sizeof name, "%s %s", shipName, row->name);
  memcpy(boat->shipName, name, sizeof boat->shipName);
  // Turned away from the ship, in 16-unit steps.
  boat->header.heading = CalculateOriginalByteHeading(EntityX(&boat->header) / 16, EntityY(&boat->header) / 16,
                                                      EntityX(&ship->header) / 16, EntityY(&ship->header) / 16);
  RefreshOriginalShipMotionGeometry(boat);
  SelectOriginalShipVisualState(boat);
  for (int32_t guard = 0; row->officers != 0 && guard < 256; ++guard) {
    OriginalUnit* unit = UnitAt(row->officers);
    row->officers = unit->rosterNext;
    if (Live(unit)) AttachOriginalUnitToShipRoster(boat, unit);
  }
  row->officerCount = 0;
  SelectOriginalShipRosterFlag1ByAttributes(boat);
  OriginalFree(UnlinkOriginalShipRecord(ship, row->recordIndex));
  RequestOriginalQueuedMovie(kBoatMovie, 0, 1, nullptr, 0);
}

void Close(OriginalUiRoot* root) {
  SetOriginalControlVisualKindById(g_currentUiRoot, kWorldViewControl, kWorldViewDrawn);
  CloseOriginalControlRoot(root);
  LeaveOriginalBattleModalState();
}

void Launch(OriginalUiRoot* root) {
  if (OriginalShip* ship = DeployShip()) {
    Placement at{static_cast<uint8_t>(ship->header.heading + 64), og_alias_g_shipClassHullRadii[ship->shipType % 6]};
    for (int32_t r = 0; r < kBoatRowCount; ++r) LaunchRow(ship, &BoatDeploymentRows()[r], &at);
  }
  Close(root);
}

void Cancel(OriginalUiRoot* root) {
  OriginalShip* ship = DeployShip();
  for (int32_t r = 0; r < kBoatRowCount; ++r) ReturnOfficers(&BoatDeploymentRows()[r], ship);
  Close(root);
}

void Pressed(OriginalControlEvent* event) {
  OriginalShip* ship = DeployShip();
  int32_t id = IdOf(event);
  if (id >= kBoatFirstCategory && id < kBoatFirstCategory + 29 && id != kBoatOfficerList) {
    // A category's name and free amount answer as its button.
    return ChooseCategory(event->root, kBoatFirstCategory + (id - kBoatFirstCategory) % 10);
  }
  if (id == kBoatOfficerList) {
    OriginalControlNode* list = event->control;
    for (OriginalControlNode* item = list->firstChild; item != nullptr && item->parent == list; item = item->next) {
      RECT r{};
      if (ResolveOriginalControlRectangle(item, &r) && event->pointerX >= r.left && event->pointerX <= r.right &&
          event->pointerY >= r.top && event->pointerY <= r.bottom) {
        item->flags ^= kControlPressed;
        break;
      }
      if (item->next == list->firstChild) break;
    }
    return;
  }
  if (ship == nullptr || id < 1 || id > kLastRowControl || id / 10 >= g_boatRowActiveCount) return;
  int32_t r = id / 10;
  switch (id % 10) {
    case kBoatAdd: Add(event->root, ship, r); break;
    case kBoatRemove: Remove(event->root, ship, r); break;
    case kBoatPrevious: StepCursor(&BoatDeploymentRows()[r], false); break;
    case kBoatNext: StepCursor(&BoatDeploymentRows()[r], true); break;
    default: return;
  }
  RefreshOriginalRowingBoatDeployment(event->root);
}

void Hover(OriginalControlEvent* event, bool entered) {
  int32_t id = IdOf(event);
  if (id < 1 || id > kLastRowControl) return;
  for (int32_t r = 0; r < kBoatRowCount; ++r) SetPressed(event->root, 10 * r + 1, entered && r == id / 10);
}

}  // namespace

BoatDeploymentRow* BoatDeploymentRows() { return reinterpret_cast<BoatDeploymentRow*>(g_boatDeploymentRows); }

void RefreshOriginalRowingBoatDeployment(OriginalUiRoot* root) {
  int32_t category = g_activeBoatCategory;
  if (root == nullptr || category < kBoatMarines || category > kBoatOfficers) return;
  char text[80];
  for (int32_t r = 0; r < kBoatRowCount; ++r) {
    BoatDeploymentRow* row = &BoatDeploymentRows()[r];
    SetText(root, 10 * r + 6, kCategoryNames[category - 1]);
    text[0] = 0;
    if (category == kBoatGunpowder) {
      if (row->ammunition == 0)
        OriginalSnprintf(text, sizeof text, "0.0");
      else
        OriginalSnprintf(text, sizeof text, "%.1f", row->ammunition / 2048.0 + 0.05);
    } else if (category == kBoatOfficers) {
      uint32_t link = *OfficerLinkAt(row);
      const OriginalUnit* unit = row->officerCount > 0 && link != 0 ? UnitAt(link) : nullptr;
      if (unit != nullptr)
        CopyFieldText(text, sizeof text, reinterpret_cast<const char*>(unit->unitName), sizeof unit->unitName);
    } else {
      OriginalSnprintf(text, sizeof text, "%d", *CountOf(row, category));
    }
    SetText(root, 10 * r + kBoatAmount, text);
  }
  OriginalShip* ship = DeployShip();
  if (ship == nullptr) return;
  for (int32_t c = kBoatMarines; c <= kBoatCannons; ++c) {
    OriginalSnprintf(text, sizeof text, "%d", StockOf(ship, c) - RowsHold(c));
    SetText(root, kBoatFirstFree + c - 1, text);
  }
  OriginalSnprintf(text, sizeof text, "%.1f", (static_cast<int32_t>(ship->shotUnits) - RowsAmmunition()) / 2048.0);
  SetText(root, kBoatFirstFree + 7, text);
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int>(ship->officerCount) - 1);
  SetText(root, kBoatFirstFree + 8, text);
}

void HandleOriginalRowingBoatDeploy(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated: return Open(event->root);
    case kUiEventPressed:
      if (event->control != nullptr) Pressed(event);
      return;
    case kUiEventEnter: return Hover(event, true);
    case kUiEventLeave: return Hover(event, false);
    case kUiEventReleased:
      if (IdOf(event) == kBoatLaunch) return Launch(event->root);
      if (IdOf(event) == kBoatCancel) return Cancel(event->root);
      return;
    case kUiEventCloseBox: return Cancel(event->root);
    default: return;
  }
}
