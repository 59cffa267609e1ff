// Land units: every person and gun of the town scene and every officer or
// prisoner aboard a ship is a class-4 entity.
#pragma once

#include <cstdint>

#include "entity/entity.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"
#include "world/town_records.h"

struct AnimationBundle;

constexpr uint32_t kUnitTypeCount = 21;
constexpr uint32_t kUnitVariantTableSize = 256;
constexpr uint32_t kUnitNameBytes = 64;

// Unit types the update and the creators tell apart.
constexpr uint8_t kUnitTypeSoldier = 1;
constexpr uint8_t kUnitTypePirate = 13;
constexpr uint8_t kUnitTypeLandCannon = 18;
constexpr uint8_t kUnitTypeFortGun = 19;
constexpr uint8_t kUnitTypeBarrel = 20;
constexpr uint8_t kUnitTypeGrenade = 21;

// Weapon variants.
constexpr uint8_t kVariantGrenade = 21;
constexpr uint8_t kVariantBow = 22;
constexpr uint8_t kVariantCannon = 24;
constexpr uint8_t kVariantCutlass = 25;
constexpr uint8_t kVariantPistol = 26;
constexpr uint8_t kVariantMusket = 27;
constexpr uint8_t kVariantBarrel = 28;
constexpr uint8_t kVariantSpear = 29;

// carriedIndex of a unit that carries nothing; the animation directions.
constexpr int16_t kUnitCarriesNothing = -1;
constexpr uint32_t kUnitDirections = 16;

// unitState values.
constexpr uint8_t kUnitIdle = 0;
constexpr uint8_t kUnitMoving = 1;
constexpr uint8_t kUnitDispatched = 2;
constexpr uint8_t kUnitAction = 3;
constexpr uint8_t kUnitPickingUpBarrel = 15;
constexpr uint8_t kUnitPuttingDownBarrel = 16;

// The label of each unit type (empty for types the pointer never names).
extern const char* const g_unitTypeNames[kUnitTypeCount];

// The class list of every unit, effect units included.
inline void*& g_unitListHead = og_alias_g_unitListHead;
inline uint32_t& g_unitListCount = og_alias_g_unitListCount;

// A unit of the type and weapon variant at the point, named (cut to 63
// characters) or not; null for a pair g_validUnitVariants does not admit or
// when no record can be had.
OriginalUnit* CreateOriginalUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                 uint8_t allegiance, const char* name);
// The same from a recruit profile (its name and eight attribute bytes); a
// unit made into the scene joins the landing party.
OriginalUnit* CreateOriginalUnitFromProfile(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                            uint8_t allegiance, const void* profile);
// The type's g_unitTypeAnimationFrames entry: the percentage of its baseline
// count still alive.
void SetOriginalUnitTerminalAnimationFrame(uint32_t type);
// Pushes the unit at the head of the landing party list.
void PushOriginalLandPartyUnit(OriginalUnit* unit);
// The town building surface's locked pixels; no pixels until cached.
extern DDSURFACEDESC2 g_townSurfaceLockDesc;
// The town surface byte d world units ahead of the unit along its heading
// (0 open ground, other values spatial classes; open ground while the
// surface has no cached pixels).
uint8_t ProbeOriginalUnitHeadingPixel(const OriginalUnit* unit, int32_t d);
// The town surface byte under a world point over a locked surface and
// origin the caller holds, for loops over many points. Unsigned differences: a point left of or above the
// origin lies past the surface's width and reads as open ground.
inline uint8_t TownSurfaceByteAt(const DDSURFACEDESC2& surface, int32_t originX, int32_t originY, int32_t x,
                                 int32_t y) {
  uint32_t cx = (static_cast<uint32_t>(x) - static_cast<uint32_t>(originX)) >> 7;  // 128 world units a pixel
  uint32_t cy = (static_cast<uint32_t>(y) - static_cast<uint32_t>(originY)) >> 7;
  if (surface.lpSurface == nullptr || cx >= surface.dwWidth || cy >= surface.dwHeight) return 0;
  return static_cast<const uint8_t*>(surface.lpSurface)[static_cast<int64_t>(cy) * surface.lPitch + cx];
}
