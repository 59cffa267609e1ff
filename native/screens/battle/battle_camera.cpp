#include "screens/battle/battle_camera.h"

#include <cmath>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/unit_heading.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "runtime/math_entries.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kFineWheel = 65536;
constexpr double kTwoPi = 6.2831854820251465;

struct Candidate {
  const OriginalEntity* entity;
  int32_t distance;
};

// The player's land unit on the active ring nearest the point, exactly.
Candidate NearestOwnUnit(int32_t x, int32_t y) {
  Candidate best{nullptr, 0};
  auto* unit = static_cast<OriginalEntity*>(og_alias_g_unitListHead);
  for (; unit != nullptr; unit = static_cast<OriginalEntity*>(unit->classNext)) {
    if (unit->allegiance != kAllegiancePlayer || (unit->flags & kEntityInactive) != 0) continue;
    int32_t d = CalculateOriginalPointDistance(EntityX(unit), EntityY(unit), x, y);
    if (best.entity == nullptr || d < best.distance) best = {unit, d};
  }
  return best;
}

}  // namespace

void ConstrainOriginalBattleCamera() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr || (flagship->header.flags & kEntityReleased) != 0) return;
  int32_t cx = g_cameraTargetX + kBattleCentreX, cy = g_cameraTargetY + kBattleCentreY;
  OriginalShip* ship = FindOriginalNearestFleetShip(flagship, cx, cy, nullptr);
  Candidate winner{ship != nullptr ? &ship->header : nullptr, 0};
  if (winner.entity != nullptr)
    winner.distance = CalculateOriginalPointDistance(EntityX(winner.entity), EntityY(winner.entity), cx, cy);
  Candidate unit = NearestOwnUnit(cx, cy);
  if (unit.entity != nullptr && (winner.entity == nullptr || winner.distance > unit.distance)) winner = unit;
  if (winner.entity == nullptr || winner.distance < kBattleCameraReach) return;
  int32_t wx = EntityX(winner.entity), wy = EntityY(winner.entity);
  uint32_t h = CalculateOriginalScaledHeading(cx, cy, wx, wy, kFineWheel);
  double theta = h * kTwoPi * (1.0 / kFineWheel);
  g_cameraTargetX = wx - OriginalFtolFromX87(std::sin(theta) * -kBattleCameraReach) - kBattleCentreX;
  g_cameraTargetY = wy - OriginalFtolFromX87(std::cos(theta) * kBattleCameraReach) - kBattleCentreY;
}

void MoveOriginalBattleCamera(uint8_t heading) {
  OffsetOriginalPositionByHeading(g_cameraTargetX, g_cameraTargetY, heading,
                                  static_cast<int32_t>(og_alias_g_scrollSpeedSetting), &g_cameraTargetX,
                                  &g_cameraTargetY);
}

void ScreenToOriginalWorldPoint(int32_t x, int32_t y, int32_t* out) {
  if (g_activeViewId != kViewCaribbeanMap && g_activeViewId != kViewSailing && g_activeViewId != kViewBattle) return;
  ScreenToWorld(x, y, &out[0], &out[1]);
  out[2] = 0;
}

OriginalClass7Entity* FindNearestOriginalClass7Entity(const int32_t* point, uint16_t kind, uint8_t takeAnyChest) {
  OriginalClass7Entity* best = nullptr;
  uint32_t bestDistance = 0;
  auto* object = static_cast<OriginalClass7Entity*>(og_alias_g_class7EntityHead);
  for (; object != nullptr; object = static_cast<OriginalClass7Entity*>(object->header.classNext)) {
    if (object->kind != kind) continue;
    if (kind == kTownObjectChestKind && takeAnyChest != 1 && object->shipNear != 1) continue;
    uint32_t d = ApproximatePointDistance(EntityX(&object->header), EntityY(&object->header), point[0], point[1]);
    if (best == nullptr || d < bestDistance) best = object, bestDistance = d;
  }
  return best;
}
