// The game's assets, loaded once inside the "Starting game" transition and
// released once when the window closes.
#pragma once

#include <cstdint>

constexpr const char* kGamePalettePath = "data/palette.dat";
constexpr const char* kTranslucencyTablePath = "data/trans.dat";
constexpr const char* kTuningFilePath = "data/normal.dat";
constexpr const char* kOfficerPortraitsPath = "gfx/officers.spb";
constexpr const char* kWorldMapGridPath = "gfx/ms2/cm.bmp";
constexpr const char* kSkyBundlePath = "gfx/sky.spb";
constexpr const char* kCustomControlsPath = "data/customcontrols.qxt";
constexpr const char* kTemplateSpritesPath = "data/components.spb";
constexpr const char* kShipClassBehaviorPath = "data/normal.txt";
constexpr const char* kShipAttackPathsPath = "data/normal.path";
constexpr uint32_t kMapBitsChunkSlots = 4;

// The first 1,024 bytes of a palette file into entries: a shorter file
// fills less and a missing one leaves the entries as they were; either is
// named once in the log.
void ReadOriginalPaletteFile(const char* path, void* entries);

// The start-up load, step by step in this order; no step checks the one
// before, and a file that does not open leaves its table null. Ends with
// the start-up menu pending (no fade: the screen is black here).
void InitializeOriginalGameAssets();
// The release, once: waits for the pointer and palette workers to end (they
// end on kPresentationQuitting), then frees everything the load and the
// views hold, setting every freed global to null.
void ReleaseOriginalGameAssets();

// The world-state part of the release: the towns' routes and recruit rows,
// the map-bits chunks, the other ships, the map years, the arrival slots,
// the beach sites, the site names and the navigation nodes.
void ReleaseOriginalMapViewResources();
// Deletes the surface lock.
void ReleaseOriginalGlobalCriticalSection();
// The town detail vectors of every kind and variant; their release frees
// each kind's own chunks (variant 0, and 1-3 of the church and governor).
void LoadOriginalTownDetailVectors();
void ReleaseOriginalTownDetailVectors();

// Tests only: called with each step's name as the load or the release
// enters it (null: nobody is told).
using GameAssetStepObserver = void (*)(const char* step);
void SetGameAssetStepObserverForTest(GameAssetStepObserver observer);
