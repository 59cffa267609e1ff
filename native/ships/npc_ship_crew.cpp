// What every NPC ship assembly shares: fitting a count to the load
// capacity, the shot, and the officers.
#include <cmath>
#include <cstring>

#include "runtime/format.h"
#include "runtime/random.h"
#include "shell/starting_ship.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "town/unit.h"
#include "world/image_vars.h"
#include "world/officer_names.h"

namespace {

constexpr uint32_t kOfficerUnitClass = 2;
constexpr uint8_t kOfficerVariant = 25;
constexpr uint32_t kSkillCount = 5;
constexpr uint32_t kShotPerCannonScale = 10;

double LoadCapacity(const OriginalShip* ship) {
  uint32_t type = ship->shipType < kShipTypeCount ? ship->shipType : 0;
  return static_cast<double>(g_shipClassCapacity[type] * kCargoUnitsPerTon);
}

}  // namespace

void UpdateOriginalUnitCargoCapacityRates(OriginalShip* ship) {
  if (ship == nullptr) return;
  double capacity = LoadCapacity(ship);
  uint32_t shot = ship->cannonCount * static_cast<uint32_t>(og_alias_g_unitCapacityScalar) * kShotPerCannonScale;
  uint32_t trial = ship->loadTotal + shot;
  // Dropping one unit at a time until the load fits, in one step: an
  // integer load fits exactly when it is at most the capacity's floor.
  if (static_cast<double>(trial) > capacity) {
    int64_t limit = capacity < 0.0 ? -1 : static_cast<int64_t>(std::floor(capacity));
    int64_t over = static_cast<int64_t>(trial) - limit;
    shot = over >= static_cast<int64_t>(shot) ? 0 : shot - static_cast<uint32_t>(over);
  }
  if (shot != 0) ship->shotUnits = shot;
  // Kept: the shot is added to the load even when it stayed as it was.
  ship->loadTotal += ship->shotUnits;
}

int32_t AddOriginalNpcShipOfficer(OriginalShip* ship, uint8_t nation) {
  OriginalRecruitProfileBytes profile{};
  uint32_t column = nation < kOfficerNameColumns ? nation : kOfficerNameColumns - 1;
  const char* surname = OriginalOfficerSurname(static_cast<uint32_t>(OriginalRand()) % kOfficerSurnameRows, column);
  const char* first =
      OriginalOfficerFirstName(static_cast<uint32_t>(OriginalRand()) % kOfficerFirstNameRows, column);
  OriginalSnprintf(profile.name, sizeof profile.name, "%s %s", first, surname);
  for (uint32_t i = 0; i < kSkillCount; ++i) profile.attributes[1 + i] = SelectOriginalRandomCrewMarkerVariant(ship);
  profile.attributes[1 + kSkillCount] = PickOriginalOfficerPortrait();
  OriginalUnit* unit =
      CreateOriginalUnitFromProfile(kOfficerUnitClass, static_cast<int32_t>(ship->header.x),
                                    static_cast<int32_t>(ship->header.y), kOfficerVariant, 0, nation, &profile);
  if (unit == nullptr) return 0;
  AttachOriginalUnitToShipRoster(ship, unit);
  return 1;
}
