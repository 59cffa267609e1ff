// Choosing the animations of the active view, and the map, sailing and
// shipyard looks.
#include "ships/ship_visual.h"

#include "entity/entity.h"
#include "entity/heading.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/circle.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSailingStepSpan = 40960, kSailingStepBase = 9;
constexpr uint32_t kFlagStepSpan = 20480, kFlagStepBase = 3;
constexpr uint32_t kSailingFlagBase = 96;
constexpr uint32_t kStruckFlag = 96;
constexpr uint32_t kBattleTickMultiplier = 2;
constexpr uint8_t kBattleTypes = 6;

OriginalShipOverlayRecord& Wake(OriginalShip* s) { return s->overlayRecords[0]; }
OriginalShipOverlayRecord& Flag(OriginalShip* s) { return s->overlayRecords[1]; }

void ClearOverlay(OriginalShipOverlayRecord* overlay) {
  overlay->node = nullptr;
  overlay->stepNode = 0;
}

void SelectOverlayStep(OriginalShipOverlayRecord* overlay, AnimationBundle* bundle, uint32_t index, int32_t step) {
  AnimationInstance a = OriginalOverlayInstance(*overlay);
  SelectAnimationStepByIndex(&a, bundle, index, step);
  StoreOriginalOverlayInstance(overlay, a);
}

void SelectOverlayAnimation(OriginalShipOverlayRecord* overlay, AnimationBundle* bundle, uint32_t index,
                            int32_t step) {
  AnimationInstance a = OriginalOverlayInstance(*overlay);
  SelectAnimationDirectionAtStep(&a, bundle, index, step);
  StoreOriginalOverlayInstance(overlay, a);
}

void SelectSailingLook(OriginalShip* s) {
  AnimationBundle* bundle = g_sailShipsAnimations;
  uint32_t animation = s->shipType * 16u + QuantizeOriginalHeading(s->header.heading, 16);
  if (s == OriginalPrimaryShip()) {
    SelectAnimationStepByIndex(&s->header.animation, bundle, animation, 0);
    return;
  }
  uint32_t distance = s->playerDistance;
  if (distance >= kSailingShownRange) return;
  if (s->header.allegiance < kAllegiancePlayer && distance <= kSailingFlagRange)
    SelectOverlayStep(&Flag(s), bundle, s->header.allegiance + kSailingFlagBase,
                      static_cast<int32_t>((kSailingFlagRange - distance) / kFlagStepSpan + kFlagStepBase));
  else
    ClearOverlay(&Flag(s));
  auto step = static_cast<int32_t>(distance / kSailingStepSpan) - static_cast<int32_t>(kSailingStepBase);
  SelectAnimationStepByIndex(&s->header.animation, bundle, animation, step);
}

// The index of the instance's step within its animation, 0 when unknown.
int32_t CurrentStepIndex(const AnimationInstance& a) {
  auto* animation = static_cast<const OriginalAnimationNode*>(a.node);
  auto* step = static_cast<const OriginalAnimationNode*>(a.stepNode);
  if (animation == nullptr || step == nullptr || animation->child == nullptr) return 0;
  auto index = step - static_cast<const OriginalAnimationNode*>(animation->child);
  return index >= 0 && index < AnimationChildCount(animation) ? static_cast<int32_t>(index) : 0;
}

bool BoatAtRest(const OriginalShip* s) {
  return (s->sailorCount == 0 && s->gunnerCount == 0 && s->marineCount == 0) || s->header.speed == 0;
}

AnimationBundle* FlagBundle(uint8_t type) {
  return type == 0 || type == 1 || type == 3 ? g_pennantFlagBundles : g_squareFlagBundles;
}

void SelectBattleFlag(OriginalShip* s) {
  bool struck = (s->header.flags & kShipStruck) != 0;
  if (s->header.allegiance > kAllegiancePlayer && !struck) {
    ClearOverlay(&Flag(s));
    return;
  }
  uint32_t base = struck ? kStruckFlag : s->header.allegiance * 16u;
  uint32_t wind = static_cast<uint8_t>(s->windDirection + 128) / 16u;
  AnimationInstance a = OriginalOverlayInstance(Flag(s));
  SelectAnimationDirection(&a, FlagBundle(s->shipType), base + wind);
  StoreOriginalOverlayInstance(&Flag(s), a);
}

void SelectBattleLook(OriginalShip* s) {
  uint32_t direction = QuantizeOriginalHeading(s->header.heading, 64);
  AnimationBundle* bundle = g_shipAnimations[s->shipType];
  if (s->shipType == kShipTypeRowingBoat && BoatAtRest(s))
    SelectAnimationStepByIndex(&s->header.animation, bundle, direction, CurrentStepIndex(s->header.animation));
  else
    SelectAnimationDirection(&s->header.animation, bundle, direction);
  s->header.animation.multiplier = kBattleTickMultiplier;
  if (s->shipType >= kBattleTypes) return;
  auto start = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) & 7);
  SelectOverlayAnimation(&Wake(s), g_movingWakeBundles, s->shipType * 64u + direction, start);
  SelectBattleFlag(s);
}

void DrawStep(const OriginalShip* s, int32_t x, int32_t y) {
  auto* step = static_cast<const OriginalAnimationNode*>(s->header.animation.stepNode);
  if (step == nullptr || g_backBufferSurface == nullptr) return;
  DrawAnimationStepToDirectDrawSurface(g_backBufferSurface, &g_drawClipRect, step, x, y, nullptr);
}

void RenderSailingShip(OriginalShip* s, int32_t x, int32_t y) {
  bool flagship = s == OriginalPrimaryShip();
  if ((s->header.flags & kShipFleetLeader) == 0) return;
  if (!flagship && (s->header.flags & kShipInPort) != 0) return;
  if (s == og_alias_g_highlightedShip && g_backBufferSurface != nullptr) {
    DrawPaletteCircleOutline(g_backBufferSurface, &g_drawClipRect, x, y, 16, 58);
    DrawPaletteCircleOutline(g_backBufferSurface, &g_drawClipRect, x, y, 17, 58);
  }
  DrawStep(s, x, y);
}

}  // namespace

AnimationInstance OriginalOverlayInstance(const OriginalShipOverlayRecord& overlay) {
  AnimationInstance a{};
  a.node = overlay.node;
  a.stepNode = reinterpret_cast<void*>(static_cast<uintptr_t>(overlay.stepNode));
  a.multiplier = overlay.multiplier;
  a.flags = overlay.flags;
  a.countdown = overlay.countdown;
  return a;
}

void StoreOriginalOverlayInstance(OriginalShipOverlayRecord* overlay, const AnimationInstance& a) {
  overlay->node = a.node;
  overlay->stepNode = EntityLink(a.stepNode);
  overlay->multiplier = a.multiplier;
  overlay->flags = a.flags;
  overlay->countdown = a.countdown;
}

// Mended: a ship type past the seven bundles, or a view whose bundle is
// not loaded, selects nothing.
void SelectOriginalShipVisualState(OriginalShip* s) {
  if (s == nullptr || s->shipType > kShipTypeRowingBoat) return;
  switch (g_activeViewId) {
    case kViewCaribbeanMap:
      if (g_mapAnimationBundle != nullptr)
        SelectAnimationStepByIndex(&s->header.animation, g_mapAnimationBundle, s->shipType, 1);
      break;
    case kViewSailing:
      if (g_sailShipsAnimations != nullptr) SelectSailingLook(s);
      break;
    case kViewBattle:
      if (g_shipAnimations[s->shipType] != nullptr) SelectBattleLook(s);
      break;
    default:
      break;
  }
}

void SetShipDisplayHeading(void*, uint8_t heading, OriginalShip* s) {
  if (s == nullptr || s->shipType > kShipTypeRowingBoat) return;
  SelectAnimationDirection(&s->header.animation, g_shipAnimations[s->shipType], QuantizeOriginalHeading(heading, 64));
}

// Mended: a ship without a current step is drawn in no view.
void RenderShipForActiveView(OriginalEntity* entity, int32_t x, int32_t y) {
  auto* s = reinterpret_cast<OriginalShip*>(entity);
  if (s == nullptr || s->header.animation.stepNode == nullptr) return;
  switch (g_activeViewId) {
    case kViewCaribbeanMap:
      DrawStep(s, x, y);
      break;
    case kViewSailing:
      RenderSailingShip(s, x, y);
      break;
    case kViewBattle:
      RenderOriginalBattleShip(s, x, y);
      break;
    case kViewFrontPort:
      RenderOriginalPortShip(s, x, y);
      break;
    default:
      break;
  }
}
const char* g_shipClassNames[7] = {"galleon", "frigate", "fluyte", "brig", "pinnace", "sloop", "rowingboat"};
