// One officer of an NPC ship.
#include "runtime/format.h"
#include "runtime/random.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_scene_services.h"
#include "world/officer_names.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kOfficerUnitClass = 2;
constexpr uint8_t kOfficerVariant = 25;
constexpr uint32_t kSkillCount = 5;

}  // namespace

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
      CreateShipOfficerUnit(kOfficerUnitClass, static_cast<int32_t>(ship->header.x),
                            static_cast<int32_t>(ship->header.y), kOfficerVariant, 0, nation, &profile);
  if (unit == nullptr) return 0;
  AttachOriginalUnitToShipRoster(ship, unit);
  return 1;
}
