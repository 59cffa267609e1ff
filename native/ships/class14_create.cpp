// Creating survivors and plunder, their animations, and the class-15
// ambient animations.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "ships/class14.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

uint32_t SpawnRadius(uint8_t shipType) {
  return shipType < 6 ? static_cast<uint32_t>(og_alias_g_shipClassHullRadii[shipType])
                      : static_cast<uint32_t>(og_alias_g_shipClassEngageDefault);
}

}  // namespace

int OriginalClass14EveryNthStep(const OriginalEntity* e, uint32_t n) {
  auto c = static_cast<uint8_t>(e->cadenceTag ^ static_cast<uint8_t>(og_pack_g_currentEntityCadence));
  return c % n == 0;
}

OriginalClass14Entity* CreateOriginalClass14Entity(OriginalShip* ship, int32_t marines, int32_t sailors,
                                                   int32_t gunners, int32_t pesos, float value) {
  auto* c = reinterpret_cast<OriginalClass14Entity*>(AllocateOriginalEntityByClass(14));
  if (c == nullptr) return nullptr;
  OriginalEntity* e = &c->header;
  uint32_t radius = SpawnRadius(ship->shipType);
  auto r = static_cast<uint32_t>(OriginalRand());
  // Mended: a spawn radius of 0 places the entity on its ship rather than
  // dividing by zero.
  auto distance = static_cast<int32_t>(radius == 0 ? 0 : r % radius);
  auto heading = static_cast<uint8_t>(OriginalRand());
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(EntityX(&ship->header), EntityY(&ship->header), heading, distance, &x, &y);
  e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
  bool persons = marines + sailors + gunners != 0;
  e->updateCallback = persons ? reinterpret_cast<void*>(UpdateOriginalClass14Counts)
                              : reinterpret_cast<void*>(UpdateOriginalClass14Basic);
  e->drawCallback = reinterpret_cast<void*>(DrawOriginalClass14Entity);
  e->viewMask = kViewBattle;
  e->flags |= kEntityNotHoverable;
  e->allegiance = ship->header.allegiance;
  c->sourceShip = ship;
  c->marines = marines, c->sailors = sailors, c->gunners = gunners;
  c->pesos = pesos, c->value = value;
  OriginalEntityActionCallback first = FindOriginalClass14CountTarget;
  if (!persons) {
    c->variant = OriginalRand() % 5;
    e->flags |= kClass14Plunder;
    first = FindOriginalClass14ValueTarget;
  }
  AddOriginalEntityCallbackAction(e, kActionReleaseOnComplete, 1, first, 0);
  SelectOriginalClass14Animation(e);
  return c;
}

void SelectOriginalClass14Animation(OriginalEntity* e) {
  auto* c = reinterpret_cast<OriginalClass14Entity*>(e);
  if ((e->flags & kClass14Plunder) != 0) {
    SelectAnimationDirection(&e->animation, g_mainAnimationBundle, 88 + static_cast<uint32_t>(c->variant));
  } else if (e->allegiance == kAllegiancePlayer) {
    int32_t start = OriginalRand() & 15;
    SelectAnimationDirectionAtStep(&e->animation, g_mainAnimationBundle, 93 + static_cast<uint32_t>(OriginalRand() % 4),
                                   start);
  } else {
    SelectAnimationDirection(&e->animation, g_mainAnimationBundle, 132 + static_cast<uint32_t>(OriginalRand() % 5));
  }
}

// A random start begins at a drawn step of the first sixteen.
void SelectOriginalClass15Animation(OriginalEntity* e, int randomStart) {
  int32_t start = randomStart ? OriginalRand() & 15 : 0;
  SelectAnimationDirectionAtStep(&e->animation, g_mainAnimationBundle, 98 + static_cast<uint32_t>(OriginalRand() % 18),
                                 start);
}
