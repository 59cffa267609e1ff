// A ship going down: the sinking callback with its debris, survivors and
// end, and the debris' own update and draw.
#include <algorithm>

#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/class14.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/impact_carriers.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_visual.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kDebrisClearance = 30;
constexpr int32_t kDebrisDeepest = 20;
constexpr uint32_t kDebrisPerFrame = 4;
constexpr uint32_t kDebrisFirst = 71, kDebrisKinds = 19;
constexpr uint32_t kDebrisSequences = 68;
constexpr uint32_t kSplashFirst = 34, kSplashKinds = 3;
constexpr int32_t kSurvivorsEach = 3;
constexpr int32_t kPlunderGold = 10;
constexpr uint32_t kCaptureRange = 81920;
constexpr int32_t kFlagshipSafeCountdown = 150;
constexpr int kPostBattlePlacement = 4;
constexpr uint32_t kDefaultHullRadii[] = {880, 800, 720, 592, 560, 480};
constexpr uint32_t kDefaultBoatRadius = 260;
constexpr uint32_t kFleetProvokedBySinking = 0x200;

OriginalShip* AsShip(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }

// The debris spread; a radius the tuning left at 0 keeps the built-in one.
uint32_t HullLength(uint8_t type) {
  if (type == kShipTypeRowingBoat) {
    const uint8_t* r = og_alias_g_shipFallbackContactRadius;
    uint32_t v = r[0] | (r[1] << 8) | (r[2] << 16);
    return v != 0 ? v : kDefaultBoatRadius;
  }
  uint32_t v = static_cast<uint32_t>(OriginalTuningWord(og_alias_g_shipClassHullRadii, type));
  return v != 0 ? v : kDefaultHullRadii[std::min<uint8_t>(type, 5)];
}

void MakeDebris(OriginalShip* ship, uint32_t index) {
  uint32_t span = 2 * HullLength(ship->shipType);
  auto r1 = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % span);
  auto r2 = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % span);
  uint8_t h = ship->header.heading;
  int32_t x = ship->motionGeometry[0].x + static_cast<int32_t>((int64_t{r1} * OriginalSine(h + 128u)) >> 15);
  int32_t y = ship->motionGeometry[0].y - static_cast<int32_t>((int64_t{r2} * OriginalSine(h - 64u)) >> 15);
  OriginalEntity* e = AllocateOriginalEntityByClass(2);
  if (e == nullptr) return;
  e->x = static_cast<uint32_t>(x);
  e->y = static_cast<uint32_t>(y);
  e->z = static_cast<uint32_t>(-std::min<int32_t>(ship->sinkByte, kDebrisDeepest));
  e->viewMask = kViewBattle;
  e->updateCallback = reinterpret_cast<void*>(UpdateOriginalSinkingEffect);
  e->drawCallback = reinterpret_cast<void*>(DrawOriginalSinkingEffect);
  e->speed = static_cast<uint32_t>(OriginalRand() & 63);
  uint32_t turn = static_cast<uint32_t>(OriginalRand() & 127) + (index == 0 || index == 2 ? 128 : 0);
  e->heading = static_cast<uint8_t>(h + turn);
  SelectAnimationDirection(&e->animation, g_mainAnimationBundle,
                           kDebrisFirst + static_cast<uint32_t>(OriginalRand()) % kDebrisKinds);
}

// How many of *count the loss took; the count is read before the loss runs.
uint32_t Taken(OriginalShip* ship, const uint32_t* count, uint32_t (*loss)(OriginalShip*, uint32_t)) {
  uint32_t before = *count;
  uint32_t after = loss(ship, kSurvivorsEach);
  return before > after ? before - after : 0;
}

void SurvivorsLeave(OriginalShip* ship) {
  auto gold = static_cast<int32_t>(std::min<uint32_t>(ship->shipGold, kPlunderGold));
  ship->shipGold -= static_cast<uint32_t>(gold);
  float jewels = std::min(1.0f, ship->cargoAmounts[kCommodityJewels]);
  ship->cargoAmounts[kCommodityJewels] -= jewels;
  CreateOriginalClass14Entity(ship, 0, 0, 0, gold, jewels);
  uint32_t sailors = Taken(ship, &ship->sailorCount, ApplyOriginalShipField498Loss);
  uint32_t marines = Taken(ship, &ship->marineCount, ApplyOriginalShipField4a0Loss);
  uint32_t gunners = Taken(ship, &ship->gunnerCount, ApplyOriginalShipField49cLoss);
  CreateOriginalClass14Entity(ship, static_cast<int32_t>(marines), static_cast<int32_t>(sailors),
                              static_cast<int32_t>(gunners), 0, 0.0f);
}

bool BattleWon() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && SumOriginalUnitGroupMetric(flagship, static_cast<int32_t>(kCaptureRange)) == 0 &&
         !LandPartyAshore() && CountOriginalFleetValidShips(flagship) != 0 &&
         static_cast<uint32_t>(flagship->battleSlot) > static_cast<uint32_t>(kFlagshipSafeCountdown);
}

void GoUnder(OriginalShip* ship) {
  ++OriginalFleetLeaderOf(ship)->sunkCount;
  bool player = ship->header.allegiance == kAllegiancePlayer;
  if (!player && (ship->header.flags & kShipStruck) == 0)
    RequestOriginalQueuedMovie("gfx/ad/cm/msunk1.smk", 0, 1, nullptr, 0);
  DetachOriginalShipFromFleet(ship);
  ReleaseOriginalEntity(&ship->header);
  if (player) {
    g_presentationFlags |= kShipFlagshipLost;
    RequestOriginalQueuedMovie("gfx/ad/sm/lost.smk", 0, 1, nullptr, 0);
  } else if (BattleWon()) {
    ActivateOriginalControlRoot(ShipPostBattleRoot(), kPostBattlePlacement);
  }
}

}  // namespace

void StartOriginalShipSinking(OriginalShip* ship) {
  if (ship->header.allegiance != kAllegiancePlayer)
    MarkOriginalFleetStateFlags(ship, kFleetProvokedBySinking, kAllegiancePlayer);
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
  ReleaseOriginalObjectUi(&ship->objectUi);
  ship->panelPartner = nullptr;
}

int UpdateShipSinkingState(OriginalEntity* entity) {
  OriginalShip* ship = AsShip(entity);
  if (g_activeViewId == 0) return 1;
  if (g_activeViewId != kViewBattle) {
    ++OriginalFleetLeaderOf(ship)->sunkCount;
    ReleaseOriginalEntity(entity);
    return 0;
  }
  ++ship->sinkByte;
  if (OriginalShipOnCadence(ship, 1) && ship->header.speed != 0) ship->header.speed >>= 1;
  UpdateOriginalEffectMotion(entity);
  RefreshOriginalShipMotionGeometry(ship);
  int32_t height = OriginalShipStepHeight(ship);
  if (height - ship->sinkByte > kDebrisClearance) {
    for (uint32_t i = 0; i < kDebrisPerFrame; ++i) MakeDebris(ship, i);
    if (OriginalShipOnCadence(ship, 3)) SurvivorsLeave(ship);
  }
  if (ship->sinkByte > height) {
    GoUnder(ship);
    return 0;
  }
  SelectOriginalShipVisualState(ship);
  return 1;
}

int UpdateOriginalSinkingEffect(OriginalEntity* e) {
  UpdateOriginalEffectMotion(e);
  auto* node = static_cast<OriginalAnimationNode*>(e->animation.node);
  AnimationBundle* bundle = g_mainAnimationBundle;
  bool debris = bundle != nullptr && node != nullptr && node >= bundle->nodes &&
                static_cast<uint32_t>(node - bundle->nodes) >= kDebrisSequences &&
                static_cast<uint32_t>(node - bundle->nodes) < bundle->animationCount;
  if (debris) {
    auto z = static_cast<int32_t>(e->z);
    if (z < -2) {
      e->z = static_cast<uint32_t>(z + 2);
    } else {
      e->z = 0;
      e->speed >>= 1;
      SelectAnimationDirection(&e->animation, bundle, kSplashFirst + static_cast<uint32_t>(OriginalRand()) % kSplashKinds);
    }
  } else if ((e->animation.flags & kAnimationRunning) == 0) {
    ReleaseOriginalEntity(e);
    return 0;
  }
  if (static_cast<int32_t>(e->speed) > 0) e->speed = static_cast<uint32_t>(std::max<int32_t>(0, static_cast<int32_t>(e->speed) - 2));
  return 1;
}

void DrawOriginalSinkingEffect(OriginalEntity* e, int32_t x, int32_t y) {
  auto* step = static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
  if (step == nullptr) return;
  bool plain = (e->flags & kEntityBackground) != 0 || e->z == 0;
  DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, step, x, y, plain ? nullptr : g_transparencyRemapTable);
}
