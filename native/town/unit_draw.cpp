// The land units' draw callback: the status marks (surrender, capture,
// loot, prisoner, the strength and hit-point bars) and then the cels of the
// current step, mirrored as each cel says, into the locked back buffer.
#include "entity/locked_draw.h"
#include "entity/world_geometry.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/attached_animation.h"
#include "gfx/draw_state.h"
#include "gfx/shadow_draw.h"
#include "runtime/math_entries.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_scene.h"

namespace {

// Palette indices of the marks.
constexpr uint8_t kOutline = 0;
constexpr uint8_t kLedMark = 58;
constexpr uint8_t kLootMark = 67;
constexpr uint8_t kLootFullBase = 60;
constexpr uint8_t kSelectedMark = 188;
constexpr uint8_t kUnledMark = 165;
constexpr uint8_t kHitPointColour = 41;
constexpr uint8_t kBarRemainder = 31;
constexpr int32_t kHalfWidth = 8;
constexpr int32_t kBarWidth = 16;
constexpr int32_t kRaisedGroundLift = 76;
constexpr uint16_t kAttachedCel = 0x180;
constexpr uint32_t kFuseCel = 1;
constexpr uint32_t kSmokeCel = 2;

using LockedBlit = void (*)(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);
// mirror bits 0x800 (x) and 0x1000 (y), as a two-bit index
constexpr LockedBlit kCelBlits[4] = {ShadowDrawRleFrameToLockedBuffer, ShadowDrawRleFrameReverseXToLockedBuffer,
                                     ShadowDrawRleFrameReverseYToLockedBuffer,
                                     ShadowDrawRleFrameReverseXYToLockedBuffer};

struct Marks {
  int32_t x, y;  // the screen point
  bool blink;
  uint8_t Blinking(uint8_t colour) const { return blink ? kOutline : colour; }
  void Line(int32_t y0, uint8_t colour, int32_t from = -kHalfWidth, int32_t to = kHalfWidth) const {
    DrawOriginalLockedLine(&g_drawSurfaceDesc, &g_drawClipRect, x + from, y0, x + to, y0, colour);
  }
  void Ellipse(uint32_t rx, uint32_t ry, uint8_t colour) const {
    DrawOriginalLockedEllipse(&g_drawSurfaceDesc, &g_drawClipRect, x, y, rx, ry, colour);
  }
};

void TownSideMarks(const OriginalUnit* unit, const Marks& m) {
  if (unit->surrendering != 0) {
    m.Line(m.y + 5, kOutline);
    m.Line(m.y + 6, unit->following != 1 ? kUnledMark : m.Blinking(kLedMark));
    m.Line(m.y + 7, kOutline);
  }
  if (IsOriginalUnitMarkedForCapture(unit) && unit->routeMarkB == 1) {
    m.Ellipse(8, 4, kOutline);
    m.Ellipse(7, 3, m.Blinking(kSelectedMark));
  }
}

// A bar of width w grown from the left, the rest of the 16 in the remainder.
void Bar(const Marks& m, int32_t row, int32_t w, uint8_t colour, uint8_t remainder) {
  m.Line(row, colour, -kHalfWidth, -kHalfWidth + w);
  if (w != kBarWidth) m.Line(row, remainder, -kHalfWidth + w + 1, kHalfWidth);
}

int32_t BarWidth(double full, double now) {
  // Mended: a type without a full value draws an empty bar rather than
  // dividing by zero.
  return full > 0 ? OriginalFtolFromX87(kBarWidth / full * now) : 0;
}

void Bars(const OriginalUnit* unit, const Marks& m) {
  uint8_t type = unit->unitType;
  int32_t c = m.y + (type == kUnitTypeLandCannon ? 12 : 6);
  m.Line(c - 1, kOutline);
  if (unit->moraleState > 1) {
    Bar(m, c, BarWidth(g_unitTypeDefaults[type], unit->strengthCurrent), kSelectedMark, kBarRemainder);
  } else {
    m.Line(c - 1, kUnledMark);
  }
  m.Line(c + 1, kOutline);
  Bar(m, c + 2, BarWidth(g_unitTypeCounterDefaults[type], unit->hitPoints), kHitPointColour, kLedMark);
  m.Line(c + 3, kOutline);
}

void LandPartyMarks(const OriginalUnit* unit, const Marks& m) {
  if (unit->lootCarried > 0) {
    m.Ellipse(8, 4, kOutline);
    m.Ellipse(7, 3, m.Blinking(kLootMark));
    if (static_cast<uint32_t>(unit->lootCarried) >= unit->carryCapacity)
      for (uint32_t i = 1; i <= 6; ++i) m.Ellipse(i, i / 2, m.Blinking(static_cast<uint8_t>(kLootFullBase + i)));
  }
  if (unit->leadsPrisoner == 1) {
    m.Ellipse(9, 5, kOutline);
    m.Ellipse(8, 4, m.Blinking(kLedMark));
  }
  if ((unit->header.flags & kEntitySelected) != 0) Bars(unit, m);
  if (unit->carriedIndex != kUnitCarriesNothing) m.Ellipse(7, 3, m.Blinking(kSelectedMark));
}

void DrawCels(const OriginalUnit* unit, int32_t x, int32_t y) {
  const auto* step = static_cast<const OriginalAnimationNode*>(unit->header.animation.stepNode);
  if (step == nullptr || AnimationChildCount(step) <= 0) return;
  const auto* cel = static_cast<const OriginalAnimationNode*>(step->child);
  bool cannon = unit->unitType == kUnitTypeLandCannon;
  for (uint32_t i = 0; cel != nullptr && i < static_cast<uint32_t>(AnimationChildCount(step)); ++i, ++cel) {
    int32_t cx = x + static_cast<int32_t>(cel->x);
    int32_t cy = y + static_cast<int32_t>(cel->y);
    uint16_t kind = cel->flags & kAnimationKindMask;
    if (kind == kAnimationKindCel) {
      const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
      if (frame == nullptr) continue;
      // The crew figures at the gun show only where a man stands.
      if (cannon && i >= 1 && i <= 4 && unit->slotManned[i - 1] != 1) continue;
      kCelBlits[(cel->flags >> 11) & 3](&g_drawSurfaceDesc, &g_drawClipRect, frame, cx, cy);
    } else if (kind == kAttachedCel) {
      void* attached = i == kFuseCel ? unit->fuseAnimation : i == kSmokeCel ? unit->smokeAnimation : nullptr;
      if (attached != nullptr) DrawAnimationInstanceAt(static_cast<OriginalAttachedAnimation*>(attached), cx, cy);
    }
  }
}

}  // namespace

void DrawOriginalUnit(OriginalEntity* entity, int32_t screenX, int32_t screenY) {
  auto* unit = reinterpret_cast<OriginalUnit*>(entity);
  if (unit->inScene != 1 || unit->insideBuilding != 0) return;
  if (unit->onRaisedGround == 1) {
    int32_t sx = screenX;
    WorldToScreen(EntityX(entity), EntityY(entity), &sx, &screenY);
    screenY -= kRaisedGroundLift;
  }
  bool blink = (unit->routeMarkB == 1 || unit->cadenceCountdownB != 0) && g_unitBlinkPhase == 0;
  Marks marks{screenX, screenY, blink};
  uint8_t type = unit->unitType;
  if (type < kUnitTypePirate || type > kUnitTypeLandCannon) TownSideMarks(unit, marks);
  else if (unit->dying == 0) LandPartyMarks(unit, marks);
  DrawCels(unit, screenX, screenY);
}
