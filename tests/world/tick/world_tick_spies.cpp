#include "world_tick_spies.h"

#include <algorithm>

#include "ships/ship_tick_links.h"
#include "ships/ship_update.h"
#include "world/image_vars.h"
#include "screens/aftermath/endgame_view.h"
#include "world/wind.h"
#include "world/world_tick_links.h"

TickSpies& Spies() {
  static TickSpies spies;
  return spies;
}
void ResetSpies() { Spies() = TickSpies{}; }
size_t SpyCount(const std::string& name) {
  return static_cast<size_t>(std::count(Spies().calls.begin(), Spies().calls.end(), name));
}

namespace {
void Note(const char* name) { Spies().calls.emplace_back(name); }
}  // namespace

void AdvanceOriginalWindGrid() { Note("wind"); }
uint32_t* SelectOriginalWindBank(uint8_t month) {
  Note("windBank");
  Spies().windBank[0] = month;
  return Spies().windBank;
}
int UpdateOriginalFleetFoodSupplyTick() { return Note("food"), 1; }
int UpdateOriginalFleetFreshWaterSupplyTick() { return Note("fruit"), 1; }
int UpdateOriginalFleetProvisionReserves() { return Note("livestock"), 1; }
int UpdateOriginalFleetRumSupply() { return Note("rum"), 1; }
void ApplyOriginalFleetStarvationConsequences() { Note("want"); }
void UpdateOriginalFleetMarkerGroupAllotment() { Note("harbourCharges"); }
void StartOriginalTownTrialSequence() { Note("arrestRoll"); }
void InvokeOriginalBoundedIndexHandler(uint32_t) { Note("reinforcements"); }
void SyncOriginalTownTempRecordFile() { Note("damageFiles"); }
int InitializeOriginalEconomyRelationTable(const char*, int32_t year) {
  Note("relations");
  Spies().relationYears.push_back(year);
  Spies().cashAtRelations.push_back(og_alias_g_playerCashOnHand);
  return 1;
}
uint32_t RollOriginalExtendedUnitStatOutcome(uint8_t, uint8_t) { return Spies().cannons; }
uint32_t RollOriginalUnitAttributeTierPrimary(OriginalShip*) { return Spies().sailors; }
uint32_t RollOriginalUnitStatCategoryOutcome(uint8_t, uint8_t) { return Spies().gunnersPerCannon; }
uint32_t RollOriginalUnitAttributeTierSecondary(OriginalShip*) { return Spies().marines; }
void UpdateOriginalUnitCargoCapacityRates(OriginalShip*) { Note("shot"); }
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t, uint8_t fleetType) {
  Spies().spawnedFleetTypes.push_back(fleetType);
  return nullptr;
}
void UpdateOriginalShipPortRelationStatus(OriginalShip*) { Note("relationStatus"); }
OriginalShip* SpawnOriginalArrivingShip(uint32_t) { return Note("arrivingShip"), Spies().arrivingShip; }
void RefreshOriginalShipField47c(OriginalShip*) { Note("field47c"); }
void ResetOriginalShipMarkerVisualConditions(OriginalShip*) { Note("masts"); }
void ResetOriginalShipSideVisualConditions(OriginalShip*) { Note("sides"); }
// Ship creation samples the wind and names the ship's update, and the
// player's last ship leaving ends the game: none is watched here.
void SampleOriginalWindAtWorld(int32_t, int32_t, uint8_t* heading, uint8_t* strength) { *heading = *strength = 0; }
void InitializeOriginalEndgameView(void*) {}
int UpdateOriginalShipVisualState(OriginalEntity*) { return 1; }
