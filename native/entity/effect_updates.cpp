// The update callbacks of the moving, delayed, debris and smoke effects.
#include "audio/image_vars.h"
#include "entity/building_marker_effect.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "runtime/random.h"

namespace {

uint8_t Cadence() { return static_cast<uint8_t>(og_pack_g_currentEntityCadence); }

// Moves, then on even steps slows by one and turns by the given amount.
int TurningEffect(OriginalEntity* e, int turn) {
  UpdateOriginalEffectMotion(e);
  if ((Cadence() & 1) == 0) {
    e->speed -= 1;
    e->heading = static_cast<uint8_t>(e->heading + turn);
  }
  return UpdateOriginalAnimationLifetime(e);
}

// The index of the animation an instance plays in the bundle, -1 for none.
int32_t AnimationIndex(const AnimationInstance& a, const AnimationBundle* bundle) {
  if (bundle == nullptr || bundle->nodes == nullptr || a.node == nullptr) return -1;
  auto index = static_cast<const OriginalAnimationNode*>(a.node) - bundle->nodes;
  return index >= 0 && index < static_cast<int64_t>(bundle->animationCount) ? static_cast<int32_t>(index) : -1;
}

void RaiseNearbyShipSmoke(OriginalBuildingMarkerEffect* m) {
  uint8_t agree = static_cast<uint8_t>(Cadence() ^ m->header.cadenceTag);
  if ((agree & 15) == 0)
    m->referenceCount = CollectOriginalNearbyClassEntities(&m->header, 1, reinterpret_cast<OriginalEntity**>(m->references),
                                                           32, 1024);
  // Mended: a count restored from a saved game is bounded by the 32 links.
  for (uint32_t i = 0; i < m->referenceCount && i < 32; ++i) {
    auto* ship = static_cast<OriginalShip*>(m->references[i]);
    if (ship->headingAccumulator < 60) ++ship->headingAccumulator;
  }
}

// The marker's three phases by its animation: rising, drifting, fading.
int AdvanceMarkerPhase(OriginalBuildingMarkerEffect* m) {
  OriginalEntity* e = &m->header;
  int32_t index = AnimationIndex(e->animation, g_markerEffectBundle);
  bool running = (e->animation.flags & kAnimationRunning) != 0;
  if (index >= 8 && index <= 10) {
    if (running) return 1;
    SelectAnimationDirection(&e->animation, g_markerEffectBundle, static_cast<uint32_t>(index + 3));
    e->z -= static_cast<uint32_t>(GetOriginalBattleTerrainOffset(EntityX(e), EntityY(e)));
    e->flags |= kEntityNoTerrainHeight;
  } else if (index >= 11 && index <= 13) {
    if (m->lifetime > 0) --m->lifetime;
    if (m->lifetime == 0 && (e->animation.flags & kAnimationWrapped) != 0)
      SelectAnimationDirection(&e->animation, g_markerEffectBundle, static_cast<uint32_t>(index + 3));
  } else if (index >= 14 && index <= 16 && !running) {
    ReleaseOriginalEntity(e);
    return 0;
  }
  return 1;
}

}  // namespace

int UpdateOriginalAnimationLifetime(OriginalEntity* e) {
  if ((e->animation.flags & kAnimationRunning) != 0) return 1;
  ReleaseOriginalEntity(e);
  return 0;
}

int UpdateOriginalNegativeTurningEffect(OriginalEntity* e) { return TurningEffect(e, -2); }
int UpdateOriginalPositiveTurningEffect(OriginalEntity* e) { return TurningEffect(e, 2); }

int UpdateOriginalAcceleratingAnimationEffect(OriginalEntity* e) {
  UpdateOriginalEffectMotion(e);
  e->speed += 1;
  return UpdateOriginalAnimationLifetime(e);
}

int UpdateOriginalDelayedAnimationEffect(OriginalEntity* e) {
  auto countdown = static_cast<int32_t>(e->speed);
  e->speed = static_cast<uint32_t>(countdown - 1);
  if (countdown == 1) {
    SelectAnimationDirection(&e->animation, g_mainAnimationBundle, 34 + static_cast<uint32_t>(OriginalRand() % 3));
    if (OriginalRand() % 4 == 0)
      RequestOriginalSound(g_soundTable, 23 + OriginalRand() % 3, EntityX(e), EntityY(e), 0, 0, 255, 0);
    return 1;
  }
  if (countdown > 1) return 1;
  return UpdateOriginalAnimationLifetime(e);
}

int UpdateOriginalTemporaryAnimation(OriginalEntity* e) {
  if ((e->animation.flags & kAnimationRunning) == 0) {
    ReleaseOriginalEntity(e);
    return 0;
  }
  auto* step = static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
  uint32_t a = step != nullptr ? step->x : 0, b = step != nullptr ? step->y : 0;
  for (int puff = 0; puff < 5; ++puff) {
    // The offsets wrap as unsigned words, which gives the signed result.
    uint32_t ox = a / 4 + static_cast<uint32_t>(OriginalRand()) % (a / 2 + 1) - a / 2;
    uint32_t oy = b / 4 + static_cast<uint32_t>(OriginalRand()) % (b / 2 + 1) - b / 2;
    CreateOriginalBuildingMarkerEffect(static_cast<int32_t>(e->x + ox * 16), static_cast<int32_t>(e->y + oy * 16),
                                       static_cast<int32_t>(e->z), 0);
  }
  return 1;
}

int UpdateOriginalShipMarkerEffect(OriginalEntity* e) {
  auto* m = reinterpret_cast<OriginalBuildingMarkerEffect*>(e);
  if (m->startDelay > 0) --m->startDelay;
  if (m->startDelay == 0 && ((Cadence() ^ e->cadenceTag) & 7) == 0) RaiseNearbyShipSmoke(m);
  int32_t ground = GetOriginalBattleTerrainOffset(EntityX(e), EntityY(e));
  if (static_cast<int32_t>(e->z) - 10 < -ground) {
    e->climb = 2;
    e->z += 1;
  } else if (e->climb == 2) {
    e->climb = static_cast<uint8_t>((OriginalRand() & 7) - 3);
  }
  UpdateOriginalEffectMotion(e);
  return AdvanceMarkerPhase(m);
}
