// Effect entities: smoke, splashes, explosions and debris, short-lived
// class-2 pictures that move along their heading and climb, keep their
// contact with the terrain and release themselves when their animation ends.
// Every creator draws its random numbers in a fixed order, so recorded games
// replay the same effects.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct AnimationBundle;

// A world point with its height.
struct OriginalWorldPoint {
  int32_t x, y, z;
};

// Moves by speed along heading and climb in the active view, then refreshes
// the terrain contact when the entity entered another cell or crossed one of
// its diagonals (unless it has kEntityNoTerrainRefresh).
void UpdateOriginalEffectMotion(OriginalEntity* entity);
// Whether a move from (ox, oy) to (nx, ny) calls for a new terrain contact.
int OriginalEffectMoveNeedsTerrainRefresh(int32_t ox, int32_t oy, int32_t nx, int32_t ny);

// Update callbacks: true for the effect to be drawn this step.
int UpdateOriginalNegativeTurningEffect(OriginalEntity* effect);
int UpdateOriginalAcceleratingAnimationEffect(OriginalEntity* effect);
int UpdateOriginalPositiveTurningEffect(OriginalEntity* effect);
// True while the animation runs; otherwise releases the effect.
int UpdateOriginalAnimationLifetime(OriginalEntity* effect);
int UpdateOriginalTemporaryAnimation(OriginalEntity* effect);
int UpdateOriginalDelayedAnimationEffect(OriginalEntity* effect);
int UpdateOriginalShipMarkerEffect(OriginalEntity* effect);

// Draw callbacks; nothing without a current step.
void CompositeOriginalAmbientShipEffect(OriginalEntity* effect, int32_t x, int32_t y);
void DrawOriginalFourPixelEffect(OriginalEntity* effect, int32_t x, int32_t y);
void DrawOriginalEffectCelsWithoutRemap(OriginalEntity* effect, int32_t x, int32_t y);
// The nine palette indices of the four-pixel effect, by its speed word.
extern const uint8_t kFourPixelEffectRamp[9];

// Creators; each skips an effect whose record cannot be had.
// A broadside's flash: whether its animation could be selected.
int CreateOriginalDirectionalCompositeEffect(const OriginalWorldPoint* point, uint8_t heading);
void CreateOriginalDelayedRadialEffects(const OriginalWorldPoint* point, uint32_t count, uint32_t radius);
void CreateOriginalTemporaryAnimations(AnimationBundle* bundle, const OriginalWorldPoint* point, uint32_t count,
                                       uint32_t spread);
// A smoke marker drifting with the wind; null when no record is free.
OriginalEntity* CreateOriginalShipMarkerEffect(int32_t x, int32_t y, int32_t z);
// Smoke at one of a ship's cels.
void EmitOriginalShipCelEffect(OriginalEntity* ship, const OriginalAnimationNode* cel);
void GetOriginalShipCelEffectOffset(const OriginalEntity* ship, const OriginalAnimationNode* cel, int32_t* dx,
                                    int32_t* dy, int32_t* dz);

// The effects' slots of the entity callback table, registered at start-up
// (and the views' restore stub, which lives in the shell).
void RegisterOriginalEffectCallbacks();
