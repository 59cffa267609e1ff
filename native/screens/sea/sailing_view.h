// The sailing view (view 0x2, "Crow's Nest View"): its load with the eight
// layout trees, the cache and terrain, the ships moved off the land and the
// scenery; its step (steering keys, entities and sea effects, thunder, the
// nearby fleets with Tab and the selection's description, the chart marker,
// fame, infamy and cash, the weather controls); the pause of a modal panel;
// the teardown with the flag sounds faded.
#pragma once

#include <cstdint>

#include "gfx/sprite_bundle.h"

struct OriginalShip;

constexpr const char* kSailingSpritesPath = "gfx/ss/ss.spb";
constexpr const char* kSailingLayoutPath = "gfx/ss/ss.qxt";
constexpr const char* kSailingFontsPath = "gfx/ss/fonts.spb";
constexpr const char* kSailingFontTablePath = "gfx/ss/ss.fst";
constexpr const char* kSailingMusicPath = "Audio/Music/Shipwrk.wav";
constexpr uint32_t kSailingFrameRate = 20;
constexpr int32_t kSailingMapTileScale = 40960;
constexpr int32_t kSailingCacheSize = 592;
constexpr int32_t kSailingTerrainSize = 1200;

// Controls of "SailingScreen".
constexpr int32_t kSailingFameControl = 16;
constexpr int32_t kSailingInfamyControl = 17;
constexpr int32_t kSailingCashControl = 18;
constexpr int32_t kSailingSignalControl = 20;
constexpr int32_t kSailingFirstNationButton = 30;
constexpr int32_t kSailingViewportControl = 50;
constexpr int32_t kSailingDateControl = 74;
constexpr int32_t kSailingNeedleControl = 76;
constexpr int32_t kSailingWindNameControl = 77;
constexpr int32_t kSailingChartControl = 80;
constexpr int32_t kSailingChartMarkerControl = 81;
constexpr int32_t kSailingHarbourButton = 83;
constexpr int32_t kSailingMapButton = 84;
constexpr int32_t kSailingGaugeControl = 90;
constexpr int32_t kSailingFirstDescriptionLine = 1001;
constexpr int32_t kSailingLastDescriptionLine = 1009;
// Entries of g_sailingSprites.
constexpr uint32_t kSailingBannerEntry = 1;
constexpr uint32_t kSailingGaugeEntry = 2;
constexpr uint32_t kSailingNeedleEntry = 3;
constexpr uint32_t kSailingFlagPoleEntry = 4;
// The wind force names and banner frames.
constexpr uint32_t kSailingWindForces = 11;
// Fleets listed near the flagship (the slot after them stays null).
constexpr uint32_t kSailingNearbyFleetLimit = 63;

// The load callback (a view callback: the main loop wants no result).
void InitializeSailingView(void* unused);
// One simulation step of the view.
void UpdateSailingView(void* unused);
// The teardown callback; ends with the loyalty score recomputed.
void TeardownSailingView(void* unused);
// A modal panel's pause: only from state 2 to 0, and back only from 0.
void SuspendOriginalSailingUpdatesForModal();
void ResumeOriginalSailingUpdatesAfterModal();
// The flag records' banners and the date, wind name, gauge and needle.
void UpdateOriginalSailingWeatherControls();

// The load's and the step's parts, in their order.
void ResetOriginalSailingShips();
// Moves every ship whose probe point is land along the growing spiral to
// the first water point.
void MoveOriginalSailingShipsOffLand();
void SetOriginalSailingGaugeFrame();
// The flagship's current action walked up to depth 1, or null.
OriginalEntityActionNode* OriginalSailingVoyageAction(OriginalShip* ship);
// Rebuilds the nearby fleets, applies Tab and Shift+Tab and describes the
// selection on lines 1001-1009, control 20 and flag records 0 and 1.
void UpdateOriginalSailingNearbyFleets();
void DescribeOriginalSailingSelection();
// Places the chart marker (81) on the chart (80) at the camera's point.
void PlaceOriginalSailingChartMarker();
// Fame, infamy ("%d") and hoard ("$%d") into the screen root's controls;
// the battle screen shows them the same way.
void ShowOriginalScoreControls(int32_t fameId, int32_t infamyId, int32_t hoardId);
// The wind force index of a strength.
uint32_t OriginalSailingWindForce(uint8_t windStrength);
