// The Caribbean map view (view 0x1): its load with the nine layout trees,
// the ship resets, the fly-flag buttons and the markers; its update step
// (entities or marker queueing, flags, sails sound, adviser movies, the
// date), the hand-over to the sailing view, the teardown and the restore.
#pragma once

#include <cstdint>

struct OriginalShip;

constexpr const char* kMapFontsPath = "gfx/ms2/fonts.spb";
constexpr const char* kMapFontTablePath = "gfx/ms2/ms.fst";
constexpr const char* kMapSpritesPath = "gfx/ms2/ms2.spb";
constexpr const char* kMapAnimationSpritesPath = "gfx/ms2/ms2Animation.spb";
constexpr const char* kMapAnimationBundlePath = "gfx/ms2/ms2Animation.anb";
constexpr const char* kMapLayoutPath = "gfx/ms2/ms2.qxt";
constexpr const char* kMapMusicPath = "Audio\\Music\\!tallshi.wav";
constexpr const char* kMapCoinsSoundPath = "Audio/Effects/Coins3.wav";
constexpr const char* kMapBackdropWindow = "MainBackDrop";
constexpr int32_t kMapDateControl = 1001;
constexpr uint32_t kMapFrameRate = 20;
// Update steps between two idle adviser movies.
constexpr int32_t kMapIdleMovieSteps = 100000;

// The load callback: resources, the trees, the ships, the markers, the
// camera, the fade to black before the view fades in.
void InitializeCaribbeanMapView(void* unused);
// One simulation step of the map.
void UpdateOriginalCaribbeanMapView(void* unused);
// The update while an encounter hands the map over to the sailing view:
// waits until no adviser movie plays or waits, then makes it pending.
void UpdateOriginalCaribbeanMapSailingTransition(void* unused);
void TeardownOriginalCaribbeanMapView(void* unused);
// Restores the atlas surfaces of the map's animation sprites.
int RestoreOriginalCaribbeanMapView(void* unused);

// The load's parts, in their order.
void ResetOriginalMapShips();
void CreateOriginalMapMarkers();
void SetUpOriginalZoomedMapCamera();
// A ship entering the map or the voyage view: marked new, a voyage hold
// (kind 21) released with its voyage word and flags 0x2 and 0x1000000, its
// animation and overlay records zeroed.
void ClearOriginalShipViewState(OriginalShip* ship);
// The new flag cleared on every ship of the active ship list (teardowns).
void ClearOriginalActiveShipsNewFlag();

// The update's adviser rules: the idle movie, the timed advice and the
// loyalty movies (a score of 0 ends the career).
void RunOriginalMapAdviserRules();
// Queues every marker and then the flagship for drawing while the world
// stands still; recompute updates the depth key only of accepted markers.
void QueueOriginalMapMarkers(int recompute);
