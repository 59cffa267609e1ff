// What the Caribbean map draws: the scene of control 1000 (picture, legend,
// wind, track, planned route, markers, hover, zoomed camera), the markers
// with their frames, the fleet bars and the wind arrows.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

struct OriginalControlNode;

// Palette indices of the fleet's track and its planned route.
constexpr uint8_t kMapTrackColour = 180;
constexpr uint8_t kMapRouteColour = 56;

// The control draw callbacks: control 1000 and the bars 90-94.
void RenderCaribbeanMapScene(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
void DrawOriginalCaribbeanFleetBar(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
// The wind arrows over the map's rectangle, into the locked back buffer.
void DrawOriginalCaribbeanEnvironmentOverlay(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);

// The entity draw callbacks of the markers, at the entity's screen point.
void DrawOriginalCaribbeanPrimaryMarker(OriginalEntity* marker, int32_t x, int32_t y);
void DrawOriginalCaribbeanMapMarker(OriginalEntity* marker, int32_t x, int32_t y);
// The two markers' slots of the entity callback table, registered at start-up.
void RegisterOriginalCaribbeanMapCallbacks();
// Chooses the frame of every town marker from the filters, the highlighted
// town and the destination.
void UpdateOriginalCaribbeanMarkerFrames();

// A frame of g_caribbeanMapSprites, or null when the bundle lacks it.
const OriginalSpriteFrame* OriginalMapSpriteFrame(uint32_t entry, uint32_t frame);
// The marker's current frame becomes that frame (null when missing).
void SetOriginalMapMarkerFrame(OriginalEntity* marker, uint32_t entry, uint32_t frame);
// A town marker's entry: 46 for town 9, else 22.
uint32_t OriginalTownMarkerEntry(int32_t town);
// A class-8 marker of the kind given (any kind for 0), else null.
OriginalSceneryEntity* OriginalMapMarkerOf(OriginalEntity* entity, uint8_t kind);
// Creates a marker at the point; null when the pool is exhausted.
OriginalSceneryEntity* CreateOriginalMapMarker(int32_t index, uint8_t kind, int32_t x, int32_t y, void* draw);
// The bit set of the active filters that the town meets.
uint32_t OriginalTownFilterMatches(uint32_t town);
// The frame wind arrows of that heading (16 steps) and strength use, with
// its mirroring: bit 0 left to right, bit 1 top to bottom.
struct WindArrow {
  uint32_t frame;
  uint32_t mirror;
};
WindArrow OriginalWindArrowFor(uint8_t heading16, uint32_t strengthStep);
