#include "world_tick_spies.h"

#include <algorithm>

#include "ships/ship_rearm.h"
#include "world/game_clock.h"
#include "world/image_vars.h"

TickSpies& Spies() {
  static TickSpies spies;
  return spies;
}
size_t SpyCount(const std::string& name) {
  return static_cast<size_t>(std::count(Spies().calls.begin(), Spies().calls.end(), name));
}

namespace {

void Note(const char* name) { Spies().calls.emplace_back(name); }

void SpyWind() { Note("wind"); }
uint32_t* SpyWindBank(uint8_t month) {
  Note("windBank");
  Spies().windBank[0] = month;
  return Spies().windBank;
}
int SpyFood() { return Note("food"), 1; }
int SpyFreshWater() { return Note("fruit"), 1; }
int SpyProvisions() { return Note("livestock"), 1; }
int SpyRum() { return Note("rum"), 1; }
void SpyWant() { Note("want"); }
void SpyHarbourCharges() { Note("harbourCharges"); }
void SpyArrestRoll() { Note("arrestRoll"); }
void SpyReinforcements(uint32_t) { Note("reinforcements"); }
void SpyDamageFiles() { Note("damageFiles"); }
int32_t SpyRelations(const char*, int32_t year) {
  Note("relations");
  Spies().relationYears.push_back(year);
  Spies().cashAtRelations.push_back(og_alias_g_playerCashOnHand);
  return 1;
}
OriginalShip* SpyTownFleet(uint32_t, uint8_t fleetType) {
  Spies().spawnedFleetTypes.push_back(fleetType);
  return nullptr;
}
void SpyRelationStatus(OriginalShip*) { Note("relationStatus"); }
OriginalShip* SpyArrivingShip(uint32_t) { return Note("arrivingShip"), Spies().arrivingShip; }
void SpyField47c(OriginalShip*) { Note("field47c"); }

// The re-arming's rolls answer what a test sets; its refits are noted.
uint32_t SpyCannons(uint8_t, uint8_t) { return Spies().cannons; }
uint32_t SpySailors(OriginalShip*) { return Spies().sailors; }
uint32_t SpyGunnersPerCannon(uint8_t, uint8_t) { return Spies().gunnersPerCannon; }
uint32_t SpyMarines(OriginalShip*) { return Spies().marines; }
void SpyShot(OriginalShip*) { Note("shot"); }
void SpyMasts(OriginalShip*) { Note("masts"); }
void SpySides(OriginalShip*) { Note("sides"); }
constexpr RearmSteps kRearmSpies = {SpyCannons, SpySailors, SpyGunnersPerCannon, SpyMarines, SpyShot,
                                    SpyMasts,   SpySides};

}  // namespace

void ResetSpies() {
  Spies() = TickSpies{};
  SetWorldStepServices({SpyWind, SpyWindBank, SpyFood, SpyFreshWater, SpyProvisions, SpyRum, SpyWant, SpyHarbourCharges,
                        SpyArrestRoll, SpyRelationStatus, SpyField47c, SpyDamageFiles, RearmOriginalTownStationedShip,
                        SpyRelations, SpyReinforcements, SpyArrivingShip, SpyTownFleet});
  SetOriginalRearmStepsForTest(&kRearmSpies);
}

void ForgetSpies() {
  SetWorldStepServices({});
  SetOriginalRearmStepsForTest(nullptr);
}
