// The resets that make a ship's sides and masts whole.
#include "ships/ship_fire.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kWhole = 255;
constexpr uint8_t kSloop = 5;
constexpr uint8_t kSailingTypes = 6;

uint8_t Overall(uint8_t other) { return static_cast<uint8_t>((other + kWhole) / 2); }

}  // namespace

void ResetOriginalShipSideVisualConditions(OriginalShip* ship) {
  if (ship == nullptr) return;
  for (uint32_t i = 0; i < 6; ++i) {
    ship->sideGroups[i].condition = kWhole;
    ship->sideGroups[i].pairIndex = i / 2;
  }
  // The sloop has no middle pair.
  if (ship->shipType == kSloop) ship->sideGroups[2].condition = ship->sideGroups[3].condition = 0;
  ship->sideCondition = kWhole;
  ship->overallCondition = Overall(ship->mastCondition);
  SelectOriginalShipSpeedBand(ship, ship->speedPenalty);
  ship->speedPenalty = 0;
}

void ResetOriginalShipMarkerVisualConditions(OriginalShip* ship) {
  if (ship == nullptr) return;
  for (OriginalShipMarkerGroup& mast : ship->mastGroups) mast.condition = kWhole;
  if (ship->shipType < kSailingTypes) {
    uint8_t masts = og_alias_g_shipMastCountByClass[ship->shipType];
    // Two masts lack the mizzen; one keeps only the main mast.
    if (masts < 3) ship->mastGroups[0].condition = 0;
    if (masts == 1) ship->mastGroups[2].condition = 0;
  }
  ship->mastCondition = kWhole;
  ship->overallCondition = Overall(ship->sideCondition);
}
