// The encounter statistics a fleet starts with and the two readiness bytes
// the sailing screen adjusts.
#include "runtime/random.h"
#include "ships/encounter_assessment.h"
#include "ships/ship_contact_chance.h"

namespace {

constexpr uint8_t kScriptedRole = 5;
constexpr uint8_t kRoleBaseStat[5] = {40, 140, 150, 200, 240};

int32_t Draw() { return OriginalRand(); }
bool HasCaptain(OriginalShip* ship) { return FindOriginalShipFlag1Unit(&ship->header) != nullptr; }

}  // namespace

void StoreOriginalClampedByte(uint8_t* out, int32_t value) {
  *out = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

void InitializeOriginalShipEncounterField60a(OriginalShip* ship) {
  if (!HasCaptain(ship)) ship->encounterBytes[6] = 255;
}

void InitializeOriginalShipEncounterStats(OriginalShip* ship) {
  if (ship == nullptr || !HasCaptain(ship)) return;
  uint8_t* b = ship->encounterBytes;
  b[2] = static_cast<uint8_t>(100 + (Draw() & 31));
  b[3] = static_cast<uint8_t>(140 + (Draw() & 31));
  b[4] = static_cast<uint8_t>(b[3] + (Draw() & 63));
  b[5] = static_cast<uint8_t>(100 + (Draw() & 63));
  InitializeOriginalShipEncounterField60a(ship);
  ship->fleetStance[0] = 0;
  if (ship->fleetRole != kScriptedRole) {
    ship->fleetStance[1] = ship->fleetStance[2] = 128;
    if (ship->fleetRole < sizeof kRoleBaseStat) ship->encounterStats[0] = kRoleBaseStat[ship->fleetRole];
  }
  ship->encounterStats[9] = ship->encounterStats[2] = ship->encounterStats[3] = 0;
  ship->encounterFlags = 0;
  ship->encounterStats[5] = static_cast<uint8_t>(Draw() % 11);
}

void InitializeOriginalShipEncounterField5ff(OriginalShip* ship) {
  if (ship == nullptr) return;
  InitializeOriginalShipEncounterStats(ship);
  uint8_t* readiness = &ship->encounterStats[7];
  switch (ship->fleetRole) {
    case 0:
      StoreOriginalClampedByte(readiness, ship->encounterBytes[2] - (Draw() & 15));
      break;
    case 3:
      StoreOriginalClampedByte(readiness, ship->encounterBytes[2] + (Draw() & 63) - 16);
      break;
    case 1: case 2: case 4: case 5:
      *readiness = 0;
      break;
    default:
      break;
  }
}

void AdjustOriginalShipStateBytePair(OriginalShip* ship, int8_t a, int8_t b) {
  if (ship == nullptr) return;
  StoreOriginalClampedByte(&ship->encounterStats[7], ship->encounterStats[7] + a);
  StoreOriginalClampedByte(&ship->encounterStats[8], ship->encounterStats[8] + b);
}
