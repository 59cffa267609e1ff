// World and screen geometry of the three world views (Caribbean map,
// sailing, battle), the camera's follow rules and the small world routines
// every view shares.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalEntity;

// World units per screen pixel, x and y, by view.
constexpr int32_t kMapScaleX = 340859, kMapScaleY = 340623;
constexpr int32_t kZoomedMapScaleX = 155347, kZoomedMapScaleY = 155151;
constexpr int32_t kSailingScale = 2560;
constexpr int32_t kBattleScaleX = 16, kBattleScaleY = 32;
// The battle viewport's centre, in world units from the camera target.
constexpr int32_t kBattleCentreX = 4768, kBattleCentreY = 9184;

// The screen rectangle of g_viewportNode; all zero without one.
RECT OriginalViewportRectangle();

// For the active view; in any other view the outputs are left unwritten.
void WorldToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy);
// The unzoomed map ignores the origin.
void ScreenToWorld(int32_t sx, int32_t sy, int32_t* x, int32_t* y);

// Battle and sailing views only: the target that puts the point near the
// viewport's centre.
void CenterOriginalCameraOnPoint(int32_t x, int32_t y);
void CenterOriginalCameraOnEntity(const OriginalEntity* entity);
// The per-step camera rule of the battle and sailing views.
void UpdateOriginalBattleCameraTracking();

// Heading 0 points up the screen (smaller y), 64 toward larger x.
void OffsetOriginalPositionByHeading(int32_t x, int32_t y, uint8_t heading, int32_t distance, int32_t* outX,
                                     int32_t* outY);
// A percent roll: each of 0 to 100 is drawn equally likely.
int OriginalRandomThreshold(uint8_t percent);

// Zero the animation state of one entity, or of every entity on both rings,
// when a view is torn down and its animation bundles go.
void ResetOriginalEntityViewAnimations(OriginalEntity* entity);
void ResetAllOriginalEntityViewAnimations();
