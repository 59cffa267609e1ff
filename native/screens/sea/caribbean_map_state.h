// The Caribbean map's state: the world-map flag bits, the alert modes, the
// marker kinds and sprite entries, and the 104-byte map state block that a
// saved game stores whole (its fields are the image aliases of image.def).
#pragma once

#include <cstdint>

#include "entity/entity.h"

// g_worldMapFlags.
constexpr uint32_t kWorldMapZoomed = 0x1;
constexpr uint32_t kWorldMapImportListOpen = 0x2;
constexpr uint32_t kWorldMapExportListOpen = 0x4;
constexpr uint32_t kWorldMapWealthListOpen = 0x8;
constexpr uint32_t kWorldMapAttitudeListOpen = 0x10;
constexpr uint32_t kWorldMapPopulationListOpen = 0x20;
constexpr uint32_t kWorldMapNationListOpen = 0x40;
constexpr uint32_t kWorldMapListFlags = 0x7e;
constexpr uint32_t kWorldMapFlagshipSelected = 0x80;
constexpr uint32_t kWorldMapVoyage = 0x100;
constexpr uint32_t kWorldMapAnchored = 0x400;
constexpr uint32_t kWorldMapCruising = 0x800;
constexpr uint32_t kWorldMapShowTreasure = 0x1000;
constexpr uint32_t kWorldMapShowWind = 0x2000;
constexpr uint32_t kWorldMapOpenFleetWindow = 0x4000;
constexpr uint32_t kWorldMapLandingPending = 0x8000;
constexpr uint32_t kWorldMapBeachTarget = 0x10000;
constexpr uint32_t kWorldMapArrived = 0x20000;
constexpr uint32_t kWorldMapStopCruising = 0x40000;
constexpr uint32_t kWorldMapCruiseEnded = 0x80000;
constexpr uint32_t kWorldMapShowLegend = 0x100000;

// g_mapAlertMode: 2 is the default, 0x80 is set while the fleet cruises.
constexpr uint16_t kMapAlertNone = 0;
constexpr uint16_t kMapAlertDefault = 2;
constexpr uint16_t kMapAlertCruise = 0x80;

// Map markers: entities of class 8 drawn on the map only.
constexpr uint32_t kMapMarkerClassMask = 1u << kSceneryClass;
constexpr uint8_t kMarkerTreasure = 0x08;
constexpr uint8_t kMarkerTown = 0x10;
constexpr uint8_t kMarkerFlagship = 0x20;
constexpr int32_t kFlagshipMarkerIndex = 2000;
constexpr int32_t kTreasureMarkerBase = 85;
constexpr uint32_t kMarkedTownCount = 80;

// Sprite entries of g_caribbeanMapSprites.
constexpr uint32_t kMapPictureEntry = 18;
constexpr uint32_t kZoomedPictureEntry = 19;
constexpr uint32_t kTownMarkerEntry = 22;
constexpr uint32_t kTreasureMarkerEntry = 33;
constexpr uint32_t kWindArrowEntry = 34;
constexpr uint32_t kSupplyBarEntry = 42;
constexpr uint32_t kFlagshipMarkerEntry = 43;
constexpr uint32_t kCrewBarEntry = 44;
constexpr uint32_t kTown9MarkerEntry = 46;
constexpr uint32_t kLegendEntry = 47;

// The zoomed picture's draw offsets as the load and the renderer clamp them.
constexpr int32_t kLoadOffsetMinX = -791, kLoadOffsetMinY = -528;
constexpr int32_t kSceneOffsetMinX = -849, kSceneOffsetMinY = -464;

constexpr uint32_t kMapStateBlockSize = 104;
constexpr uint32_t kFlagAnimationCount = 5;

// Block 10 of a saved game: the map state block as stored.
void SaveOriginalCaribbeanMapState(uint8_t* out);
// Reads the block back; the town indexes it holds are checked against the
// town tables and any out of range becomes -1. 0 for a null input.
int RestoreOriginalCaribbeanMapState(const uint8_t* in);
