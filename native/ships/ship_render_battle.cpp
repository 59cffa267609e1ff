// The battle look: the sprite assembled from its part cels by damage, the
// wake and flag, fire and smoke at the attachment points, the selection
// mark, the sinking slide and countdown; and the shipyard's picture.
#include <algorithm>
#include <climits>

#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/attached_animation.h"
#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_visual.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSelectionEntry = 23;
constexpr uint32_t kSinkingEntry = 14, kSinkingSignFrame = 11, kSinkingFirstStage = 12, kSinkingStages = 9;
constexpr int32_t kStageOffsetX = 35, kStageOffsetY = 8;
constexpr uint8_t kFlagHeights[6] = {12, 27, 23, 21, 20, 18};
constexpr int kMastPointSlots = 4;

struct BattleDraw {
  OriginalShip* ship;
  int32_t x, y;
  RECT clip;
};

const OriginalAnimationNode* Cels(const OriginalAnimationNode* step) {
  return static_cast<const OriginalAnimationNode*>(step->child);
}
const OriginalAnimationNode* Step(const OriginalShip* s) {
  return static_cast<const OriginalAnimationNode*>(s->header.animation.stepNode);
}
uint16_t CelKind(const OriginalAnimationNode* cel) { return cel->flags & kAnimationKindMask; }
bool IsSide(uint32_t id) { return id >= kPartFirstSide && id <= kPartLastSide; }
bool IsMast(uint32_t id) { return id >= kPartMast0 && id <= kPartMast2Upper; }
uint32_t MastOf(uint32_t id) { return id == kPartMast0 ? 0 : id == kPartMast1 ? 1 : 2; }

const OriginalSpriteFrame* BundleFrame(SpriteBundle* bundle, uint32_t entry, uint32_t frame) {
  if (bundle == nullptr || bundle->entries == nullptr || entry >= bundle->entryCount) return nullptr;
  const OriginalSpriteEntry& e = bundle->entries[entry];
  if (e.frames == nullptr || frame >= e.frameCount) return nullptr;
  return static_cast<const OriginalSpriteFrame*>(e.frames) + frame;
}

bool AdvancesOverlays() {
  return (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationPaused) == 0 &&
         g_activeSimState == kSimBattle;
}

void DrawOverlay(OriginalShipOverlayRecord* overlay, int32_t x, int32_t y, const RECT* clip, bool blend) {
  auto* step = reinterpret_cast<const OriginalAnimationNode*>(static_cast<uintptr_t>(overlay->stepNode));
  if (step == nullptr) return;
  DrawAnimationStepCels(&g_drawSurfaceDesc, clip, step, x, y, nullptr);
  if (blend && g_uiRenderContext != nullptr)
    CompositeAnimationStepCels(&g_drawSurfaceDesc, clip, step, x, y, g_uiRenderContext->blendTable);
  if (!AdvancesOverlays()) return;
  AnimationInstance a = OriginalOverlayInstance(*overlay);
  AdvanceAnimationInstance(&a);
  StoreOriginalOverlayInstance(overlay, a);
}

void DrawFrame(const OriginalSpriteFrame* frame, int32_t x, int32_t y, const RECT* clip) {
  if (frame != nullptr) ShadowDrawRleFrameToLockedBuffer(&g_drawSurfaceDesc, clip, frame, x, y);
}

void DrawSelectionMark(const BattleDraw& d, uint32_t frameIndex) {
  if ((d.ship->header.flags & kShipSelected) == 0) return;
  const OriginalSpriteFrame* mark = BundleFrame(g_shipOverlaySprites, kSelectionEntry, frameIndex);
  if (mark == nullptr) return;
  int32_t left = (d.x - static_cast<int32_t>(mark->width) / 2) & ~1;
  int32_t top = (d.y - static_cast<int32_t>(mark->height) / 2) & ~1;
  FillRleFrameMaskToLockedBuffer(&g_drawSurfaceDesc, &d.clip, mark, left, top, 0);
}

// The entry of the ship type's sprites whose frames hold the frame (an
// atlas frame names its entry itself).
const OriginalSpriteEntry* EntryHolding(const OriginalShip* s, const OriginalSpriteFrame* frame) {
  if (frame->ownerEntry != nullptr) return static_cast<const OriginalSpriteEntry*>(frame->ownerEntry);
  SpriteBundle* bundle = s->shipType <= kShipTypeRowingBoat ? g_shipSpriteBundles[s->shipType] : nullptr;
  if (bundle == nullptr || bundle->entries == nullptr) return nullptr;
  for (uint32_t i = 0; i < bundle->entryCount; ++i) {
    const OriginalSpriteEntry& e = bundle->entries[i];
    auto* first = static_cast<const OriginalSpriteFrame*>(e.frames);
    if (first != nullptr && frame >= first && frame < first + e.frameCount) return &e;
  }
  return nullptr;
}

// The animation number of the ship's current animation in its bundle.
int32_t AnimationNumber(const OriginalShip* s) {
  AnimationBundle* bundle = s->shipType <= kShipTypeRowingBoat ? g_shipAnimations[s->shipType] : nullptr;
  auto* node = static_cast<const OriginalAnimationNode*>(s->header.animation.node);
  if (bundle == nullptr || node == nullptr || bundle->nodes == nullptr) return -1;
  return static_cast<int32_t>(node - bundle->nodes);
}

// An identifier outside the lists: said once, then marked as said.
void ReportUnknownPart(const OriginalShip* s, OriginalAnimationNode* cel) {
  const char* name = s->shipType <= kShipTypeRowingBoat ? g_shipClassNames[s->shipType] : "ship";
  ReferenceLog("%s direction %d has missing identifier.", name, AnimationNumber(s) + 1);
  cel->nodeNumber = kPartReported;
}

void DrawMastPoint(const BattleDraw& d, uint32_t id, int counter, int32_t px, int32_t py) {
  if (counter >= kMastPointSlots) return;
  OriginalShipMarkerGroup& mast = d.ship->mastGroups[id == kPointMast0 ? 0 : id == kPointMast0 + 1 ? 1 : 2];
  DrawAnimationInstanceAt(static_cast<OriginalAttachedAnimation*>(mast.attachments[counter + 4]), px, py);
  DrawAnimationInstanceAt(static_cast<OriginalAttachedAnimation*>(mast.attachments[counter]), px, py);
}

void DrawPoint(const BattleDraw& d, const OriginalAnimationNode* cel, int counters[kMastPointSlots]) {
  uint32_t id = cel->nodeNumber;
  int32_t px = d.x + static_cast<int32_t>(cel->x), py = d.y + static_cast<int32_t>(cel->y);
  if (id >= kPointMast0 && id <= kPointMast2Upper) {
    DrawMastPoint(d, id, counters[id - kPointMast0]++, px, py);
  } else if (id >= kPointFirstSideFire && id < kPointFirstSideFire + 6) {
    DrawAnimationInstanceAt(
        static_cast<OriginalAttachedAnimation*>(d.ship->sideGroups[id - kPointFirstSideFire].attachments[1]), px, py);
  } else if (id >= kPointFirstSideSmoke && id < kPointFirstSideSmoke + 6) {
    DrawAnimationInstanceAt(
        static_cast<OriginalAttachedAnimation*>(d.ship->sideGroups[id - kPointFirstSideSmoke].attachments[0]), px, py);
  }
}

int32_t FlagY(const OriginalShip* s, int32_t y, const OriginalAnimationNode* cel) {
  return y + static_cast<int32_t>(cel->y) + (s->shipType < 6 ? kFlagHeights[s->shipType] : 0);
}

void DrawSpriteCel(const BattleDraw& d, OriginalAnimationNode* cel, uint32_t* sides) {
  const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
  if (frame == nullptr) return;
  uint32_t id = cel->nodeNumber;
  int32_t cx = d.x + static_cast<int32_t>(cel->x), cy = d.y + static_cast<int32_t>(cel->y);
  if (IsSide(id)) {
    DrawFrame(OriginalShipPartFrame(d.ship, cel), cx, cy, &d.clip);
    if (++*sides == og_alias_g_shipClassPartCount[d.ship->shipType]) DrawOverlay(&d.ship->overlayRecords[0], d.x, d.y, &d.clip, false);
  } else if (IsMast(id)) {
    DrawFrame(OriginalShipPartFrame(d.ship, cel), cx, cy, &d.clip);
    if (id == kPartMast1) DrawOverlay(&d.ship->overlayRecords[1], d.x, FlagY(d.ship, d.y, cel), &d.clip, false);
  } else {
    if (id != kPartReported) ReportUnknownPart(d.ship, cel);
    DrawFrame(frame, cx, cy, &d.clip);
  }
}

int32_t StepHeight(const OriginalAnimationNode* step) {
  int32_t top = INT32_MAX, bottom = INT32_MIN;
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    const OriginalAnimationNode* cel = Cels(step) + i;
    const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
    if (frame == nullptr) continue;
    top = std::min(top, static_cast<int32_t>(cel->y));
    bottom = std::max(bottom, static_cast<int32_t>(cel->y) + static_cast<int32_t>(frame->height));
  }
  return bottom > top ? bottom - top : 0;
}

void DrawSinkingCountdown(const BattleDraw& d, const OriginalAnimationNode* step) {
  const OriginalShip* s = d.ship;
  if ((s->header.flags & kShipSinkingAnnounced) == 0 || s->battleSlot >= kSinkingSignFrames) return;
  const OriginalSpriteFrame* sign = BundleFrame(g_battleSprites, kSinkingEntry, kSinkingSignFrame);
  if (sign == nullptr) return;
  int32_t left = d.x - static_cast<int32_t>(sign->width) / 2;
  int32_t top = d.y - StepHeight(step) / 2 - static_cast<int32_t>(sign->height);
  DrawFrame(sign, left, top, &d.clip);
  int32_t stage = std::clamp(s->battleSlot / 15, 0, static_cast<int32_t>(kSinkingStages) - 1);
  const OriginalSpriteFrame* mark = BundleFrame(g_battleSprites, kSinkingEntry, kSinkingFirstStage + stage);
  if (mark != nullptr)
    DrawFrame(mark, left + kStageOffsetX - static_cast<int32_t>(mark->width) / 2, top + kStageOffsetY, &d.clip);
}

void DrawWholeShip(const BattleDraw& d, const OriginalAnimationNode* step) {
  DrawSelectionMark(d, 0);
  uint32_t sides = 0;
  int counters[kMastPointSlots] = {};
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    auto* cel = const_cast<OriginalAnimationNode*>(Cels(step) + i);
    if (CelKind(cel) == kCelKindSprite)
      DrawSpriteCel(d, cel, &sides);
    else if (CelKind(cel) == kCelKindPoint)
      DrawPoint(d, cel, counters);
  }
  DrawSinkingCountdown(d, step);
}

void DrawBoat(const BattleDraw& d, const OriginalAnimationNode* step) {
  DrawSelectionMark(d, 1);
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    const OriginalAnimationNode* cel = Cels(step) + i;
    int32_t cx = d.x + static_cast<int32_t>(cel->x), cy = d.y + static_cast<int32_t>(cel->y);
    if (CelKind(cel) == kCelKindSprite)
      DrawFrame(AnimationCelFrame(cel), cx, cy, &d.clip);
    else if (CelKind(cel) == kCelKindPoint && cel->nodeNumber == kPointBoatFlag)
      DrawOverlay(&d.ship->overlayRecords[1], cx, cy, &d.clip, false);
  }
}

// Each part is clipped at the water line it has when afloat and drawn
// once more through the blend table.
void DrawSinkingShip(const BattleDraw& d, const OriginalAnimationNode* step) {
  int32_t sink = d.ship->sinkByte;
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    const OriginalAnimationNode* cel = Cels(step) + i;
    const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
    if (CelKind(cel) != kCelKindSprite || frame == nullptr) continue;
    uint32_t id = cel->nodeNumber;
    int32_t cx = d.x + static_cast<int32_t>(cel->x), cy = d.y + static_cast<int32_t>(cel->y);
    if (!IsSide(id) && !IsMast(id)) {
      DrawFrame(frame, cx, cy + sink, &d.clip);
      continue;
    }
    const OriginalSpriteFrame* part = OriginalShipPartFrame(d.ship, cel);
    RECT clip = d.clip;
    // The clip is inclusive: its last row is the part's last row afloat.
    clip.bottom = std::min(clip.bottom, static_cast<LONG>(cy + static_cast<int32_t>(part->height) - 1));
    DrawFrame(part, cx, cy + sink, &clip);
    if (g_uiRenderContext != nullptr)
      CompositeRleFrameToLockedBuffer(&g_drawSurfaceDesc, &clip, part, cx, cy + sink, g_uiRenderContext->blendTable);
    if (id == kPartMast1) DrawOverlay(&d.ship->overlayRecords[1], d.x, FlagY(d.ship, d.y, cel) + sink, &clip, true);
  }
}

}  // namespace

const OriginalSpriteFrame* OriginalShipPartFrame(const OriginalShip* s, const OriginalAnimationNode* cel) {
  const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
  if (frame == nullptr) return nullptr;
  uint32_t id = cel->nodeNumber;
  uint8_t condition = 255, damaged = 0, wrecked = 0;
  if (IsSide(id)) {
    condition = s->sideGroups[id - kPartFirstSide].condition;
    damaged = og_alias_g_shipSideDamagedThreshold;
    wrecked = og_alias_g_shipSideWreckedThreshold;
  } else if (IsMast(id)) {
    condition = s->mastGroups[MastOf(id)].condition;
    damaged = og_alias_g_shipMastDamagedThreshold;
    wrecked = og_alias_g_shipMastWreckedThreshold;
  } else {
    return frame;
  }
  uint32_t step = condition < wrecked ? 2 : condition < damaged ? 1 : 0;
  const OriginalSpriteEntry* entry = EntryHolding(s, frame);
  if (entry == nullptr) return frame;
  // Mended: a part sprite with fewer than three frames shows its last one.
  auto* first = static_cast<const OriginalSpriteFrame*>(entry->frames);
  uint64_t index = static_cast<uint64_t>(frame - first);
  return first + std::min<uint64_t>(index + step, entry->frameCount - 1);
}

void RenderOriginalBattleShip(OriginalShip* s, int32_t x, int32_t y) {
  const OriginalAnimationNode* step = Step(s);
  if (step == nullptr || step->child == nullptr || s->shipType > kShipTypeRowingBoat) return;
  BattleDraw d{s, x, y, g_drawClipRect};
  if (s->sinkByte != 0)
    DrawSinkingShip(d, step);
  else if (s->shipType == kShipTypeRowingBoat)
    DrawBoat(d, step);
  else
    DrawWholeShip(d, step);
}

void RenderOriginalPortShip(OriginalShip* s, int32_t x, int32_t y) {
  const OriginalAnimationNode* step = Step(s);
  if (step == nullptr || step->child == nullptr || g_uiRenderContext == nullptr) return;
  ShimSurface* surface = g_uiRenderContext->backBuffer;
  if (surface == nullptr) return;
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    const OriginalAnimationNode* cel = Cels(step) + i;
    const OriginalSpriteFrame* frame = CelKind(cel) == kCelKindSprite ? OriginalShipPartFrame(s, cel) : nullptr;
    if (frame != nullptr)
      ShadowDrawSpriteFrameToDirectDrawSurface(surface, &g_uiRenderContext->clipRect, frame,
                                               x + static_cast<int32_t>(cel->x), y + static_cast<int32_t>(cel->y));
  }
}

int32_t OriginalShipStepHeight(const OriginalShip* ship) {
  auto* step = static_cast<const OriginalAnimationNode*>(ship->header.animation.stepNode);
  return step != nullptr ? StepHeight(step) : 0;
}
