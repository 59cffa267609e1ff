// The log book's ship information window: an outline list of what the
// fleet ship selected in the fleet panel carries, a heading per kind with
// its rows beneath.
#include <cstring>

#include "entity/entity.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/scroll_list.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "shell/image_vars.h"
#include "ships/ship.h"

namespace {

constexpr int32_t kListId = 20000;
constexpr uint32_t kHeadingHeight = 20;
constexpr uint32_t kListFont = 5;
constexpr uint32_t kHeadingFlags = kControlCentreX | kControlExpanded | kListFont << 24;
constexpr uint32_t kRowFlags = kControlCentreY | kListFont << 24;
constexpr uint32_t kValueFlags = kControlAlignRight | kControlCentreY | kControlPassToParent | kListFont << 24;
// A row height when the log book's fonts did not load.
constexpr uint32_t kFallbackRowHeight = 16;
constexpr uint16_t kCaptainMarkEntry = 9;
constexpr uint8_t kRoleSoldierOfficer = 2, kRolePirateOfficer = 16, kRolePrisoner = 11, kRolePassenger = 12;
// g_fixedPointToUnitsScale: shot is kept in 2,048ths of a unit.
constexpr float kFixedPointToUnitsScale = 1.0f / 2048.0f;

// g_shipCargoCategoryLabels and g_shipWeaponsCategoryLabels.
constexpr const char* kCargoLabels[] = {"Food",   "Rum",  "Sugar",  "Tobacco", "Cocoa", "Fruit",  "Livestock",
                                        "Cotton", "Salt", "Spices", "Timber",  "Hides", "Jewels", "Luxuries"};
constexpr const char* kWeaponLabels[] = {"Cannons", "Muskets", "Pistols", "Grenades", "Ammunition"};

struct List {
  OriginalControlNode* node;
  uint32_t rowHeight;
};

uint32_t GlyphHeight() {
  const DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->fontTable == nullptr) return kFallbackRowHeight;
  const auto* entry = static_cast<const OriginalSpriteEntry*>(context->fontTable->styles[kListFont].entry);
  if (entry == nullptr || entry->frames == nullptr || entry->frameCount == 0) return kFallbackRowHeight;
  return static_cast<const OriginalSpriteFrame*>(entry->frames)->height;
}

const OriginalSpriteFrame* CaptainMark() {
  return OriginalPayloadTarget<const OriginalSpriteFrame>(OverlayFramePayload(kCaptainMarkEntry, 0));
}

// Captions are 64 bytes: longer texts are cut.
void SetCaption(OriginalControlNode* node, const char* text) {
  char caption[sizeof node->caption];
  size_t length = strnlen(text, sizeof caption - 1);
  std::memcpy(caption, text, length);
  caption[length] = '\0';
  SetOriginalControlText(node, caption, 0);
}

OriginalControlNode* Heading(const List& list, int32_t id, const char* caption) {
  OriginalControlNode* heading = AppendOriginalScrollListItem(list.node, nullptr, kHeadingHeight, 0);
  if (heading == nullptr) return nullptr;
  heading->id = id;
  heading->flags |= kHeadingFlags;
  SetCaption(heading, caption);
  return heading;
}

// A row under the heading with its value child spanning the row.
OriginalControlNode* Row(OriginalControlNode* heading, const List& list, int32_t id, const char* label,
                         uint32_t height) {
  if (heading == nullptr) return nullptr;
  OriginalControlNode* row = AppendOriginalScrollListItem(list.node, heading, height, 0);
  if (row == nullptr) return nullptr;
  row->id = id;
  row->flags |= kRowFlags;
  SetCaption(row, label);
  OriginalControlNode* value = AppendOriginalChildNode(row);
  if (value != nullptr) {
    value->left = value->top = 0;
    value->right = value->bottom = -1;
    value->flags |= kValueFlags;
  }
  return row;
}

void ValueRow(OriginalControlNode* heading, const List& list, int32_t id, const char* label, const char* format,
              int32_t value) {
  OriginalControlNode* row = Row(heading, list, id, label, list.rowHeight);
  if (row == nullptr || row->firstChild == nullptr) return;
  OriginalSnprintf(g_fleetTextScratchBuffer, sizeof g_fleetTextScratchBuffer, format, value);
  SetCaption(row->firstChild, g_fleetTextScratchBuffer);
}

void Refresh(const List& list) {
  RefreshOriginalScrollListLayout(
      FindOriginalControl(list.node->firstChild, list.node->childCount, kControlIdScrollListClient, 0));
}

void AddCargo(const List& list, const OriginalShip* ship) {
  OriginalControlNode* heading = Heading(list, 1, "Cargo");
  for (int32_t c = 0; c < 14; ++c)
    ValueRow(heading, list, c, kCargoLabels[c], "%d", OriginalFtolFromX87(ship->cargoAmounts[c]));
  Refresh(list);
}

void AddWeapons(const List& list, const OriginalShip* ship) {
  OriginalControlNode* heading = Heading(list, 2, "Weapons");
  const uint32_t counts[] = {ship->cannonCount, ship->smallArmsA, ship->smallArmsB, ship->smallArmsC};
  for (int32_t w = 0; w < 4; ++w) ValueRow(heading, list, w, kWeaponLabels[w], "%d", static_cast<int32_t>(counts[w]));
  OriginalControlNode* row = Row(heading, list, 4, kWeaponLabels[4], list.rowHeight);
  if (row != nullptr && row->firstChild != nullptr) {
    double units = static_cast<double>(ship->shotUnits) * kFixedPointToUnitsScale;
    OriginalSnprintf(g_fleetTextScratchBuffer, sizeof g_fleetTextScratchBuffer, "%.2f", units);
    SetCaption(row->firstChild, g_fleetTextScratchBuffer);
  }
  Refresh(list);
}

void AddCrew(const List& list, const OriginalShip* ship) {
  OriginalControlNode* heading = Heading(list, 3, "Crew");
  ValueRow(heading, list, 0, "Marines", "%d", static_cast<int32_t>(ship->marineCount));
  ValueRow(heading, list, 1, "Gunners", "%d", static_cast<int32_t>(ship->gunnerCount));
  ValueRow(heading, list, 2, "Sailors", "%d", static_cast<int32_t>(ship->sailorCount));
  Refresh(list);
}

bool IsOfficer(const OriginalUnit* unit) {
  return unit->unitType == kRolePirateOfficer || unit->unitType == kRoleSoldierOfficer;
}
bool HasRole(const OriginalUnit* unit, uint8_t role) { return unit->unitType == role || unit->poseKind == role; }
bool IsPassenger(const OriginalUnit* unit) { return HasRole(unit, kRolePassenger); }
bool IsPrisoner(const OriginalUnit* unit) { return HasRole(unit, kRolePrisoner); }

// A roster row: the unit's name, and at its right end the captain's mark
// for the captain, an empty box for everybody else.
void PersonRow(OriginalControlNode* heading, const List& list, int32_t id, const OriginalUnit* unit, bool marked) {
  const OriginalSpriteFrame* mark = CaptainMark();
  int32_t width = mark != nullptr ? static_cast<int32_t>(mark->width) : 0;
  int32_t height = mark != nullptr ? static_cast<int32_t>(mark->height) : 0;
  char name[sizeof unit->unitName + 1];
  std::memcpy(name, unit->unitName, sizeof unit->unitName);
  name[sizeof unit->unitName] = '\0';
  OriginalControlNode* row = Row(heading, list, id, name, static_cast<uint32_t>(height + 1));
  if (row == nullptr || row->firstChild == nullptr) return;
  OriginalControlNode* box = row->firstChild;
  box->left = -width;
  if (!marked || mark == nullptr) return;
  box->bottom = height - 1;
  SetControlVisualKindAllStates(box, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(box, OriginalPayloadOf(mark));
}

// Mended: the walk stops after the ship's roster counts, so a damaged saved
// roster cannot loop for ever.
template <typename Pick>
void AddRoster(const List& list, const OriginalShip* ship, int32_t id, const char* caption, Pick pick,
               bool markCaptain) {
  OriginalControlNode* heading = Heading(list, id, caption);
  uint64_t limit = uint64_t{ship->officerCount} + ship->prisonerCount + ship->passengerCount;
  uint32_t link = ship->rosterHead;
  for (uint64_t position = 0; link != 0 && position < limit; ++position) {
    const auto* unit = EntityFromLink<OriginalUnit>(link);
    bool captain = markCaptain && (unit->header.flags & kUnitCaptain) != 0;
    if (pick(unit)) PersonRow(heading, list, static_cast<int32_t>(position), unit, captain);
    link = unit->rosterNext;
  }
  Refresh(list);
}

void AddEverything(const List& list, const OriginalShip* ship) {
  AddCargo(list, ship);
  AddWeapons(list, ship);
  AddCrew(list, ship);
  AddRoster(list, ship, 4, "Officers", IsOfficer, true);
  ValueRow(Heading(list, 5, "Hoard"), list, 0, "Pesos", "$%d", static_cast<int32_t>(ship->shipGold));
  Refresh(list);
  AddRoster(list, ship, 6, "Passengers", IsPassenger, false);
  AddRoster(list, ship, 7, "Prisoners", IsPrisoner, false);
  ValueRow(Heading(list, 9, "Row Boats"), list, 0, "Row Boats", "%d", static_cast<int32_t>(ship->boatCount));
  Refresh(list);
}

// An empty list: the children of an earlier activation go.
OriginalControlNode* FreshList(OriginalUiRoot* root) {
  BuildOriginalRootScrollList(root, kListId);
  OriginalControlNode* list = FindOriginalRootControl(root, kListId);
  if (list == nullptr) return nullptr;
  while (list->firstChild != nullptr) DestroyOriginalControlNode(list->firstChild);
  BuildOriginalScrollList(list);
  return list;
}

void Activate(OriginalUiRoot* root) {
  const OriginalShip* ship = OverlayFleetShip(g_selectedFleetShipIndex);
  if (ship == nullptr) return;
  char name[sizeof ship->shipName];
  std::memcpy(name, ship->shipName, sizeof name - 1);
  name[sizeof name - 1] = '\0';
  SetOriginalControlTextById(root, kControlIdTitle, name, 0);
  OriginalControlNode* list = FreshList(root);
  if (list != nullptr) AddEverything({list, GlyphHeight()}, ship);
}

}  // namespace

void HandleShipInformationOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventCloseBox)
    CloseOriginalControlRoot(event->root);
  else if (event->code == kUiEventActivated)
    Activate(event->root);
}
