// A ship's look in each view: the animations chosen for the active view,
// the draw callback of every view (map icon, sailing sprite with its
// highlight, the battle sprite assembled from part cels by damage with its
// wake, flag, fire and smoke, selection mark and sinking, the shipyard's
// picture) and the shipyard's heading.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Part identifiers of a battle sprite's cels.
constexpr uint32_t kPartMast0 = 1, kPartMast1 = 2, kPartMast2 = 3, kPartMast2Upper = 4;
constexpr uint32_t kPartFirstSide = 15, kPartLastSide = 20;
constexpr uint32_t kPartReported = 2000;
// Attachment point identifiers.
constexpr uint32_t kPointMast0 = 51, kPointMast2Upper = 54;
constexpr uint32_t kPointFirstSideFire = 61, kPointFirstSideSmoke = 71;
constexpr uint32_t kPointBoatFlag = 10;
// The cel kinds of a battle sprite step.
constexpr uint16_t kCelKindSprite = 0x100;
constexpr uint16_t kCelKindPoint = 0x180;

constexpr uint32_t kSailingFlagRange = 409600;
constexpr uint32_t kSailingShownRange = 819200;
constexpr uint32_t kShipSelected = 0x20000000;
constexpr uint32_t kShipSinkingAnnounced = 0x10000;
constexpr int32_t kSinkingSignFrames = 135;

void SelectOriginalShipVisualState(OriginalShip* ship);
// The height in pixels of the ship's current animation step, 0 without one.
int32_t OriginalShipStepHeight(const OriginalShip* ship);
// The draw callback of ships; x, y the ship's screen point.
void RenderShipForActiveView(OriginalEntity* ship, int32_t x, int32_t y);
// The shipyard's ship turned to a heading; a null ship is ignored.
void SetShipDisplayHeading(void* unused, uint8_t heading, OriginalShip* ship);

// The frame of a part cel by the condition of its mast or side: whole,
// damaged or wrecked (the next frames of its sprite entry).
const OriginalSpriteFrame* OriginalShipPartFrame(const OriginalShip* ship, const OriginalAnimationNode* cel);
// The battle drawing (ship_render_battle.cpp) and the front port's.
void RenderOriginalBattleShip(OriginalShip* ship, int32_t x, int32_t y);
void RenderOriginalPortShip(OriginalShip* ship, int32_t x, int32_t y);
// An overlay record (wake, flag) as the animation player's instance and
// back: its step link is kept in 32 bits.
AnimationInstance OriginalOverlayInstance(const OriginalShipOverlayRecord& overlay);
void StoreOriginalOverlayInstance(OriginalShipOverlayRecord* overlay, const AnimationInstance& instance);
