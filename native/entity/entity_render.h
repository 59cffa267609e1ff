// Drawing the two draw queues: the map and sailing views straight into the
// back buffer (the battle view's render with its terrain strips is the
// terrain's, terrain/battle_render.h); both find the entity under the
// pointer on the way by watching the pointer's pixel change as each entity
// draws itself.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalEntity;

// The battle view's visible part of the frame buffer.
constexpr uint32_t kBattleViewportWidth = 608;
constexpr uint32_t kBattleViewportHeight = 576;
constexpr uint32_t kBattleViewportFirstRow = 2;
constexpr int kBattleStripCount = 28;
// In the sailing view a ship this close to the pointer's world point is
// hovered when nothing was drawn under the pointer.
constexpr uint32_t kSailingHoverReach = 40960;

void RenderQueuedEntitiesToBackbuffer();

// The active entity of the classes in the mask, without the excluded flags,
// nearest below the maximum distance; the first on the ring wins a tie.
OriginalEntity* FindNearestOriginalEntity(uint32_t classMask, int32_t x, int32_t y, uint32_t maximum,
                                          uint32_t excludedFlags);

// Draw callback: the entity's picture as a single sprite frame centred on
// the point, into the back buffer.
void DrawOriginalEntityFramePayload(OriginalEntity* entity, int32_t x, int32_t y);

// The selection list (ships and the player's land units).
void SelectOriginalEntity(OriginalEntity* entity);
void ClearOriginalEntitySelection();
// World units outside the battle view, screen pixels in it; the first 16
// rectangles of a run are logged.
void SelectOriginalEntitiesInRectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t classMask,
                                       int clearFirst);
constexpr uint32_t kLoggedRectangleSelections = 16;
