// The sea-pillage panel ("SeaPillage", g_victorySeaPillageRoot): the beaten
// ships browsed one by one with their turning picture, the cargo rows'
// amounts marked to take against the free hold, and the ship (or all of
// them) secured, stripped of its crew or sunk.
#include <algorithm>
#include <initializer_list>

#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "gfx/image_vars.h"
#include "hires/shadow_port.h"
#include "runtime/format.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/victory_view.h"
#include "screens/port/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

enum PillageControl : int32_t {
  kTitle = 1,
  kPrevious = 2,
  kNext = 3,
  kTurnLeft = 4,
  kTurnRight = 5,
  kPreview = 6,
  kSingleLabel = 50,
  kAllLabel = 51,
  kSingle = 52,
  kAll = 53,
  kItemsLabel = 54,
  kSecure = 55,
  kKill = 56,
  kSink = 57,
  kEnemyLabel = 160,
  kFleetLabel = 161,
  kLootText = 165,
  kPesosLine = 166,
  kJewelsLine = 167,
};
constexpr int32_t kFirstDetail = 17, kLastDetail = 21;
// The sidebar's town tabs and its ship actions.
constexpr int32_t kFirstTownTab = 10, kLastTownTab = 13, kFirstShipControl = 16, kLastShipControl = 21;
// A shown line's give-back, slider and take button, ten ids apart.
constexpr int32_t kGiveBack = 2, kSlider = 3, kTake = 4;
constexpr uint8_t kStartHeading = 96, kQuarterTurn = 64;
constexpr const char* kLootHeading = "You have recovered the following loot from the defeated enemy ships...";

struct ActionCaptions {
  const char* secure;
  const char* kill;
  const char* sink;
};
constexpr ActionCaptions kOneShip = {"SECURE SHIP", "KILL THIS CREW", "SINK SHIP"};
constexpr ActionCaptions kAllShips = {"SECURE ALL SHIPS", "KILL ALL CREWS", "SINK ALL SHIPS"};

OriginalUiRoot* Panel() { return g_victorySeaPillageRoot; }

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(Panel(), id); }

void Text(int32_t id, const char* text) { SetOriginalControlTextById(Panel(), id, text, 0); }

void Disabled(int32_t id, bool disabled) {
  OriginalControlNode* control = Control(id);
  if (control == nullptr) return;
  if (disabled)
    SetOriginalControlFlag4(control);
  else
    ClearOriginalControlFlag4(control);
}

void Shown(OriginalControlNode* control, bool shown) {
  if (control == nullptr) return;
  if (shown)
    ShowOriginalControl(control);
  else
    HideOriginalControl(control);
}

void SidebarRange(int32_t first, int32_t last, bool shown) {
  for (int32_t id = first; id <= last; ++id) Shown(FindOriginalRootControl(g_currentUiRoot, id), shown);
}

int32_t Selected() { return g_victorySelectedShipIndex; }

bool ShipSelected() { return Selected() >= 0; }

bool Single() { return OriginalVictoryCargoSingleView(); }

int32_t ListedCount() { return std::min(g_victoryShipCount, kVictoryListedShips); }

int32_t RowCount() { return std::clamp(g_victoryCargoRowCount, 0, kVictoryCargoRowSlots); }

void ShowShipName() {
  int32_t index = Selected();
  OriginalShip* ship = index >= 0 && index < ListedCount() ? g_visitSecuredShips[index] : nullptr;
  Text(kTitle, ship != nullptr ? ship->shipName : "");
}

void BrowseButtons() {
  int32_t count = ListedCount();
  Disabled(kPrevious, count < 2 || Selected() <= 0);
  Disabled(kNext, count < 2 || Selected() >= count - 1);
}

void RedrawRows() {
  RefreshOriginalVictoryCargoRows();
  RefreshOriginalVictoryCargoGauge();
}

void FirstRowFor(int32_t ship, bool single) {
  g_victoryCargoScrollIndex = FindShippingVictoryCargoRow(0, 1, single ? 1 : 0, ship, 0);
  RefreshOriginalVictoryCargoScrollButtons();
  RefreshOriginalVictoryCargoRows();
}

bool ShortOf(int32_t kind, const OriginalShip* ship) {
  uint32_t type = ship->shipType;
  switch (kind) {
    case kVictoryCargoGunners: return ship->gunnerCount < ship->cannonCount * og_alias_g_gunnersPerCannon;
    case kVictoryCargoMarines: return type < kShipTypeCount && ship->marineCount < g_shipMarineTargets[type];
    default: return type < kShipTypeCount && ship->sailorCount < g_minSailorsByShipClass[type];
  }
}

const char* WarningMovie(int32_t kind) {
  switch (kind) {
    case kVictoryCargoGunners: return "gfx/ad/sm/smgun.smk";
    case kVictoryCargoMarines: return "gfx/ad/sm/smmarin.smk";
    default: return "gfx/ad/sm/smsail.smk";
  }
}

// Once, for the first crew row the beaten ships offer that some ship of the
// fleet is short of.
void WarnAboutTheCrew() {
  for (int32_t i = 0; i < RowCount(); ++i) {
    const OriginalVictoryCargoRow& row = g_victoryCargoRows[i];
    if (row.kind != kVictoryCargoGunners && row.kind != kVictoryCargoMarines && row.kind != kVictoryCargoSailors)
      continue;
    if (row.total == 0.0f) continue;
    bool short_ = false;
    ForEachPlayerFleetShip([&](OriginalShip* ship) { short_ = short_ || ShortOf(row.kind, ship); });
    if (!short_) continue;
    RequestOriginalQueuedMovie(WarningMovie(row.kind), 0, 0, nullptr, 0);
    return;
  }
}

void ShowLoot() {
  if (g_visitValuablesTotal == 0.0f && g_visitCashTotal == 0) return;
  BindOriginalControlText(Control(kLootText), kLootHeading);
  char line[64];
  OriginalSnprintf(line, sizeof line, "%d Pesos", g_visitCashTotal);
  Text(kPesosLine, line);
  FormatOriginalVictoryJewels(line, sizeof line, g_visitValuablesTotal);
  Text(kJewelsLine, line);
}

void Open() {
  if (g_victoryShipCount <= 0) {
    Text(kTitle, "");
    for (int32_t id : {kPrevious, kNext, kTurnLeft, kTurnRight}) Disabled(id, true);
    for (int32_t id = kFirstDetail; id <= kLastDetail; ++id) Text(id, "");
    if (OriginalControlNode* preview = Control(kPreview)) ClearOriginalControlVisualPayload(preview);
    SidebarRange(kFirstShipControl, kLastShipControl, false);
  } else {
    ShowShipName();
    g_previewShipHeading = kStartHeading;
    g_shipPreviewRotation = kStartHeading;
    BrowseButtons();
    Text(kSingleLabel, "SINGLE");
    Text(kAllLabel, "ALL");
    Text(kItemsLabel, "PRISONERS and ITEMS");
    Text(kEnemyLabel, "ENEMY");
    Text(kFleetLabel, "FLEET");
    if (OriginalControlNode* preview = Control(kPreview)) {
      SetControlVisualKindAllStates(preview, kVisualCustomDraw);
      SetControlVisualPayloadAllStates(
          preview, OriginalPayloadOf(reinterpret_cast<const void*>(&DrawOriginalRepairShipPreview004a1b50)));
    }
    SidebarRange(kFirstShipControl, kLastShipControl, true);
    SidebarRange(kFirstTownTab, kLastTownTab, false);
    WarnAboutTheCrew();
  }
  ShowLoot();
}

void ChooseView(bool single) {
  if (single)
    g_victorySingleShipFlag |= 1;
  else
    g_victorySingleShipFlag &= ~1;
  OriginalControlNode* one = Control(kSingle);
  OriginalControlNode* all = Control(kAll);
  if (one != nullptr) single ? SetOriginalControlFlag2(one) : ClearOriginalControlFlag2(one);
  if (all != nullptr) single ? ClearOriginalControlFlag2(all) : SetOriginalControlFlag2(all);
  const ActionCaptions& captions = single ? kOneShip : kAllShips;
  Text(kSecure, captions.secure);
  Text(kKill, captions.kill);
  Text(kSink, captions.sink);
  FirstRowFor(single ? Selected() : 0, single);
}

void ScrollUp() {
  int32_t scroll = g_victoryCargoScrollIndex;
  if (scroll == 0) return;
  int32_t above = CountOriginalVictoryCargoRows(1);
  if (above > 0) {
    g_victoryCargoScrollIndex = FindShippingVictoryCargoRow(scroll - 1, -1, Single() ? 1 : 0, Selected(), scroll);
    RefreshOriginalVictoryCargoRows();
    if (above == 1) Shown(Control(kVictoryCargoUpArrow), false);
  }
  Shown(Control(kVictoryCargoDownArrow), true);
}

void ScrollDown() {
  int32_t scroll = g_victoryCargoScrollIndex;
  if (scroll > g_victoryCargoVisibleRowCount - kVictoryCargoVisibleSlots) return;
  int32_t below = CountOriginalVictoryCargoRows(0);
  if (below > kVictoryCargoVisibleSlots) {
    g_victoryCargoScrollIndex = FindShippingVictoryCargoRow(scroll + 1, 1, Single() ? 1 : 0, Selected(), scroll);
    RefreshOriginalVictoryCargoRows();
    if (below == kVictoryCargoVisibleSlots + 1) Shown(Control(kVictoryCargoDownArrow), false);
  }
  Shown(Control(kVictoryCargoUpArrow), true);
}

// The row a shown line stands for: the one its slider's thumb was bound to.
OriginalVictoryCargoRow* LineRow(int32_t line, int32_t* index) {
  OriginalControlNode* slider = Control(kVictoryCargoFirstSlot + line * kVictoryCargoSlotStep + kSlider);
  if (slider == nullptr || slider->childCount < 2 || slider->firstChild == nullptr) return nullptr;
  OriginalControlNode* thumb = slider->firstChild->next;
  if (thumb == nullptr || thumb->value >= static_cast<uint32_t>(RowCount())) return nullptr;
  *index = static_cast<int32_t>(thumb->value);
  return &g_victoryCargoRows[thumb->value];
}

// Moves up to amount between aboard and taken over the ships in list order
// (toTaken: aboard to taken); what was moved.
float Spread(OriginalVictoryCargoRow& row, float amount, bool toTaken) {
  float moved = 0.0f;
  for (int32_t j = 0; j < ListedCount() && amount > 0.0f; ++j) {
    float& from = toTaken ? row.aboard[j] : row.taken[j];
    float& to = toTaken ? row.taken[j] : row.aboard[j];
    if (from <= 0.0f) continue;
    float x = std::min(amount, from);
    from -= x, to += x, amount -= x, moved += x;
  }
  return moved;
}

bool SelectedListed() { return Selected() < ListedCount(); }

void GiveBack(OriginalVictoryCargoRow& row) {
  if (Single()) {
    if (!SelectedListed()) return;
    float& taken = row.taken[Selected()];
    if (taken <= 0.0f) return;
    float x = std::min(1.0f, taken);
    taken -= x, row.aboard[Selected()] += x, row.takenTotal -= x;
  } else if (row.takenTotal != 0.0f) {
    row.takenTotal -= Spread(row, std::min(1.0f, row.takenTotal), false);
  }
}

void Slide(OriginalVictoryCargoRow& row, uint32_t value) {
  auto v = static_cast<float>(value);
  if (Single()) {
    if (!SelectedListed()) return;
    float& taken = row.taken[Selected()];
    float& aboard = row.aboard[Selected()];
    row.takenTotal -= taken;
    float s = aboard + taken;
    taken = std::min(s, v);
    aboard = s - taken;
    row.takenTotal += taken;
    return;
  }
  float t = std::min(v, row.total);
  if (t > row.takenTotal)
    row.takenTotal += Spread(row, t - row.takenTotal, true);
  else if (t < row.takenTotal)
    row.takenTotal -= Spread(row, row.takenTotal - t, false);
}

bool Fits(double weight, double amount) {
  return weight * amount + g_victoryCargoWeightUsed <= g_victoryCargoWeightCapacity;
}

void Take(OriginalVictoryCargoRow& row, int32_t index) {
  double weight = GetOriginalVictoryCargoUnitWeight(index);
  if (Single()) {
    if (!SelectedListed()) return;
    float& aboard = row.aboard[Selected()];
    if (aboard < 0.0f) return;
    float x = aboard >= 1.0f ? 1.0f : aboard;
    if (!Fits(weight, x)) return;
    aboard -= x, row.taken[Selected()] += x, row.takenTotal += x;
  } else if (row.takenTotal < row.total) {
    float x = std::min(1.0f, row.total - row.takenTotal);
    if (!Fits(weight, x)) return;
    row.takenTotal += Spread(row, x, true);
  }
}

void PressLine(int32_t id) {
  int32_t offset = id - kVictoryCargoFirstSlot;
  if (offset < 0 || offset >= kVictoryCargoVisibleSlots * kVictoryCargoSlotStep) return;
  int32_t line = offset / kVictoryCargoSlotStep, part = offset % kVictoryCargoSlotStep;
  if (part != kGiveBack && part != kSlider && part != kTake) return;
  if (!ShipSelected()) return;
  int32_t index = 0;
  OriginalVictoryCargoRow* row = LineRow(line, &index);
  if (row == nullptr) return;
  if (part == kGiveBack) GiveBack(*row);
  if (part == kTake) Take(*row, index);
  if (part == kSlider) {
    Slide(*row, Control(id)->value);
    UpdateOriginalVictoryCargoCapacity();
  }
  RedrawRows();
}

void Press(int32_t id) {
  switch (id) {
    case kSingle: return ChooseView(true);
    case kAll: return ChooseView(false);
    case kVictoryCargoUpArrow: return ScrollUp();
    case kVictoryCargoDownArrow: return ScrollDown();
    default: return PressLine(id);
  }
}

void Browse(int32_t step) {
  int32_t index = Selected() + step;
  if (index >= 0 && index < ListedCount()) g_victorySelectedShipIndex = static_cast<int8_t>(index);
  BrowseButtons();
  ShowShipName();
  FirstRowFor(Selected(), Single());
}

void AfterAction() {
  RefreshOriginalVictoryShipSelection();
  RedrawRows();
}

void Release(int32_t id) {
  switch (id) {
    case kPrevious: return Browse(-1);
    case kNext: return Browse(1);
    case kTurnLeft: g_shipPreviewRotation = static_cast<uint8_t>(g_shipPreviewRotation + kQuarterTurn); return;
    case kTurnRight: g_shipPreviewRotation = static_cast<uint8_t>(g_shipPreviewRotation - kQuarterTurn); return;
    case kSecure: {
      bool single = Single();
      if (SecureOriginalVictoryShipsByView() || single) AfterAction();
      return;
    }
    case kKill:
      if (ActOnOriginalVictoryCrews(0, 0)) AfterAction();
      return;
    case kSink:
      if (!ActOnOriginalVictoryCrews(1, 0)) return;
      RefreshOriginalVictoryShipSelection();
      UpdateOriginalVictoryCargoCapacity();
      RedrawRows();
      return;
    default: {
      int32_t offset = id - kVictoryCargoFirstSlot;
      if (offset >= 0 && offset < kVictoryCargoVisibleSlots * kVictoryCargoSlotStep &&
          offset % kVictoryCargoSlotStep == kGiveBack)
        RefreshOriginalVictoryCargoRows();
      return;
    }
  }
}

}  // namespace

void HandleOriginalVictorySeaPillage(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated: return Open();
    case kUiEventCloseBox:
      SidebarRange(kFirstShipControl, kLastShipControl, false);
      SidebarRange(kFirstTownTab, kLastTownTab, true);
      CloseOriginalControlRoot(event->root);
      return;
    case kUiEventPressed:
      if (event->control != nullptr) Press(event->control->id);
      return;
    case kUiEventReleased:
      if (event->control != nullptr) Release(event->control->id);
      return;
    default: return;
  }
}
