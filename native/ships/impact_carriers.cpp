// The carrier's creation and flight: homing on its target, losing height,
// losing strength in the smoke of burning ships, and what a hit sets off
// before the damage: the fleet's mark, the hull smoke, the lucky magazine
// hit and the splashes of a shot short of full strength.
#include "ships/impact_carriers.h"

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/ship.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_firing.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kCarrierSpeed = 1024;
constexpr uint8_t kCarrierClimb = 3;
constexpr int32_t kHeightLoss = 4;
constexpr uint32_t kSmokeFlag = 0x2;
constexpr int32_t kSmokeReach = 512, kSmokeDamping = 4;
constexpr uint32_t kSplashRadius = 1536;
constexpr uint32_t kHitSmokeFirst = 37, kHitSmokeKinds = 30;
constexpr uint32_t kAttackedByPlayer = 2;
constexpr int32_t kFirstDeathSound = 11;

OriginalShip* TargetOf(const OriginalImpactCarrier* carrier) { return static_cast<OriginalShip*>(carrier->target); }

// The smoke plumes of burning ships and buildings near the carrier soak
// up some of its strength.
void DampInSmoke(OriginalImpactCarrier* carrier) {
  const OriginalEntityClassSlot& effects = g_entityClassSlots[kEffectClass];
  auto* e = static_cast<OriginalEntity*>(effects.head);
  int32_t x = EntityX(&carrier->header), y = EntityY(&carrier->header);
  for (uint32_t i = 0; i < effects.count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->classNext))
    if ((e->flags & kSmokeFlag) != 0 && CalculateOriginalPointDistance(x, y, EntityX(e), EntityY(e)) < kSmokeReach)
      carrier->damage -= kSmokeDamping;
}

void Splash(const OriginalShip* target, uint32_t count) {
  OriginalWorldPoint at{ShipX(target), ShipY(target), static_cast<int32_t>(target->header.z)};
  CreateOriginalDelayedRadialEffects(&at, count, kSplashRadius);
}

// Splashes for the strength the shot lacks at its hit.
void SplashShortfall(const OriginalImpactCarrier* carrier) {
  if (carrier->damage <= carrier->baseDamage)
    Splash(TargetOf(carrier), static_cast<uint32_t>(carrier->baseDamage - carrier->damage) / 4 + 1);
}

void HitSmoke(OriginalShip* target, uint32_t group) {
  uint32_t sequence = kHitSmokeFirst + static_cast<uint32_t>(OriginalRand()) % kHitSmokeKinds;
  int32_t delay = OriginalRand() & 15;
  auto** slot = reinterpret_cast<OriginalAttachedAnimation**>(&target->sideGroups[group].attachments[0]);
  CreateOriginalAttachedAnimation(slot, g_mainAnimationBundle, delay, sequence, 0);
}

// The hull groups a cannon shot leaves smoking: the struck side's group of
// each hull pair hit, or both groups of the pair for a raking shot.
void HullSmoke(const OriginalImpactCarrier* carrier) {
  OriginalShip* target = TargetOf(carrier);
  uint32_t port = (carrier->fireFlags & kFirePortSide) != 0 ? 1 : 0;
  bool raking = (carrier->fireFlags & kFireRaking) != 0;
  const uint32_t pairs[3][2] = {{kFireAftHull, 0}, {kFireMiddleHull, 2}, {kFireForeHull, 4}};
  for (const auto& pair : pairs) {
    if ((carrier->fireFlags & pair[0]) == 0) continue;
    if (raking) {
      HitSmoke(target, pair[1]);
      HitSmoke(target, pair[1] + 1);
    } else {
      HitSmoke(target, pair[1] + port);
    }
  }
}

// The player's flagship alone never blows up from a hull hit.
bool MayExplode(OriginalShip* target) {
  return target != OriginalPrimaryShip() || OriginalFleetSizeOf(target) > 1;
}

void CannonHit(OriginalImpactCarrier* carrier) {
  OriginalShip* target = TargetOf(carrier);
  if ((carrier->fireFlags & kFireAreas) == 0) return;
  HullSmoke(carrier);
  // Kept: the percent is a byte, as the game passes it.
  if ((carrier->fireFlags & kFireHull) != 0 && MayExplode(target) &&
      OriginalRandomThreshold(static_cast<uint8_t>(carrier->damage / 128 + 1)))
    EmitOriginalSecondaryImpacts(target);
  SplashShortfall(carrier);
}

// The hit: the fleet's mark, the effects of the shot's kind, the damage.
void Hit(OriginalImpactCarrier* carrier) {
  OriginalShip* target = TargetOf(carrier);
  uint8_t shooter = carrier->shooterAllegiance;
  MarkOriginalFleetStateFlags(target, shooter == kAllegiancePlayer ? kAttackedByPlayer : 0, shooter);
  switch (carrier->shotKind) {
    case kShotRound:
    case kShotChain:
    case kShotDouble:
      CannonHit(carrier);
      break;
    case kShotGrape:
      SplashShortfall(carrier);
      ShipHooks().requestEntitySound(g_soundTable, kFirstDeathSound + (OriginalRand() & 7), &target->header, 0, 255, 0);
      break;
    case kShotFragment:
      carrier->shotKind = kShotRound;
      break;
    default:
      break;
  }
  ApplyOriginalImpact(carrier);
}

int Release(OriginalImpactCarrier* carrier) {
  ReleaseOriginalEntity(&carrier->header);
  return 0;
}

}  // namespace

OriginalImpactCarrier* CreateOriginalImpactCarrier(OriginalShip* target, const OriginalWorldPoint* point,
                                                   uint32_t fireFlags) {
  auto* carrier = reinterpret_cast<OriginalImpactCarrier*>(AllocateOriginalEntityByClass(kCarrierClass));
  if (carrier == nullptr) return nullptr;
  OriginalEntity& h = carrier->header;
  h.x = static_cast<uint32_t>(point->x), h.y = static_cast<uint32_t>(point->y), h.z = static_cast<uint32_t>(point->z);
  h.speed = kCarrierSpeed;
  h.heading = CalculateOriginalByteHeading(ShipX(target), ShipY(target), point->x, point->y);
  h.climb = kCarrierClimb;
  h.viewMask = kViewBattle;
  h.flags |= kEntityNoTerrainHeight;
  h.updateCallback = reinterpret_cast<void*>(UpdateOriginalImpactCarrier);
  carrier->fireFlags = fireFlags;
  carrier->target = target;
  carrier->launchBearing = h.heading;
  return carrier;
}

int UpdateOriginalImpactCarrier(OriginalEntity* entity) {
  auto* carrier = reinterpret_cast<OriginalImpactCarrier*>(entity);
  OriginalShip* target = TargetOf(carrier);
  // Mended: a restored carrier's kind indexes the three-byte rows of the
  // damage table and its target is read at once: an unknown kind or a
  // missing target is released without effect.
  if (target == nullptr || carrier->shotKind < kShotRound || carrier->shotKind > kShotFragment)
    return Release(carrier);
  UpdateOriginalEffectMotion(entity);
  if (static_cast<int32_t>(entity->z) < 1) return Release(carrier);
  entity->z -= kHeightLoss;
  uint32_t distance = ApproximatePointDistance(EntityX(entity), EntityY(entity), ShipX(target), ShipY(target));
  entity->heading = CalculateOriginalByteHeading(ShipX(target), ShipY(target), EntityX(entity), EntityY(entity));
  if (((entity->cadenceTag ^ static_cast<uint8_t>(og_pack_g_currentEntityCadence)) & 15) == 0) DampInSmoke(carrier);
  if (distance < static_cast<uint32_t>(og_alias_g_shipImpactContactRadius)) {
    if (carrier->damage < 0) carrier->damage = 0;
    if ((target->header.flags & kEntityReleased) != 0) {
      Splash(target, static_cast<uint32_t>(carrier->baseDamage) / 4 + 1);
    } else if (target->header.entityClass == kShipClass) {
      Hit(carrier);
    }
    return Release(carrier);
  }
  return 1;
}
