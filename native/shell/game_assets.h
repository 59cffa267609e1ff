// The game's assets, loaded once inside the "Starting game" transition and
// released once when the window closes.
#pragma once

constexpr const char* kGamePalettePath = "data/palette.dat";
constexpr const char* kTranslucencyTablePath = "data/trans.dat";

// So far: seeds the random generator, reads the game palette (entry 0
// black, 255 white whatever the file holds), loads or builds the
// translucency table and makes the start-up menu pending. The other assets
// come with the screens that use them.
void InitializeOriginalGameAssets();
// So far: waits for the pointer and palette workers to end (they end on
// kPresentationQuitting) and releases the input and the display.
void ReleaseOriginalGameAssets();
