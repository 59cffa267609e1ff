// A land cannon's cannonball: a class-4 effect unit flying to its target,
// which is kept within the kind's range and scattered.
#include <cstring>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "runtime/random.h"
#include "terrain/terrain_contact.h"
#include "town/town_buildings.h"
#include "town/unit_scene.h"

namespace {

constexpr uint8_t kCannonballType = 21, kCannonballVariant = 19;
constexpr int32_t kLongestShot = 9600;
constexpr uint32_t kFlightSpeed = 250;
constexpr double kEffectDistanceScale = 0.0078125;  // 1 / 128
constexpr uint32_t kViewBattle = 4;
constexpr uint32_t kCompletionFlags = 8, kFlightFlags = 0x1000008;

// Shortest shot by kind: 1, 2, 6, 7: 900; 3, 5: 1200; 4: 1500; others 300.
int32_t ShortestShot(uint32_t kind) {
  switch (kind) {
    case 1:
    case 2:
    case 6:
    case 7: return 900;
    case 3:
    case 5: return 1200;
    case 4: return 1500;
    default: return 300;
  }
}

int32_t Scatter() { return static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % 17) * 16 - 8 * 16; }

void SetFlightState(OriginalUnit* ball, OriginalEntity* source, double distance) {
  ball->walkSpeed = kFlightSpeed;
  ball->turnDelay = ball->turnCountdown = 0;
  ball->direction = 0;
  ball->dying = 0;
  ball->targetEntity = nullptr;
  double flight = distance * kEffectDistanceScale;
  std::memcpy(&ball->flightValue, &flight, sizeof flight);
  ball->targetBuilding = FindOriginalBuildingContainingEntity(&ball->header);
  ball->waypointCount = 255;
  ball->inScene = 0;
  ball->projectile = EntityLink(source);
}

}  // namespace

// The flight animation comes with the effect animations; until then the
// ball is drawn by the units' draw callback without one.
OriginalUnit* ProduceOriginalVariant13Type21Effect(OriginalEntity* source, int32_t x, int32_t y, int32_t targetX,
                                                   int32_t targetY, uint32_t kind, int exact) {
  auto* ball = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  if (ball == nullptr) return nullptr;
  ball->unitType = kCannonballType;
  ball->variant = kCannonballVariant;
  ball->header.x = static_cast<uint32_t>(x);
  ball->header.y = static_cast<uint32_t>(y);
  ball->header.z = 0;
  uint8_t heading = static_cast<uint8_t>(CalculateOriginalPointHeading(targetX, targetY, x, y));
  ball->header.heading = heading;
  int32_t distance = CalculateOriginalPointDistance(x, y, targetX, targetY);
  if (!exact && distance < ShortestShot(kind))
    OffsetOriginalPositionByHeading(x, y, heading, ShortestShot(kind), &targetX, &targetY);
  else if (!exact && distance > kLongestShot)
    OffsetOriginalPositionByHeading(x, y, heading, kLongestShot, &targetX, &targetY);
  targetX += Scatter();
  targetY += Scatter();
  ball->destX = targetX;
  ball->destY = targetY;
  SetFlightState(ball, source, CalculateOriginalPointDistance(x, y, targetX, targetY));
  ball->header.flags = kEntityFullRate;
  ball->header.speed = kFlightSpeed;
  ball->header.animation.multiplier = 1;
  ball->header.allegiance = 0;
  ball->header.viewMask = kViewBattle;
  ball->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalType21Effect);
  ball->header.drawCallback = reinterpret_cast<void*>(&DrawOriginalUnit);
  AddOriginalEntityCallbackAction(&ball->header, kCompletionFlags, 1, CompleteOriginalUnitEffect, 0);
  OriginalEntityActionNode* flight =
      AddOriginalEntityCallbackAction(&ball->header, kFlightFlags, 1, RunOriginalUnitMotionAction, 0);
  if (flight != nullptr) {
    *OriginalActionParameter(flight, 0) = static_cast<uint32_t>(targetX);
    *OriginalActionParameter(flight, 1) = static_cast<uint32_t>(targetY);
  }
  ball->arriveRadius = 192;
  RefreshOriginalEntityTerrainContact(&ball->header);
  ball->inScene = 1;
  return ball;
}
