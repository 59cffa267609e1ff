// The world's economy: set up at a new game (from the start year's
// snapshots when they exist, else from the yearly data alone) and the
// tables restored when a saved game is loaded.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/letters_of_marque.h"  // UpdateOriginalLoyaltyScore

constexpr uint32_t kEconomyZeroedTableSize = 1190;
inline constexpr const char* kTownRouteFolder = "Data/Routes/";

// 1. A town snapshot without the ship snapshot of its year is logged and
// the towns are built from the yearly data.
int32_t InitializeOriginalWorldEconomyState();
// The data tables, the yearly records and the route tables of a loaded
// game, before the saved towns are read over them; 1.
int32_t RestoreOriginalEconomyStateTables();

// The steps both entry points share.
// The relations, arrival slots, commodity tables, missions' towns, rations
// and the NPC ship tables, in this order.
void LoadOriginalEconomyDataTables();
// The orientation table emptied and read again.
void ReloadOriginalOrientationTable();
// A town's new-game reset of what the player knows and its stocks.
void ResetOriginalTownKnowledge(OriginalTownRecord* town);
// Reads the four rations after a header line; a ration the file does not
// reach keeps its value. A null path or a missing file changes nothing.
inline constexpr const char* kProvisionRatesPath = "Data/Econ/PlayConsum.txt";
void LoadOriginalProvisionRateTable(const char* path);
