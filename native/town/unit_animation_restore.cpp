// The picture chosen anew for a unit read from a saved game or standing up
// after a surrender.
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"

namespace {

// Animations of the effect bundles the effect units show.
constexpr uint32_t kGrenadeAnimation = 11;
constexpr uint32_t kShotAnimation = 2;

AnimationBundle* RestoredBundle(uint8_t type, uint8_t variant) {
  if ((type == 2 || type == 3) && variant == kVariantCutlass) return g_governorWalkBundle;
  if (type == kUnitTypeBarrel) return g_type20EffectBundle;
  if (type == kUnitTypeFortGun) return nullptr;
  return OriginalUnitFirstBundle(type, variant);
}

}  // namespace

void RestoreOriginalUnitAnimation(OriginalUnit* unit) {
  AnimationInstance& animation = unit->header.animation;
  if (g_activeViewId != kViewBattle) {
    animation = AnimationInstance{};
    return;
  }
  uint8_t type = unit->unitType;
  bool stopped = type == kUnitTypeLandCannon || type == kUnitTypeBarrel;
  AnimationBundle* bundle = RestoredBundle(type, unit->variant);
  unit->direction = 0;
  SelectOriginalUnitBundle(unit, bundle, stopped);
  TurnOriginalUnitToHeading(unit, bundle, stopped);
  switch (type) {
    case kUnitTypeFortGun: animation = AnimationInstance{}; break;
    case kUnitTypeGrenade: SelectAnimationDirection(&animation, g_effectAnimations, kGrenadeAnimation); break;
    case 22: case 24: SelectAnimationDirection(&animation, g_effectAnimations, kShotAnimation); break;
    case 30: SelectAnimationDirection(&animation, g_type30EffectBundle, 0); break;
    default: break;
  }
}
