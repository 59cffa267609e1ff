// The game's assets, loaded once inside the "Starting game" transition and
// released once when the window closes.
#pragma once

constexpr const char* kGamePalettePath = "data/palette.dat";
constexpr const char* kTranslucencyTablePath = "data/trans.dat";
constexpr const char* kTuningFilePath = "data/normal.dat";
constexpr const char* kOfficerPortraitsPath = "gfx/officers.spb";

// So far, in the load's order: seeds the random generator, numbers the town
// records, reads the game palette (entry 0 black, 255 white whatever the
// file holds), loads or builds the translucency table, the tuning block, the
// map-year revisions, the options file, the officer names, the world map's
// icon data (with the grid bits of nodes and towns), the beach sites, the
// number of officer portraits and the per-ship-type
// tables, and makes the
// start-up menu pending. The other assets come with the screens that use them.
void InitializeOriginalGameAssets();
// So far: waits for the pointer and palette workers to end (they end on
// kPresentationQuitting), releases the map-year revisions, the arrival
// slots, the beach sites, the input and
// the display.
void ReleaseOriginalGameAssets();
