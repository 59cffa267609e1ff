// The creators of the battle's effects.
#include "audio/image_vars.h"
#include "entity/building_marker_effect.h"
#include "entity/callback_table.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/heading.h"
#include "entity/image_vars.h"
#include "entity/world_services.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"

namespace {

template <typename Function>
void* Callback(Function callback) {
  return reinterpret_cast<void*>(callback);
}

OriginalEntity* NewEffect(int32_t x, int32_t y, int32_t z, void* update, void* draw) {
  OriginalEntity* e = AllocateOriginalEntityByClass(2);
  if (e == nullptr) return nullptr;
  e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y), e->z = static_cast<uint32_t>(z);
  e->viewMask = kViewBattle;
  e->updateCallback = update;
  e->drawCallback = draw;
  return e;
}

// Mended: a bound of 0 would divide by zero; the draw is still made, so the
// order of the draws stays the same.
uint32_t Below(uint32_t bound) {
  auto r = static_cast<uint32_t>(OriginalRand());
  return bound == 0 ? 0 : r % bound;
}

int32_t Sine(uint32_t heading) { return g_sinCosineTable[heading & 255]; }

}  // namespace

int CreateOriginalDirectionalCompositeEffect(const OriginalWorldPoint* p, uint8_t heading) {
  OriginalEntity* e = NewEffect(p->x, p->y, p->z, OriginalEntityCallbackAtSlot(kSlotUpdateOriginalAmbientShipEffect),
                                Callback(CompositeOriginalAmbientShipEffect));
  if (e == nullptr) return 0;
  return SelectAnimationDirection(&e->animation, g_mainAnimationBundle, 18u + QuantizeOriginalHeading(heading, 16));
}

void CreateOriginalDelayedRadialEffects(const OriginalWorldPoint* p, uint32_t count, uint32_t radius) {
  for (uint32_t i = 0; i < count; ++i) {
    OriginalEntity* e = NewEffect(p->x, p->y, 0, Callback(UpdateOriginalDelayedAnimationEffect),
                                  OriginalEntityCallbackAtSlot(kSlotDrawOriginalAmbientShipEffect));
    if (e == nullptr) continue;
    uint32_t angle = static_cast<uint32_t>(OriginalRand()) & 255;
    auto distance = static_cast<int32_t>(Below(radius));
    e->x = static_cast<uint32_t>(p->x + static_cast<int32_t>((int64_t{distance} * Sine(angle)) >> 15));
    e->y = static_cast<uint32_t>(p->y - static_cast<int32_t>((int64_t{distance} * Sine(angle + 64)) >> 15));
    e->speed = static_cast<uint32_t>(OriginalRand() & 7);
  }
}

void CreateOriginalTemporaryAnimations(AnimationBundle* bundle, const OriginalWorldPoint* p, uint32_t count,
                                       uint32_t spread) {
  for (uint32_t n = count; n > 0; --n) {
    OriginalEntity* e = NewEffect(p->x, p->y, 0, Callback(UpdateOriginalTemporaryAnimation),
                                  OriginalEntityCallbackAtSlot(kSlotDrawOriginalAmbientShipEffect));
    if (e == nullptr) continue;
    bool last = n == 1;
    if (!last) {
      auto half = static_cast<int32_t>(spread / 2);
      e->x = static_cast<uint32_t>(p->x + static_cast<int32_t>(Below(spread)) - half);
      e->y = static_cast<uint32_t>(p->y + static_cast<int32_t>(Below(spread)) - half);
      e->z = static_cast<uint32_t>(OriginalRand() % 10 + 10);
    }
    e->flags |= kEntityNotHoverable;
    SelectAnimationDirection(&e->animation, bundle, 0);
    if (OriginalRand() % 4 == 0 || last)
      RequestOriginalSound(g_soundTable, 19 + (OriginalRand() & 3), EntityX(e), EntityY(e), 0, 0, 255, 0);
  }
}

OriginalEntity* CreateOriginalShipMarkerEffect(int32_t x, int32_t y, int32_t z) {
  bool high = (g_presentationFlags & kPresentationDetailHigh) != 0;
  OriginalEntity* e =
      NewEffect(x, y, z, Callback(UpdateOriginalShipMarkerEffect),
                high ? Callback(CompositeOriginalBuildingMarkerEffect) : Callback(DrawOriginalBuildingMarkerEffect));
  if (e == nullptr) return nullptr;
  auto* m = reinterpret_cast<OriginalBuildingMarkerEffect*>(e);
  e->flags |= kEntityNotHoverable | kEntityNoTerrainRefresh | 0x2;
  m->lifetime = (OriginalRand() & 63) + 60;
  m->startDelay = 30;
  e->climb = static_cast<uint8_t>(OriginalRand() % 3 - 1);
  uint8_t heading = 0, strength = 0;
  if (EntityWorld().sampleWind != nullptr) EntityWorld().sampleWind(x, y, &heading, &strength);
  e->heading = heading;
  e->speed = strength / 2u;
  SelectAnimationDirection(&e->animation, g_markerEffectBundle, 8 + static_cast<uint32_t>(OriginalRand() % 3));
  return e;
}

void GetOriginalShipCelEffectOffset(const OriginalEntity* ship, const OriginalAnimationNode* cel, int32_t* dx,
                                    int32_t* dy, int32_t* dz) {
  auto cx = static_cast<int32_t>(cel->x), cy = static_cast<int32_t>(cel->y);
  uint8_t h = ship->heading;
  *dx = cx * 16;
  // Kept: 32-bit products, as the game computes them.
  auto p = static_cast<int32_t>(static_cast<uint32_t>(Sine(h + 64u)) * static_cast<uint32_t>(cx));
  if (h < 128) p = static_cast<int32_t>(0u - static_cast<uint32_t>(p));
  *dy = static_cast<int32_t>(static_cast<uint32_t>(p) * 32u) >> 15;
  *dz = cy - *dy / 32;
}

void EmitOriginalShipCelEffect(OriginalEntity* ship, const OriginalAnimationNode* cel) {
  int32_t dx = 0, dy = 0, dz = 0;
  GetOriginalShipCelEffectOffset(ship, cel, &dx, &dy, &dz);
  int32_t x = EntityX(ship) + dx + (OriginalRand() & 255) - 128;
  int32_t y = EntityY(ship) + dy + (OriginalRand() & 255) - 128;
  CreateOriginalShipMarkerEffect(x, y, -(dz + GetOriginalBattleTerrainOffset(x, y)));
}
