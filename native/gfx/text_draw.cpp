// One line of text: alignment, the optional shadow pass, then the text
// pass, each in the form its entry kind and flags pick.
#include <cstring>

#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/rle_blit.h"
#include "gfx/rle_state.h"
#include "gfx/shadow_draw.h"
#include "gfx/text.h"

namespace {

struct Pass {
  ShimSurface* surface;
  const RECT* clip;
  OriginalSpriteEntry* entry;
  int32_t x, y;
  const char* text;
  const uint8_t* table;
  const uint8_t* spacing;  // null: no kerning
  uint8_t colour;
};

using GlyphDraw = void (*)(const Pass& pass, const DDSURFACEDESC2* locked, const OriginalSpriteFrame* glyph,
                           int32_t x);

int32_t ClipRight(const Pass& p) { return p.clip != nullptr ? p.clip->right : p.surface->width - 1; }

// Glyph by glyph, no kerning: a non-glyph reached right of the clip ends
// the pass, any other advances by the space width.
void EachGlyphStopping(const Pass& p, const DDSURFACEDESC2* locked, GlyphDraw draw) {
  int32_t pen = p.x, space = GlyphSpaceWidth(p.entry);
  for (const char* c = p.text; *c != '\0'; ++c) {
    const OriginalSpriteFrame* glyph = GlyphOf(p.entry, static_cast<uint8_t>(*c));
    if (glyph == nullptr) {
      if (pen > ClipRight(p)) return;
      pen += space;
      continue;
    }
    draw(p, locked, glyph, pen);
    pen += static_cast<int32_t>(glyph->width) + 1;
  }
}

void AtlasGlyph(const Pass& p, const DDSURFACEDESC2*, const OriginalSpriteFrame* g, int32_t x) {
  ShadowDrawSpriteFrameToDirectDrawSurface(p.surface, p.clip, g, x, p.y);
}
void MaskCompositeGlyph(const Pass& p, const DDSURFACEDESC2*, const OriginalSpriteFrame* g, int32_t x) {
  CompositeRleMaskToSurface(p.surface, p.clip, g, x, p.y, p.colour, p.table);
}
void CompositeGlyph(const Pass& p, const DDSURFACEDESC2*, const OriginalSpriteFrame* g, int32_t x) {
  CompositeRleForwardXYToDirectDrawSurface(p.surface, p.clip, g, x, p.y, p.table);
}
void LockedMaskGlyph(const Pass& p, const DDSURFACEDESC2* locked, const OriginalSpriteFrame* g, int32_t x) {
  FillRleFrameMaskToLockedBuffer(locked, p.clip, g, x, p.y, p.colour);
}
void LockedDrawGlyph(const Pass& p, const DDSURFACEDESC2* locked, const OriginalSpriteFrame* g, int32_t x) {
  ShadowDrawRleFrameToLockedBuffer(locked, p.clip, g, x, p.y);
}

struct LockedPass {
  const Pass* pass;
  GlyphDraw draw;
  RleOperation core;  // for the core passes
};

void RunStoppingLocked(const DDSURFACEDESC2* locked, void* context) {
  const auto* l = static_cast<const LockedPass*>(context);
  EachGlyphStopping(*l->pass, locked, l->draw);
}

// The core passes never stop early and kern where the spacing says so.
void RunCoreLocked(const DDSURFACEDESC2* locked, void* context) {
  const auto* l = static_cast<const LockedPass*>(context);
  const Pass& p = *l->pass;
  int32_t pen = p.x, space = GlyphSpaceWidth(p.entry);
  int64_t previous = -1;
  for (const char* c = p.text; *c != '\0'; ++c) {
    uint8_t ch = static_cast<uint8_t>(*c);
    const OriginalSpriteFrame* glyph = GlyphOf(p.entry, ch);
    if (glyph == nullptr) {
      pen += space;
      previous = -1;
      continue;
    }
    uint32_t g = ch - kFontFirstGlyph;
    if (previous >= 0) pen -= GlyphKerning(p.entry, p.spacing, static_cast<uint32_t>(previous), g);
    SetRleState(locked, 1, p.clip, glyph, pen, p.y);
    g_drawBlendTable = const_cast<uint8_t*>(p.table);
    g_maskFillIndex = p.colour;
    RunRleStateCore(l->core, 0);
    pen += static_cast<int32_t>(glyph->width) + 1;
    previous = g;
  }
}

void ShadowPass(const Pass& p, uint32_t flags) {
  bool mask = flags & kTextShadowMaskColour, translucent = flags & kTextShadowTranslucent;
  if (p.entry->atlasSurface != nullptr) {
    if (!mask && !translucent) EachGlyphStopping(p, nullptr, AtlasGlyph);
    return;
  }
  if (translucent) {
    if (p.table != nullptr) EachGlyphStopping(p, nullptr, mask ? MaskCompositeGlyph : CompositeGlyph);
    return;
  }
  LockedPass l = {&p, mask ? LockedMaskGlyph : LockedDrawGlyph, kRleDraw};
  WithLockedSurface(p.surface, RunStoppingLocked, &l);
}

void TextPass(const Pass& p, uint32_t flags, int haveParams) {
  bool mask = flags & kTextMaskColour, translucent = flags & kTextTranslucent;
  if (p.entry->atlasSurface != nullptr) {
    if (!mask && !translucent) EachGlyphStopping(p, nullptr, AtlasGlyph);
    return;
  }
  if (translucent && p.table == nullptr) return;
  if (translucent && mask) {
    if (haveParams) EachGlyphStopping(p, nullptr, MaskCompositeGlyph);
    return;
  }
  RleOperation core = translucent ? kRleBlendSourceRow : (mask && haveParams) ? kRleFillIndex : kRleDraw;
  LockedPass l = {&p, nullptr, core};
  WithLockedSurface(p.surface, RunCoreLocked, &l);
}

}  // namespace

void DrawOriginalText(ShimSurface* surface, const RECT* clip, OriginalSpriteEntry* entry, int32_t x, int32_t y,
                      uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                      const uint8_t* rowSpacing) {
  if (surface == nullptr || entry == nullptr || text == nullptr) return;
  int32_t width = (flags & (kTextCentreX | kTextRight)) ? MeasureOriginalTextWidth(entry, text, rowSpacing) : 0;
  if (flags & kTextCentreX) x -= static_cast<int32_t>(static_cast<uint32_t>(width) / 2);  // halved as unsigned
  if (flags & kTextRight) x -= width;
  int32_t h = GlyphLineHeight(entry);
  if (flags & kTextCentreY) y -= h / 2;
  if (flags & kTextBottom) y -= h;
  if ((flags & kTextShadow) && params != nullptr) {
    Pass shadow = {surface, clip, entry, x + static_cast<int8_t>(params[0]), y + static_cast<int8_t>(params[1]),
                   text, blendTable, nullptr, params[3]};
    ShadowPass(shadow, flags);
  }
  Pass main = {surface, clip, entry, x, y, text, blendTable, rowSpacing, params != nullptr ? params[2] : uint8_t{0}};
  TextPass(main, flags, params != nullptr);
}
