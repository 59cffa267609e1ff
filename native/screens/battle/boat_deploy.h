// The rowing-boat deployment panel: one row per boat the ship in
// g_battleTarget carries (twelve at most), manned category by category
// within the boat's load and the ship's stock, and launched as rowing boats
// beside the ship. The rows (g_boatDeploymentRows) and the active category
// (g_activeBoatCategory) are saved with the game.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

struct BoatDeploymentRow {
  int32_t spare;
  uint32_t officers;  // first officer put in the boat, chained by roster links
  char name[64];      // the carried boat's name
  uint32_t load;      // load units
  uint32_t ammunition;  // 2048 a displayed unit
  uint8_t boatNumber;
  uint8_t marines, sailors, gunners, muskets, grenades, pistols, cannons;
  int32_t officerCount;
  uint8_t officerCursor;
  uint8_t recordIndex;  // position of the carried boat in the ship's chain
  uint8_t unused[2];
};
static_assert(sizeof(BoatDeploymentRow) == 96);

constexpr int32_t kBoatRowCount = 12;
// Categories 1-9: marines, sailors, gunners, muskets, grenades, pistols,
// cannons, gunpowder, officers.
constexpr int32_t kBoatMarines = 1, kBoatSailors = 2, kBoatGunners = 3, kBoatCannons = 7, kBoatGunpowder = 8;
constexpr int32_t kBoatOfficers = 9;
// Control ids: 10r + 1 to 10r + 9 of row r, the categories 200-208, their
// names 210-218, the ship's free amounts 220-228, the officer list 230,
// cancel 198 and launch 199.
constexpr int32_t kBoatAdd = 2, kBoatRemove = 3, kBoatPrevious = 4, kBoatNext = 5, kBoatAmount = 7;
constexpr int32_t kBoatReady = 8, kBoatName = 9;
constexpr int32_t kBoatFirstCategory = 200, kBoatFirstFree = 220, kBoatOfficerList = 230;
constexpr int32_t kBoatCancel = 198, kBoatLaunch = 199;
// Turns of the placement circle before a boat is given up.
constexpr int32_t kBoatPlacementTurns = 64;

BoatDeploymentRow* BoatDeploymentRows();
void HandleOriginalRowingBoatDeploy(OriginalControlEvent* event);
// Rewrites the rows' amounts and the ship's free amounts.
void RefreshOriginalRowingBoatDeployment(OriginalUiRoot* root);
