// The sailor and marine rolls: three formulas over the ship type's crew
// bounds, each drawing one more number when it is chosen.
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"

namespace {

// Mended: a bound of 0 taken as a divisor gives a term of 0.
int32_t DrawBelow(uint32_t divisor) {
  uint32_t r = static_cast<uint32_t>(OriginalRand());
  return divisor == 0 ? 0 : static_cast<int32_t>(r % divisor);
}

// The three formulas: base + rand % spread, high + rand % base - spread,
// top + rand % high - base.
struct CrewBounds {
  int32_t base, high, top, spread;
};
int32_t FormulaX(const CrewBounds& b) { return b.base + DrawBelow(static_cast<uint32_t>(b.spread)); }
int32_t FormulaY(const CrewBounds& b) { return b.high + DrawBelow(static_cast<uint32_t>(b.base)) - b.spread; }
int32_t FormulaZ(const CrewBounds& b) { return b.top + DrawBelow(static_cast<uint32_t>(b.high)) - b.base; }

const uint16_t* SailorRow(uint8_t kind) {
  switch (kind) {
    case kRollCargo: return g_cargoSailorRollCutoffs;
    case kRollMerchant: return g_merchantSailorRollCutoffs;
    case kRollWarship: return g_warshipSailorTable;
    case kRollGuard:
    case kRollArriving: return g_guardSailorCounts;
    default: return nullptr;
  }
}

}  // namespace

uint32_t RollOriginalUnitAttributeTierPrimary(OriginalShip* ship) {
  uint32_t r = static_cast<uint32_t>(OriginalRand()) % 100;
  if (ship == nullptr || ship->shipType >= kNpcShipTypes) return 0;
  const uint16_t* table = SailorRow(ship->shipTier);
  if (table == nullptr) return 0;
  uint32_t t = ship->shipType, c = table[t * 2 + 1];
  CrewBounds b = {g_minSailorsByShipClass[t], g_sailorHighTierCaps[t], g_shipField498TopCaps[t],
                  g_sailorRollSpreadByClass[t]};
  int32_t result;
  switch (ship->shipTier) {
    case kRollCargo: result = r > c ? FormulaX(b) : FormulaY(b); break;
    case kRollMerchant: result = r <= c ? FormulaX(b) : FormulaY(b); break;
    case kRollWarship: result = r <= c ? FormulaY(b) : FormulaZ(b); break;
    default: result = r > c ? b.top : b.high; break;
  }
  return static_cast<uint8_t>(result);
}

uint32_t RollOriginalUnitAttributeTierSecondary(OriginalShip* ship) {
  uint32_t r = static_cast<uint32_t>(OriginalRand()) % 100;
  if (ship == nullptr || ship->shipType >= kNpcShipTypes) return 0;
  uint32_t t = ship->shipType;
  CrewBounds b = {g_shipMarineTargets[t], g_marineHighTierCaps[t], g_shipField4a0HardCaps[t],
                  g_marineRollSpreadByClass[t]};
  const uint16_t* row;
  int32_t result;
  switch (ship->shipTier) {
    case kRollCargo:
      row = g_cargoMarineCounts + t * 3;
      result = r <= row[2] ? FormulaY(b) : r <= row[0] ? 0 : FormulaX(b);
      break;
    case kRollMerchant:
      row = g_merchantMarineCounts + t * 2;
      result = r <= row[0] ? FormulaY(b) : FormulaX(b);
      break;
    case kRollWarship:
      row = g_warshipMarineTable + t * 2;
      result = r <= row[1] ? FormulaY(b) : FormulaZ(b);
      break;
    case kRollGuard:
    case kRollArriving:
      row = g_guardMarineCounts + t * 2;
      result = r > row[1] ? b.top : b.high;
      break;
    default: return 0;
  }
  return static_cast<uint8_t>(result);
}
