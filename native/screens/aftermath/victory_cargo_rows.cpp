#include "screens/aftermath/victory_cargo_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/control.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_view.h"
#include "shell/panel_controls.h"
#include "ships/fleet_supplies.h"
#include "ships/ship_stores.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

float g_victoryCargoGaugeScale = 87.0f;

namespace {

// Shot is stored in 2,048ths of a unit; unit costs are 2,048ths of a ton.
constexpr double kStoredUnits = 2048.0;
constexpr uint32_t kSlotControls = 7;

const char* const kCommodityLabels[] = {"Food",   "Rum",  "Sugar",  "Tobacco", "Cocoa", "Fruit",  "Livestock",
                                        "Cotton", "Salt", "Spices", "Timber",  "Hides", "Jewels", "Luxuries"};
constexpr int32_t kCommodities = 14;

// The crew and arms rows in build order: kind, icon frame, label.
struct CrewRow {
  int32_t kind;
  uint16_t icon;
  const char* label;
};
constexpr CrewRow kCrewRows[] = {
    {kVictoryCargoMarines, 15, "Marines"},  {kVictoryCargoSailors, 16, "Sailors"},
    {kVictoryCargoGunners, 17, "Gunners"},  {kVictoryCargoCannons, 18, "Cannons"},
    {kVictoryCargoMuskets, 19, "Muskets"},  {kVictoryCargoPistols, 20, "Pistols"},
    {kVictoryCargoGrenades, 21, "Grenades"}, {kVictoryCargoShot, 22, "Ammunition"},
};

OriginalVictoryCargoRow& Row(int32_t i) { return g_victoryCargoRows[i]; }

int32_t RowCount() { return std::clamp(g_victoryCargoRowCount, 0, kVictoryCargoRowSlots); }

int32_t Selected() { return g_victorySelectedShipIndex; }

bool ShipSlot(int32_t j) { return j >= 0 && j < kVictoryListedShips; }

bool Goods(int32_t kind) { return kind >= 0 && kind < kCommodities && kind != kVictoryCargoJewels; }

// One decimal for goods and shot, whole numbers for crew and arms.
bool Decimal(int32_t kind) { return Goods(kind) || kind == kVictoryCargoShot; }

double Amount(const OriginalShip* ship, int32_t kind) {
  if (kind >= 0 && kind < kCommodities) return ship->cargoAmounts[kind];
  switch (kind) {
    case kVictoryCargoSailors: return ship->sailorCount;
    case kVictoryCargoMarines: return ship->marineCount;
    case kVictoryCargoGunners: return ship->gunnerCount;
    case kVictoryCargoCannons: return ship->cannonCount;
    case kVictoryCargoMuskets: return ship->smallArmsA;
    case kVictoryCargoPistols: return ship->smallArmsB;
    case kVictoryCargoGrenades: return ship->smallArmsC;
    case kVictoryCargoShot: return ship->shotUnits / kStoredUnits;
    default: return 0.0;
  }
}

// 1 when the row stayed: the listed ships carry some of the kind.
int BuildRow(OriginalVictoryCargoRow& row, int32_t kind, uint16_t icon, const char* label) {
  double sum = 0.0;
  for (int32_t j = 0; j < g_victoryShipCount && ShipSlot(j); ++j) {
    const OriginalShip* ship = g_visitSecuredShips[j];
    double amount = ship != nullptr ? Amount(ship, kind) : 0.0;
    row.aboard[j] = static_cast<float>(amount);
    row.taken[j] = 0.0f;
    sum += row.aboard[j];
  }
  if (sum == 0.0) return 0;
  double fleet = 0.0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) { fleet += Amount(ship, kind); });
  OriginalSnprintf(row.label, sizeof row.label, "%s", label);
  row.total = static_cast<float>(sum);
  row.takenTotal = 0.0f;
  row.fleetAmount = static_cast<float>(fleet);
  row.kind = kind;
  row.icon = OriginalBundleFramePayload(g_victorySprites, kVictoryCargoIconEntry, icon);
  return 1;
}

bool WorthShowing(int32_t i, bool single, int32_t ship) {
  const OriginalVictoryCargoRow& row = Row(i);
  if (!single) return row.total != 0.0f;
  return ShipSlot(ship) && (row.aboard[ship] != 0.0f || row.taken[ship] != 0.0f);
}

int32_t Ceil(double x) { return OriginalFtolFromX87(std::ceil(x)); }

int16_t Limit(int32_t x) {
  return static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX));
}

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_victorySeaPillageRoot, id); }

void ShowSlot(int32_t slot, bool shown) {
  int32_t base = kVictoryCargoFirstSlot + slot * kVictoryCargoSlotStep;
  for (uint32_t k = 0; k < kSlotControls; ++k) {
    OriginalControlNode* control = Control(base + static_cast<int32_t>(k));
    if (control == nullptr) continue;
    if (shown)
      ShowOriginalControl(control);
    else
      HideOriginalControl(control);
  }
}

void HideSlotsFrom(int32_t slot) {
  for (; slot < kVictoryCargoVisibleSlots; ++slot) ShowSlot(slot, false);
}

OriginalControlNode* Thumb(OriginalControlNode* slider) {
  if (slider->childCount < 2 || slider->firstChild == nullptr) return nullptr;
  return slider->firstChild->next;
}

void SetRange(OriginalControlNode* slider, int32_t i) {
  const OriginalVictoryCargoRow& row = Row(i);
  int32_t positions, value;
  if (OriginalVictoryCargoSingleView() && ShipSlot(Selected())) {
    positions = Ceil(double{row.aboard[Selected()]} + row.taken[Selected()]) + 1;
    value = Ceil(row.taken[Selected()]);
  } else {
    positions = Ceil(row.total) + 1;
    value = Ceil(row.takenTotal);
  }
  double weight = GetOriginalVictoryCargoUnitWeight(i);
  double free = double{g_victoryCargoWeightCapacity} - g_victoryCargoWeightUsed;
  double upper = weight != 0.0 ? value + free / weight : positions;
  SetOriginalSliderRange(slider, static_cast<uint32_t>(positions), static_cast<uint32_t>(value), 0,
                         Limit(OriginalFtolFromX87(upper)));
}

void FillSlot(OriginalControlNode* slider, int32_t slot, int32_t i) {
  if (Thumb(slider) == nullptr) BuildOriginalSliderChildren(slider);
  if (OriginalControlNode* thumb = Thumb(slider)) {
    SetControlVisualKindAllStates(thumb, kVisualSpriteFrame);
    SetControlVisualPayloadAllStates(thumb, Row(i).icon);
    thumb->value = static_cast<uint32_t>(i);
  }
  SetRange(slider, i);
  int32_t base = kVictoryCargoFirstSlot + slot * kVictoryCargoSlotStep;
  SetOriginalControlText(Control(base), Row(i).label, 0);
  SetOriginalControlText(Control(base + 6), Row(i).label, 0);
  RefreshOriginalVictoryCargoRowLabels(slider);
  ShowSlot(slot, true);
}

void ShowLabel(int32_t id, bool decimal, double value) {
  char text[32];
  if (decimal)
    OriginalSnprintf(text, sizeof text, "%.1f", value != 0.0 ? value + 0.05 : value);
  else
    OriginalSnprintf(text, sizeof text, "%d", OriginalFtolFromX87(value));
  SetOriginalControlText(Control(id), text, 0);
}

int32_t Trunc(double x) { return OriginalFtolFromX87(x); }

uint32_t Whole(float t) { return static_cast<uint32_t>(std::max(0, OriginalFtolFromX87(t))); }

// Moves T (t for goods) of the kind off the beaten ship into the record.
void TakeMarked(OriginalShip* ship, int32_t kind, float t, OriginalPostBattleRecord& record) {
  if (t == 0.0f) return;
  uint32_t whole = Whole(t);
  if (Goods(kind)) {
    ConsumeOriginalShipCargoSlotAmount(ship, static_cast<uint8_t>(kind), t);
    record.goods[kind] += t;
    return;
  }
  switch (kind) {
    case kVictoryCargoPesos:
      ship->shipGold -= std::min(whole, ship->shipGold);
      record.gold += whole;
      return;
    case kVictoryCargoSailors:
      ApplyOriginalShipField498Loss(ship, whole);
      record.sailors += static_cast<int32_t>(whole);
      UpdateOriginalFleetMoraleFromSupplies(whole, 0);
      return;
    case kVictoryCargoMarines:
      ApplyOriginalShipField4a0Loss(ship, whole);
      record.marines += static_cast<int32_t>(whole);
      UpdateOriginalFleetMoraleFromSupplies(whole, 0);
      return;
    case kVictoryCargoGunners:
      ApplyOriginalShipField49cLoss(ship, whole);
      record.gunners += static_cast<int32_t>(whole);
      UpdateOriginalFleetMoraleFromSupplies(whole, 0);
      return;
    case kVictoryCargoCannons:
      RemoveOriginalShipQuantity4dc(ship, whole);
      record.cannons += static_cast<int32_t>(whole);
      return;
    case kVictoryCargoMuskets:
      ConsumeOriginalCargoUnitsTypeA(ship, whole);
      record.muskets += static_cast<int32_t>(whole);
      return;
    case kVictoryCargoPistols:
      ConsumeOriginalCargoUnitsTypeB(ship, whole);
      record.pistols += static_cast<int32_t>(whole);
      return;
    case kVictoryCargoGrenades:
      ConsumeOriginalCargoUnitsTypeC(ship, whole);
      record.grenades += static_cast<int32_t>(whole);
      return;
    case kVictoryCargoShot: {
      uint32_t units = Whole(static_cast<float>(t * kStoredUnits));
      ConsumeOriginalShipAmmunition(ship, units);
      record.shot += static_cast<float>(units);
      return;
    }
    default: return;
  }
}

}  // namespace

bool OriginalVictoryCargoSingleView() { return (g_victorySingleShipFlag & 1) != 0 || g_victoryShipCount == 1; }

void BuildOriginalVictoryCargoRows() {
  int32_t count = 0;
  if (g_victoryShipCount > 0) {
    for (int32_t c = 0; c < kCommodities; ++c)
      if (c != kVictoryCargoJewels)
        count += BuildRow(Row(count), c, static_cast<uint16_t>(c), kCommodityLabels[c]);
    for (const CrewRow& crew : kCrewRows) count += BuildRow(Row(count), crew.kind, crew.icon, crew.label);
  }
  g_victoryCargoRowCount = count;
  g_victoryCargoScrollIndex = 0;
  RefreshOriginalVictoryCargoScrollButtons();
  RefreshOriginalVictoryCargoRows();
  RefreshOriginalVictoryCargoGauge();
}

double GetOriginalVictoryCargoUnitWeight(int32_t row) {
  // Mended: a row index from a control is checked before the row is read.
  if (row < 0 || row >= kVictoryCargoRowSlots) return 0.0;
  int32_t kind = Row(row).kind;
  if (kind >= 0 && kind < kCommodities) return kind == kVictoryCargoJewels ? 0.0 : 1.0;
  switch (kind) {
    case kVictoryCargoSailors:
    case kVictoryCargoMarines:
    case kVictoryCargoGunners: return og_alias_g_crewUnitCostScalar / kStoredUnits;
    case kVictoryCargoCannons: return og_alias_g_shipGunUnitCost / kStoredUnits;
    case kVictoryCargoMuskets: return og_alias_g_marineGearUnitCost / kStoredUnits;
    case kVictoryCargoPistols: return og_alias_g_cargoField48cUnitCost / kStoredUnits;
    case kVictoryCargoGrenades: return og_alias_g_cargoField490UnitCost / kStoredUnits;
    case kVictoryCargoShot: return 1.0;
    default: return 0.0;
  }
}

void UpdateOriginalVictoryCargoCapacity() {
  double capacity = 0.0, used = 0.0;
  // A type outside the tuning table holds nothing.
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    capacity += OriginalShipClassCapacityBase(ship->shipType);
    used += ship->loadTotal / kStoredUnits;
  });
  for (int32_t i = 0; i < RowCount(); ++i) {
    int32_t kind = Row(i).kind;
    if (kind == kVictoryCargoJewels || kind == kVictoryCargoPesos) continue;
    used += GetOriginalVictoryCargoUnitWeight(i) * Row(i).takenTotal;
  }
  g_victoryCargoWeightCapacity = static_cast<float>(capacity);
  g_victoryCargoWeightUsed = static_cast<float>(used);
  g_victoryCargoWeightAvailable = static_cast<float>(std::max(0.0, capacity - used));
}

void RefreshOriginalVictoryCargoRows() {
  UpdateOriginalVictoryCargoCapacity();
  if (Selected() == -1) {
    HideSlotsFrom(0);
    return;
  }
  bool single = OriginalVictoryCargoSingleView();
  int32_t count = RowCount();
  int32_t i = std::max(0, g_victoryCargoScrollIndex);
  for (int32_t slot = 0; slot < kVictoryCargoVisibleSlots; ++slot, ++i) {
    if (i >= count) return HideSlotsFrom(slot);
    OriginalControlNode* slider = Control(kVictoryCargoFirstSlot + slot * kVictoryCargoSlotStep + 3);
    if (slider == nullptr) continue;
    while (single && i < count && !WorthShowing(i, true, Selected())) ++i;
    if (i >= count) return HideSlotsFrom(slot);
    FillSlot(slider, slot, i);
  }
}

void RefreshOriginalVictoryCargoRowLabels(OriginalControlNode* slider) {
  if (slider == nullptr) return;
  OriginalControlNode* thumb = Thumb(slider);
  if (thumb == nullptr || thumb->value >= static_cast<uint32_t>(RowCount())) return;
  const OriginalVictoryCargoRow& row = Row(static_cast<int32_t>(thumb->value));
  bool single = OriginalVictoryCargoSingleView() && ShipSlot(Selected());
  bool decimal = Decimal(row.kind);
  double left, right;
  if (decimal) {
    left = single ? row.aboard[Selected()] : double{row.total} - row.takenTotal;
    right = double{row.fleetAmount} + row.takenTotal;
  } else {
    left = single ? Trunc(row.aboard[Selected()]) : Trunc(row.total) - Trunc(row.takenTotal);
    right = Trunc(row.fleetAmount) + Trunc(row.takenTotal);
  }
  ShowLabel(slider->id - 2, decimal, left);
  ShowLabel(slider->id + 2, decimal, right);
}

int32_t CountOriginalVictoryCargoRows(int above) {
  bool single = OriginalVictoryCargoSingleView();
  int32_t count = RowCount(), scroll = g_victoryCargoScrollIndex, shown = 0;
  int32_t first = above ? 0 : std::max(0, scroll), last = above ? std::min(scroll, count) : count;
  for (int32_t i = first; i < last; ++i) shown += WorthShowing(i, single, Selected()) ? 1 : 0;
  return shown;
}

void RefreshOriginalVictoryCargoScrollButtons() {
  bool single = OriginalVictoryCargoSingleView();
  int32_t shown = 0;
  for (int32_t i = 0; i < RowCount(); ++i)
    shown += WorthShowing(i, single, Selected()) || (!single && Row(i).takenTotal != 0.0f) ? 1 : 0;
  g_victoryCargoVisibleRowCount = shown;
  OriginalControlNode* up = Control(kVictoryCargoUpArrow);
  OriginalControlNode* down = Control(kVictoryCargoDownArrow);
  if (up != nullptr) HideOriginalControl(up);
  if (down != nullptr) HideOriginalControl(down);
  if (shown <= kVictoryCargoVisibleSlots) return;
  if (up != nullptr && CountOriginalVictoryCargoRows(1) > 0) ShowOriginalControl(up);
  if (down != nullptr && CountOriginalVictoryCargoRows(0) > kVictoryCargoVisibleSlots) ShowOriginalControl(down);
}

void RefreshOriginalVictoryCargoGauge() {
  OriginalControlNode* gauge = Control(kVictoryCargoGauge);
  if (gauge == nullptr) return;
  double capacity = g_victoryCargoWeightCapacity;
  // Mended: a fleet without hold capacity (an unknown type, a tuning value
  // of 0) draws the bar full instead of dividing by zero.
  int32_t height = capacity > 0.0 ? Trunc(g_victoryCargoWeightUsed * double{g_victoryCargoGaugeScale} / capacity)
                                  : kVictoryCargoGaugeHeight;
  gauge->top = gauge->bottom - height;
  if (gauge->top < 0) gauge->top = gauge->bottom - kVictoryCargoGaugeHeight;
}

int32_t FindShippingVictoryCargoRow(int32_t start, int32_t direction, int perShip, int32_t ship, int32_t fallback) {
  int32_t count = RowCount();
  if (count == 0) return 0;
  if (fallback >= count) fallback = 0;
  if (start >= count || (perShip && !ShipSlot(ship))) return fallback;
  for (int32_t i = start; i >= 0 && i < count; i += direction < 0 ? -1 : 1)
    if (WorthShowing(i, perShip != 0, ship)) return i;
  return fallback;
}

void ApplyOriginalVictoryCargoSelection() {
  OriginalPostBattleRecord& record = og_pack_g_visitPostBattleRecord;
  for (int32_t i = 0; i < RowCount(); ++i) {
    int32_t kind = Row(i).kind;
    for (int32_t j = 0; j < g_victoryShipCount && ShipSlot(j); ++j)
      if (OriginalShip* ship = g_visitSecuredShips[j]) TakeMarked(ship, kind, Row(i).taken[j], record);
  }
}
