#include "screens/battle/right_hand_info.h"

#include <algorithm>
#include <iterator>

#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/line.h"
#include "gfx/presentation_flags.h"
#include "gfx/render.h"
#include "gfx/shadow_draw.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/image_vars.h"
#include "screens/battle/ship_orders.h"
#include "screens/battle/unit_selection.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_chance.h"
#include "town/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

// category, label
const char* const g_battleCategoryNames[kBattleCategoryNameCount] = {"Cutlasses", "Muskets",   "Grenades", "Pistols",       "Cannons",
                                               "Gunpowder", "With loot", "Without loot", nullptr, nullptr,
                                               nullptr,     "With Prisoner", "No Prisoner"};

namespace {

constexpr uint32_t kRowFlags = kControlClickable | kControlRightClick;
constexpr int32_t kLongShipRow = 136, kShortShipRow = 26;
constexpr uint32_t kOrderIconEntry = 0, kBoxEntry = 2, kBoxFrame = 1, kBadgeFrame = 8, kGunSideEntry = 25;
constexpr uint8_t kConditionColour = 188, kFrameColour = 58, kSpeedColour = 255, kSlackColour = 0;
constexpr uint32_t kNameSelectedFlags = 0x20, kNameFlags = 0x220;
constexpr uint32_t kFirstHeldKey = 0x1;
constexpr uint32_t kGunFramesPerType = 24;
constexpr uint8_t kSloopType = 5;
// The variants a click on counter rows 1-6 selects.
constexpr uint32_t kCounterVariants[6] = {25, 27, 21, 26, 18, 28};
constexpr int kLandCategoryCount = 7;

const OriginalFontStyle* Font(uint32_t style) {
  const DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->fontTable == nullptr || style >= kFontStyleCount) return nullptr;
  return &context->fontTable->styles[style];
}

void Text(const RECT* clip, uint32_t style, int32_t x, int32_t y, uint32_t flags, const char* text) {
  const OriginalFontStyle* f = Font(style);
  if (f == nullptr || f->entry == nullptr || g_backBufferSurface == nullptr) return;
  ShadowDrawOriginalText(g_backBufferSurface, clip, static_cast<OriginalSpriteEntry*>(f->entry), x, y,
                         f->flags | flags, text, f->params, g_uiRenderContext->blendTable,
                         static_cast<const uint8_t*>(f->rowSpacing));
}

const OriginalSpriteFrame* Frame(uint32_t entry, uint32_t frame) {
  return OriginalBundleSpriteFrame(g_battleSprites, entry, frame);
}
void Sprite(const RECT* clip, const OriginalSpriteFrame* f, int32_t x, int32_t y) {
  if (f != nullptr && g_backBufferSurface != nullptr)
    ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, clip, f, x, y);
}
void Fill(const RECT* clip, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
  if (g_backBufferSurface != nullptr && right >= left && bottom >= top)
    FillOriginalSurfaceRectangle(g_backBufferSurface, clip, left, top, right + 1, bottom + 1, colour);
}
void Line(const RECT* clip, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  if (g_backBufferSurface != nullptr) DrawOriginalSurfaceLine(g_backBufferSurface, clip, x0, y0, x1, y1, colour);
}

// The number box behind every value; its height sets the line height.
struct Box {
  const OriginalSpriteFrame* frame;
  int32_t width, height;
};
Box NumberBox() {
  const OriginalSpriteFrame* f = Frame(kBoxEntry, kBoxFrame);
  if (f == nullptr) return {nullptr, 24, 16};
  return {f, static_cast<int32_t>(f->width), static_cast<int32_t>(f->height)};
}

// A label at the left and its value centred over the number box at the
// right edge; the line's height.
int32_t ValueLine(const RECT* clip, int32_t left, int32_t right, int32_t top, const char* label, const char* value) {
  Box box = NumberBox();
  Sprite(clip, box.frame, right - box.width, top);
  Text(clip, 0, left + 2, top + box.height / 2, kTextCentreY, label);
  Text(clip, 2, right - box.width / 2, top + box.height / 2, kTextCentreX | kTextCentreY, value);
  return box.height;
}

// Mended: the row's entity may have been released since the rebuild; a
// released or missing one draws nothing.
OriginalEntity* RowEntity(const OriginalControlNode* row) {
  auto* e = row != nullptr ? EntityFromLink(row->value) : nullptr;
  return e != nullptr && (e->flags & kEntityReleased) == 0 ? e : nullptr;
}
OriginalShip* RowShip(const OriginalControlNode* row) { return AsBattleShip(RowEntity(row)); }

OriginalControlNode* AddRow(OriginalControlNode* client, int32_t id, OriginalEntity* entity, int32_t left,
                            int32_t top, int32_t right, int32_t bottom, OriginalControlDrawCallback draw) {
  OriginalControlNode* row = AppendOriginalChildNode(client);
  if (row == nullptr) return nullptr;
  row->left = left, row->top = top, row->right = right, row->bottom = bottom;
  row->flags |= kRowFlags;
  row->id = id;
  row->value = entity != nullptr ? EntityLink(entity) : 0;
  SetControlVisualKindAllStates(row, kVisualCustomDraw);
  SetControlVisualPayloadAllStates(row, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(draw)));
  return row;
}

int32_t LandCount(int category) { return g_battleUnitCategoryCounts[category]; }
bool AnyLandCount(bool positive) {
  for (int c = 0; c < kLandCategoryCount; ++c)
    if (positive ? LandCount(c) > 0 : LandCount(c) != 0) return true;
  return false;
}

// A landing group is in reach when its beacon's kind was listed.
bool GroupInReach(uint32_t group) {
  for (uint32_t i = 0; i < kInfoGroupCount; ++i)
    if (g_landingGroupKinds[i] == group) return true;
  return false;
}

void AddCounterRows(OriginalControlNode* client, int32_t* y, int32_t right) {
  *y += 20;
  for (int32_t slot = 0; slot < kInfoCounterCount; ++slot) {
    AddRow(client, kInfoFirstCounter + slot, nullptr, 2, *y + 4, right, *y + 19, g_battleInfoCategoryDraws[slot]);
    *y += 19;
  }
}

void AddGroupBadges(OriginalControlNode* client, int32_t y1, int32_t y2) {
  for (uint32_t g = 0; g < kInfoGroupCount; ++g) {
    if (!GroupInReach(g)) continue;
    bool second = g >= 6;
    int32_t x = 6 + 24 * static_cast<int32_t>(second ? g - 6 : g);
    int32_t top = second ? y2 + 4 : y1, bottom = second ? y2 + 20 : y2;
    AddRow(client, kInfoFirstGroup + static_cast<int32_t>(g), nullptr, x, top, x + 20, bottom,
           second ? g_deployGroupDrawsB[g - 6] : g_deployGroupDrawsA[g]);
  }
}

OriginalUnit* LandPartyUnit(uint32_t link) { return EntityFromLink<OriginalUnit>(link); }

void AddOfficerRows(OriginalControlNode* client, int32_t* y) {
  OriginalUnit* unit = LandPartyUnit(g_landPartyLastUnit);
  int32_t top = *y + 16;
  for (uint32_t n = 0; n < g_landPartyUnitCount && unit != nullptr; ++n) {
    if (unit->dying == 0) {
      AddRow(client, 0, &unit->header, 2, top, -3, top + 16, DrawOriginalBattleOfficerName);
      *y = top + 16;
      top += 20;
    }
    OriginalUnit* next = LandPartyUnit(unit->landPartyLink);
    if (next == unit) break;  // the first unit links to itself
    unit = next;
  }
}

int32_t BuildLong(OriginalControlNode* client) {
  int32_t y = -2;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    AddRow(client, 0, &ship->header, 2, y + 4, -3, y + 25, DrawOriginalBattleShipSummary);
    AddRow(client, 0, &ship->header, 2, y + 27, -3, y + kLongShipRow, DrawOriginalBattleShipDetails);
    y += kLongShipRow;
  });
  if (AnyLandCount(true)) {
    AddCounterRows(client, &y, -1);
    int32_t y1 = y + 16, y2 = y + 32;
    AddGroupBadges(client, y1, y2);
    AddRow(client, kInfoLoot, nullptr, 2, y2 + 36, -3, y2 + 72, DrawOriginalBattleLootSummary);
    y = y2 + 72;
  }
  if (g_landPartyUnitCount > 0 && g_landPartyLastUnit != 0) AddOfficerRows(client, &y);
  return y;
}

int32_t BuildShort(OriginalControlNode* client) {
  int32_t y = -2;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    AddRow(client, 0, &ship->header, 2, y + 4, -3, y + kShortShipRow, DrawOriginalBattleShipSummary);
    y += kShortShipRow;
  });
  if (AnyLandCount(false)) {
    AddCounterRows(client, &y, -3);
    AddRow(client, kInfoLoot, nullptr, 2, y + 16, -3, y + 52, DrawOriginalBattleLootSummary);
    y += 52;
  }
  if (g_landPartyUnitCount > 0 && g_landPartyLastUnit != 0) {
    AddRow(client, kInfoOfficers, nullptr, 2, y + 16, -3, y + 34, DrawOriginalBattleOfficerCount);
    y += 34;
  } else {
    g_landPartyUnitCount = 0;
  }
  return y;
}

// ---- clicks ----

void SelectRowEntity(OriginalEntity* entity) {
  if ((g_heldShortcutKeys & kFirstHeldKey) == 0) {
    ClearOriginalEntitySelection();
    SelectOriginalEntity(entity);
  } else if ((entity->flags & kEntitySelected) != 0) {
    RemoveOriginalEntityFromFlaggedList(entity);
  } else {
    SelectOriginalEntity(entity);
  }
  g_selectedEntity = entity;
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationSingleSelection) != 0) return;
  // The camera follows it once.
  __atomic_or_fetch(&g_presentationFlags, kPresentationSingleSelection, __ATOMIC_ACQ_REL);
  UpdateOriginalBattleCameraTracking();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
}

void LeftClick(const OriginalControlNode* row) {
  int32_t id = row->id;
  if (id >= kInfoFirstCounter && id <= 6) {
    SelectOriginalBattleUnitsByVariant(kCounterVariants[id - kInfoFirstCounter]);
  } else if (id >= 7 && id <= kInfoLastCounter) {
    OriginalEntity* (*const kStates[])() = {SelectOriginalBattleUnits00417610, SelectOriginalBattleUnits004176a0,
                                            SelectOriginalBattleUnits00417730, SelectOriginalBattleUnits004177b0};
    kStates[id - 7]();
  } else if (id >= kInfoFirstGroup && id <= kInfoLastGroup) {
    SelectOriginalBattleUnitsByField324(static_cast<uint32_t>(id - kInfoFirstGroup));
  } else if (id == kInfoOfficers) {
    SelectOriginalBattleUnitsOfType10Or11();
  } else if (id == kInfoLoot) {
    CenterOriginalBattleSelection00416920();
  } else if (id == 0) {
    if (OriginalEntity* e = RowEntity(row)) SelectRowEntity(e);
  }
}

void RightClick(const OriginalControlNode* row) {
  int32_t id = row->id;
  if (id >= kInfoFirstCounter && id <= 6) {
    CycleOriginalBattleUnitsByVariant(kCounterVariants[id - kInfoFirstCounter]);
  } else if (id >= 7 && id <= kInfoLastCounter) {
    void (*const kStates[])() = {CycleOriginalBattleUnits004167e0, CycleOriginalBattleUnits00416830,
                                 CycleOriginalBattleUnits00416880, CycleOriginalBattleUnits004168d0};
    kStates[id - 7]();
  } else if (id >= kInfoFirstGroup && id <= kInfoLastGroup) {
    CycleOriginalBattleUnitsByField324(static_cast<uint32_t>(id - kInfoFirstGroup));
  } else if (id == kInfoOfficers) {
    CycleOriginalBattleUnitsOfType10Or11();
  } else if (id == kInfoLoot) {
    CenterOriginalBattleSelection00416920();
  } else if (id == 0) {
    if (OriginalShip* ship = RowShip(row)) OpenOriginalShipOrderPanel(ship);
  }
}

// ---- drawing ----

// 1 ready, 2 loading, 3 more than half the reload left, 0 out of action.
uint32_t GunSideState(const OriginalShip* ship, const OriginalShipSideGroup& side) {
  if (side.condition < og_alias_g_minShipSideCondition || side.cannons == 0 || side.gunners == 0 ||
      ship->shotUnits == 0)
    return 0;
  if (side.reloadTimer <= 0) return 1;
  return side.reloadTimer > side.reloadPeriod / 2 ? 3 : 2;
}

void DrawGunSides(const OriginalShip* ship, const RECT* clip, const RECT& r) {
  if (ship->shipType >= kShipTypeRowingBoat) return;
  bool sloop = ship->shipType == kSloopType;
  uint32_t sides = sloop ? 4 : 6;
  for (uint32_t s = 0; s < sides; ++s) {
    // A sloop's four icons: the first side pair, then the last.
    const OriginalShipSideGroup& side = ship->sideGroups[sloop && s >= 2 ? s + 2 : s];
    uint32_t frame = ship->shipType * kGunFramesPerType + GunSideState(ship, side) * sides + s;
    Sprite(clip, Frame(kGunSideEntry, frame), r.right - 10, r.top);
  }
}

// The fixed forwarders of the counter and group rows.
template <uint32_t Category>
void DrawCategory(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  DrawOriginalBattleInfoCategory(row, clip, rectangle, Category);
}
template <uint32_t Group>
void DrawGroup(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  DrawOriginalBattleInfoGroup(row, clip, rectangle, Group);
}

int32_t CategoryValue(uint32_t category) {
  switch (category) {
    case 6: return g_unitsCarryingLootCount;
    case 7: return g_unitsWithoutLootCount;
    case 11: return g_unitsEngagedCount;
    case 12: return g_unitsUnengagedCount;
    default: return category < kLandCategoryCount ? LandCount(static_cast<int>(category)) : 0;
  }
}

}  // namespace

const OriginalControlDrawCallback g_battleInfoCategoryDraws[kInfoCounterCount] = {
    DrawCategory<0>, DrawCategory<1>, DrawCategory<2>, DrawCategory<3>,  DrawCategory<4>,
    DrawCategory<5>, DrawCategory<6>, DrawCategory<7>, DrawCategory<11>, DrawCategory<12>};
const OriginalControlDrawCallback g_deployGroupDrawsA[6] = {DrawGroup<0>, DrawGroup<1>, DrawGroup<2>,
                                                            DrawGroup<3>, DrawGroup<4>, DrawGroup<5>};
const OriginalControlDrawCallback g_deployGroupDrawsB[6] = {DrawGroup<6>, DrawGroup<7>,  DrawGroup<8>,
                                                            DrawGroup<9>, DrawGroup<10>, DrawGroup<11>};

void BuildOriginalBattleRightHandInfo() {
  OriginalUiRoot* root = g_rightHandInfoRoot;
  if (g_activeViewId != kViewBattle || OriginalPrimaryShip() == nullptr || root == nullptr) return;
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client == nullptr) return;
  while (client->firstChild != nullptr) DestroyOriginalControlNode(client->firstChild);
  bool longMode = (g_presentationFlags & kPresentationBattlePanelMode) != 0;
  int32_t y = longMode ? BuildLong(client) : BuildShort(client);
  RECT r{};
  ResolveOriginalControlRectangle(client, &r);
  root->contentHeight = std::max(y + 3, static_cast<int32_t>(r.bottom - r.top + 1));
  SnapOriginalRootSizeToLimits(root);
  ClampOriginalRootScroll(root);
  UpdateOriginalRootScrollThumbs(root);
}

void HandleOriginalBattleRightHandInfo(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated: BuildOriginalBattleRightHandInfo(); return;
    case kUiEventPressed:
      if (event->control != nullptr && IsOriginalClientDescendant(event->control)) LeftClick(event->control);
      return;
    case kUiEventRightPressed:
      if (event->control != nullptr && IsOriginalClientDescendant(event->control)) RightClick(event->control);
      return;
    case kUiEventCloseBox: CloseOriginalControlRoot(event->root); return;
    default: return;
  }
}

void DrawOriginalShipStateBar(const OriginalShip* ship, const RECT* rectangle, const RECT* clip) {
  uint8_t first = 0, second = 0;
  if (g_activeViewId == kViewSailing) {
    first = 162, second = 197;
  } else if (g_activeViewId == kViewBattle) {
    first = 58, second = 191;
  } else {
    return;
  }
  if (ship == nullptr || rectangle == nullptr) return;
  const RECT& r = *rectangle;
  int32_t w = r.right - r.left + 1;
  int32_t scale = ship->shipType >= kShipTypeRowingBoat ? 512 : 256;
  int32_t fill = static_cast<int32_t>(static_cast<int64_t>(w) * ship->header.speed / scale);
  fill = std::clamp(fill, 0, w);
  Fill(clip, r.left, r.top, r.left + fill - 1, r.bottom, kSpeedColour);
  Fill(clip, r.left + fill, r.top, r.right, r.bottom, kSlackColour);
  if (ship->shipType >= kShipTypeRowingBoat) return;
  int32_t mark = r.left + w * ship->sailSetting / 256;
  Line(clip, mark, r.top, mark, r.bottom, first);
  if ((ship->header.flags & kShipSailOverride) != 0) {
    int32_t alt = r.left + w * ship->sailOverride / 256;
    Line(clip, alt, r.top, alt, r.bottom, second);
  }
}

void DrawOriginalBattleShipSummary(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  OriginalShip* ship = RowShip(row);
  if (ship == nullptr || rectangle == nullptr) return;
  const RECT& r = *rectangle;
  const OriginalSpriteEntry* icons =
      g_battleSprites != nullptr && g_battleSprites->entryCount > kOrderIconEntry ? &g_battleSprites->entries[0]
                                                                                   : nullptr;
  uint32_t code = ship->statusMode;
  bool hasIcon = icons != nullptr && code < icons->frameCount;
  const OriginalSpriteFrame* icon = Frame(kOrderIconEntry, hasIcon ? code : 0);
  int32_t iconWidth = icon != nullptr ? static_cast<int32_t>(icon->width) : 0;
  int32_t x0 = r.left + iconWidth + 2, x1 = r.right - 11;
  int32_t cut = x0 + (x1 - x0) * ship->overallCondition / 256;
  Fill(clip, x0, r.bottom - 3, cut - 1, r.bottom - 2, kConditionColour);
  Fill(clip, cut, r.bottom - 3, x1, r.bottom - 2, kFrameColour);
  RECT bar{x0, r.bottom - 1, x1, r.bottom};
  DrawOriginalShipStateBar(ship, &bar, clip);
  char name[sizeof ship->shipName + 1];
  CopyFieldText(name, sizeof name, ship->shipName, sizeof ship->shipName);
  bool selected = (ship->header.flags & kEntitySelected) != 0;
  Text(clip, 0, r.left + iconWidth + 4, r.bottom - 3, selected ? kNameSelectedFlags : kNameFlags, name);
  if (hasIcon) {
    if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationSingleSelection) != 0 && g_selectedEntity == &ship->header) {
      int32_t right = r.left + iconWidth - 1, bottom = r.top + static_cast<int32_t>(icon->height) - 1;
      Line(clip, r.left, r.top, right, r.top, kFrameColour);
      Line(clip, r.left, bottom, right, bottom, kFrameColour);
      Line(clip, r.left, r.top, r.left, bottom, kFrameColour);
      Line(clip, right, r.top, right, bottom, kFrameColour);
    }
    Sprite(clip, icon, r.left, r.top);
  }
  DrawGunSides(ship, clip, r);
}

void DrawOriginalBattleShipDetails(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  OriginalShip* ship = RowShip(row);
  if (ship == nullptr || rectangle == nullptr) return;
  const RECT& r = *rectangle;
  char values[5][16];
  OriginalSnprintf(values[0], sizeof values[0], "%d", static_cast<int>(ship->cannonCount));
  OriginalSnprintf(values[1], sizeof values[1], "%.1f", ship->shotUnits / 2048.0);
  OriginalSnprintf(values[2], sizeof values[2], "%d", static_cast<int>(ship->sailorCount));
  OriginalSnprintf(values[3], sizeof values[3], "%d", static_cast<int>(ship->marineCount));
  OriginalSnprintf(values[4], sizeof values[4], "%d", static_cast<int>(ship->gunnerCount));
  const char* labels[5] = {"Cannons", "Ammo (Tons)", "Sailors", "Marines", "Gunners"};
  int32_t y = r.top;
  for (int i = 0; i < 5; ++i) y += ValueLine(clip, r.left, r.right, y, labels[i], values[i]) + 2;
  const auto* captain = reinterpret_cast<const OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  char name[sizeof captain->unitName + 1] = "No Captain";
  if (captain != nullptr) CopyFieldText(name, sizeof name, captain->unitName, sizeof captain->unitName);
  Text(clip, 0, r.left + (r.right - r.left) / 2, y + 4, kTextCentreX, name);
}

void DrawOriginalBattleInfoCategory(OriginalControlNode* row, const RECT* clip, const RECT* rectangle,
                                    uint32_t category) {
  if (row == nullptr || rectangle == nullptr || category >= std::size(g_battleCategoryNames) ||
      g_battleCategoryNames[category] == nullptr)
    return;
  char value[16];
  OriginalSnprintf(value, sizeof value, "%d", static_cast<int>(CategoryValue(category)));
  ValueLine(clip, rectangle->left, rectangle->right, rectangle->top, g_battleCategoryNames[category], value);
}

void DrawOriginalBattleInfoGroup(OriginalControlNode* row, const RECT* clip, const RECT* rectangle, uint32_t group) {
  if (row == nullptr || rectangle == nullptr) return;
  const OriginalSpriteFrame* badge = Frame(kBoxEntry, kBadgeFrame);
  Sprite(clip, badge, rectangle->left, rectangle->top);
  int32_t w = badge != nullptr ? static_cast<int32_t>(badge->width) : rectangle->right - rectangle->left + 1;
  int32_t h = badge != nullptr ? static_cast<int32_t>(badge->height) : rectangle->bottom - rectangle->top + 1;
  char number[8];
  OriginalSnprintf(number, sizeof number, "%u", group + 1);
  Text(clip, 2, rectangle->left + w / 2, rectangle->top + h / 2 - 1, kTextCentreX | kTextCentreY, number);
}

void DrawOriginalBattleOfficerName(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  const OriginalUnit* unit = AsBattleUnit(RowEntity(row));
  if (unit == nullptr || rectangle == nullptr) return;
  char name[sizeof unit->unitName + 1];
  CopyFieldText(name, sizeof name, unit->unitName, sizeof unit->unitName);
  Text(clip, 0, rectangle->left + (rectangle->right - rectangle->left) / 2, rectangle->top + NumberBox().height / 2,
       kTextCentreX | kTextCentreY, name);
}

void DrawOriginalBattleOfficerCount(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  if (row == nullptr || rectangle == nullptr) return;
  const RECT& r = *rectangle;
  Box box = NumberBox();
  int32_t boxLeft = r.right - 20 - box.width;
  Sprite(clip, box.frame, boxLeft, r.top);
  Text(clip, 0, r.left + 2, r.top + box.height / 2, kTextCentreY, "Officers");
  char value[16];
  OriginalSnprintf(value, sizeof value, "%d", static_cast<int>(g_landPartyUnitCount));
  Text(clip, 2, (boxLeft + r.right - 20) / 2, r.top + box.height / 2, kTextCentreX | kTextCentreY, value);
}

void DrawOriginalBattleLootSummary(OriginalControlNode* row, const RECT* clip, const RECT* rectangle) {
  if (row == nullptr || rectangle == nullptr) return;
  const RECT& r = *rectangle;
  char cash[16], jewels[16];
  OriginalSnprintf(cash, sizeof cash, "%d", static_cast<int>(g_battleCashLooted));
  OriginalSnprintf(jewels, sizeof jewels, "%d", static_cast<int>(g_battleJewelsLooted));
  int32_t h = ValueLine(clip, r.left, r.right, r.top, "Cash looted", cash);
  ValueLine(clip, r.left, r.right, r.top + h + 2, "Jewels looted", jewels);
}
