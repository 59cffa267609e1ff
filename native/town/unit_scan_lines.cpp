// Walls across a line, the unit on a spot, a shell near a point and the
// kind of a unit's target.
#include <initializer_list>

#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/unit.h"
#include "town/unit_scan.h"

namespace {

// Surface classes of the town's walls.
constexpr uint8_t kWallClass = 63;
constexpr uint8_t kFortWallClass = 87;
constexpr int32_t kLineOfFireStart = 448;
constexpr int32_t kLineOfFireStep = 224;
constexpr int32_t kHeadingStep = 112;
constexpr int32_t kSpotHalfSide = 112;
constexpr int32_t kUnitHalfSide = 224;
constexpr int32_t kShellReach = 4000;

// Whether a wall lies at any of the points start, start + step, ... below
// length along the heading from the unit. The offsets grow by one product
// a step and are shifted as a whole, so each point is the one
// OffsetOriginalPositionByHeading gives for its distance.
int WallAlong(const OriginalUnit* unit, uint8_t heading, int32_t start, int32_t step, int32_t length) {
  // Mended: without a cached surface or the sine table nothing blocks (open
  // ground, as the probes read it) rather than reading a null table.
  const int32_t* sine = g_sinCosineTable;
  if (start >= length || sine == nullptr || g_townSurfaceLockDesc.lpSurface == nullptr) return 0;
  int64_t across = int64_t{sine[heading]};
  int64_t along = int64_t{sine[(heading + 64) & 255]};
  int64_t x = EntityX(&unit->header);
  int64_t y = EntityY(&unit->header);
  int64_t ax = across * start;
  int64_t ay = along * start;
  const DDSURFACEDESC2& ground = g_townSurfaceLockDesc;
  int32_t originX = g_townDrawOriginX;
  int32_t originY = g_townDrawOriginY;
  for (int32_t s = start; s < length; s += step, ax += across * step, ay += along * step) {
    uint8_t surface = TownSurfaceByteAt(ground, originX, originY, static_cast<int32_t>(x + (ax >> 15)),
                                        static_cast<int32_t>(y - (ay >> 15)));
    if (surface == kWallClass || surface == kFortWallClass) return 1;
  }
  return 0;
}

bool Live(const OriginalEntity* entity) { return entity != nullptr && (entity->flags & kEntityReleased) == 0; }

template <typename Visit>
OriginalUnit* FirstUnit(Visit visit) {
  auto* unit = static_cast<OriginalUnit*>(g_unitListHead);
  for (uint32_t i = 0; unit != nullptr && i < g_unitListCount;
       ++i, unit = static_cast<OriginalUnit*>(unit->header.classNext))
    if (visit(unit)) return unit;
  return nullptr;
}

}  // namespace

int OriginalFunction0049b8d0(const OriginalUnit* unit, uint32_t limit) {
  const auto* target = static_cast<const OriginalEntity*>(unit->combatTarget);
  if (!Live(target)) return 0;
  int32_t x = EntityX(&unit->header);
  int32_t y = EntityY(&unit->header);
  uint32_t d = ApproximatePointDistance(x, y, EntityX(target), EntityY(target));
  auto length = static_cast<int32_t>(limit < d ? limit : d);
  if (length <= kLineOfFireStart) return 0;
  auto bearing = static_cast<uint8_t>(CalculateOriginalPointHeading(EntityX(target), EntityY(target), x, y));
  return WallAlong(unit, bearing, kLineOfFireStart, kLineOfFireStep, length);
}

int OriginalFunction0049b9b0(const OriginalUnit* unit, uint8_t heading, int32_t length) {
  if (length <= kHeadingStep) return 0;
  return WallAlong(unit, heading, kHeadingStep, kHeadingStep, length);
}

OriginalUnit* FindOriginalOverlappingEntity(const OriginalEntity* exclude, int32_t x, int32_t y) {
  return FirstUnit([&](const OriginalUnit* unit) {
    if (&unit->header == exclude || unit->inScene != 1 || !Live(&unit->header)) return false;
    int64_t ux = EntityX(&unit->header);
    int64_t uy = EntityY(&unit->header);
    for (int64_t cx : {int64_t{x} - kSpotHalfSide, int64_t{x} + kSpotHalfSide})
      for (int64_t cy : {int64_t{y} - kSpotHalfSide, int64_t{y} + kSpotHalfSide})
        if (cx >= ux - kUnitHalfSide && cx <= ux + kUnitHalfSide && cy >= uy - kUnitHalfSide &&
            cy <= uy + kUnitHalfSide)
          return true;
    return false;
  });
}

uint8_t QueryOriginalUnitTargetEntityByte(const OriginalUnit* unit) {
  const auto* target = static_cast<const OriginalEntity*>(unit->targetEntity);
  if (target == nullptr) return 0;
  // The byte is read only for units; any other record answers its class,
  // which no record shares with the barrel's type.
  if (target->entityClass == kUnitClass) return reinterpret_cast<const OriginalUnit*>(target)->unitType;
  return static_cast<uint8_t>(target->entityClass);
}

int QueryOriginalFlaggedUnitNearPoint(int32_t x, int32_t y) {
  return FirstUnit([&](const OriginalUnit* unit) {
           return unit->unitType == kUnitTypeGrenade && unit->inScene == 1 && Live(&unit->header) &&
                  CalculateOriginalPointDistance(EntityX(&unit->header), EntityY(&unit->header), x, y) <= kShellReach;
         }) != nullptr;
}
