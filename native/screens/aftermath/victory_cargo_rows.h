// The victory screen's cargo rows: one row a kind of goods, crew or arms
// that the listed beaten ships carry, six shown at a time on the sea-pillage
// panel with sliders limited by the fleet's free hold weight, and the final
// move of what was marked into the visit's post-battle record.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr int32_t kVictoryCargoRowSlots = 21;
constexpr int32_t kVictoryCargoVisibleSlots = 6;
// Row kinds past the 14 commodities (12 is the jewels, never a row).
constexpr int32_t kVictoryCargoJewels = 12;
constexpr int32_t kVictoryCargoPesos = 14;
constexpr int32_t kVictoryCargoSailors = 15;
constexpr int32_t kVictoryCargoMarines = 16;
constexpr int32_t kVictoryCargoGunners = 17;
constexpr int32_t kVictoryCargoCannons = 18;
constexpr int32_t kVictoryCargoMuskets = 19;
constexpr int32_t kVictoryCargoPistols = 20;
constexpr int32_t kVictoryCargoGrenades = 21;
constexpr int32_t kVictoryCargoShot = 22;
// Sea-pillage controls: the first slot's base id (slots 10 apart), the
// scroll arrows and the weight gauge with its full height.
constexpr int32_t kVictoryCargoFirstSlot = 100;
constexpr int32_t kVictoryCargoSlotStep = 10;
constexpr int32_t kVictoryCargoUpArrow = 58;
constexpr int32_t kVictoryCargoDownArrow = 59;
constexpr int32_t kVictoryCargoGauge = 99;
constexpr int32_t kVictoryCargoGaugeHeight = 87;
// The victory sprites' entry of the rows' icons.
constexpr uint16_t kVictoryCargoIconEntry = 13;

void BuildOriginalVictoryCargoRows();
double GetOriginalVictoryCargoUnitWeight(int32_t row);
void UpdateOriginalVictoryCargoCapacity();
void RefreshOriginalVictoryCargoRows();
void RefreshOriginalVictoryCargoRowLabels(OriginalControlNode* slider);
int32_t CountOriginalVictoryCargoRows(int above);
void RefreshOriginalVictoryCargoScrollButtons();
void RefreshOriginalVictoryCargoGauge();
// The first row from start on, up (direction < 0) or down, with something
// to show (per ship: on that ship); fallback when none (0 when it is not a
// row).
int32_t FindShippingVictoryCargoRow(int32_t start, int32_t direction, int perShip, int32_t ship, int32_t fallback);
void ApplyOriginalVictoryCargoSelection();

// The rows show the selected ship's amounts: SINGLE chosen, or one ship.
bool OriginalVictoryCargoSingleView();
