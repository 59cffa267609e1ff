#include "world/fleet_gold.h"

#include "entity/entity.h"
#include "runtime/math_entries.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

uint32_t& DockGold() { return og_pack_g_dockBattleRecord.record.gold; }

template <typename Visit>
void ForEachFleetShip(OriginalShip* flagship, Visit visit) {
  uint32_t size = OriginalFleetSizeOf(flagship);
  OriginalShip* ship = flagship;
  for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = static_cast<OriginalShip*>(ship->fleetNext))
    if (!visit(ship)) return;
}

// Truncated toward zero, as gold becomes whole pesos.
uint32_t WholePesos(double amount) { return static_cast<uint32_t>(OriginalFtolFromX87(amount)); }

}  // namespace

uint32_t SumOriginalFleetField53c() {
  uint32_t sum = DockGold();
  if (OriginalShip* flagship = OriginalPrimaryShip())
    ForEachFleetShip(flagship, [&](OriginalShip* ship) { return sum += ship->shipGold, true; });
  return sum;
}

void ComputeOriginalFleetPlunderTotal() {
  if (OriginalPrimaryShip() == nullptr) return;
  og_alias_g_playerCashOnHand = SumOriginalFleetField53c();
}

void ResetOriginalFleetPlunderTotals() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  DockGold() = 0;
  ForEachFleetShip(flagship, [](OriginalShip* ship) { return ship->shipGold = 0, true; });
}

void DepositOriginalPlunderToFlagship(float amount) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  uint32_t pesos = WholePesos(amount);
  if (flagship->shipGold < DockGold())
    DockGold() += pesos;
  else
    flagship->shipGold += pesos;
  ComputeOriginalFleetPlunderTotal();
}

// The dock pays a remainder only whole; what nobody covers is dropped.
void DistributeOriginalPlunderAcrossFleet(float amount) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  double due = amount;
  ForEachFleetShip(flagship, [&](OriginalShip* ship) {
    if (due == 0.0) return false;
    if (DockGold() >= due) return DockGold() = WholePesos(DockGold() - due), false;
    if (ship->shipGold >= due) return ship->shipGold = WholePesos(ship->shipGold - due), false;
    if (ship->shipGold != 0) due -= ship->shipGold, ship->shipGold = 0;
    return true;
  });
  ComputeOriginalFleetPlunderTotal();
}
