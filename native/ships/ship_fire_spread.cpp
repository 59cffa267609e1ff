// The fire animations of a part, the spread lists over the ship and the
// smoke puffs at the sprite's smoke points.
#include "entity/effects.h"
#include "entity/image_vars.h"
#include "gfx/animation_bundle.h"
#include "gfx/attached_animation.h"
#include "runtime/random.h"
#include "ships/ship_fire.h"
#include "ships/ship_fire_steps.h"

namespace {

constexpr uint32_t kFireSequence = 3;
constexpr int kEnd = -1;
constexpr int kNotSloop = 0x100;  // a list entry a sloop skips

// The parts a burning part spreads to, first not yet burning wins.
constexpr int kSpreadLists[9][5] = {
    {1, 2, 6, kEnd, kEnd},                  // side group 0
    {0, 3, 6, kEnd, kEnd},                  // side group 1
    {0, 3 | kNotSloop, 4, 7, kEnd},         // side group 2
    {2 | kNotSloop, 1, 5, 7, kEnd},         // side group 3
    {2, 5, 8, kEnd, kEnd},                  // side group 4
    {4, 3, 8, kEnd, kEnd},                  // side group 5
    {7, 0, 1, kEnd, kEnd},                  // mast 0
    {6, 8, 2, 3, kEnd},                     // mast 1
    {7, 4, 5, kEnd, kEnd},                  // mast 2
};

// Smoke point kinds of the sprite's cels: 51 mast 0, 52 mast 1, 53 and 54
// mast 2, 61-66 side groups 0-5.
constexpr uint32_t kSmokeMast0 = 51, kSmokeMast2Upper = 54, kSmokeFirstSide = 61;

void StartFire(void** slot) {
  if (*slot != nullptr) return;
  uint32_t sequence = kFireSequence + (static_cast<uint32_t>(OriginalRand()) & 1);
  int32_t step = OriginalRand() & 7;
  CreateOriginalAttachedAnimation(reinterpret_cast<OriginalAttachedAnimation**>(slot), g_mainAnimationBundle, 0,
                                  sequence, step);
}

int32_t* PuffsOf(OriginalShip* ship, uint32_t kind) {
  if (kind >= kSmokeMast0 && kind <= kSmokeMast2Upper) {
    uint32_t mast = kind - kSmokeMast0;
    return &ship->mastGroups[mast < 2 ? mast : 2].effectTimer;
  }
  if (kind >= kSmokeFirstSide && kind < kSmokeFirstSide + 6) return &ship->sideGroups[kind - kSmokeFirstSide].effectTimer;
  return nullptr;
}

}  // namespace

void StartOriginalSideFire(OriginalShip* ship, uint32_t group) { StartFire(&ship->sideGroups[group].attachments[1]); }

void StartOriginalMastFires(OriginalShip* ship, uint32_t mast) {
  uint32_t slots = mast == 2 ? 3 : mast == 1 && ship->shipType == kSloopType ? 4 : 2;
  for (uint32_t slot = 4; slot < 4 + slots; ++slot) StartFire(&ship->mastGroups[mast].attachments[slot]);
}

void SpreadOriginalShipFire(OriginalShip* ship, uint32_t part, bool withFlames) {
  for (int entry : kSpreadLists[part]) {
    if (entry == kEnd) return;
    if ((entry & kNotSloop) != 0 && ship->shipType == kSloopType) continue;
    uint32_t to = static_cast<uint32_t>(entry & 0xff);
    if ((ship->burningParts & (1u << to)) != 0) continue;
    ship->burningParts |= 1u << to;
    if (!withFlames) return;
    if (to < kSideGroupParts)
      StartOriginalSideFire(ship, to);
    else
      StartOriginalMastFires(ship, to - kSideGroupParts);
    return;
  }
}

void EmitOriginalShipFireSmoke(OriginalShip* ship) {
  auto* step = static_cast<const OriginalAnimationNode*>(ship->header.animation.stepNode);
  if (step == nullptr) return;
  auto* cels = static_cast<const OriginalAnimationNode*>(step->child);
  for (int32_t i = 0; cels != nullptr && i < AnimationChildCount(step); ++i) {
    int32_t* puffs = PuffsOf(ship, cels[i].nodeNumber);
    if (puffs == nullptr || *puffs == 0) continue;
    EmitOriginalShipCelEffect(&ship->header, &cels[i]);
    --*puffs;
  }
}
