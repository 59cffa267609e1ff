// The text of a node: the caption or its text buffer in the node's font
// style, aligned by the node's flags or word-wrapped; the edited text keeps
// its caret in view and blinks it with the step counter.
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "gfx/shadow_draw.h"
#include "gfx/text.h"

namespace {

constexpr uint64_t kCaretBlinkBit = 0x8;

struct TextStyle {
  OriginalSpriteEntry* entry;
  const uint8_t* params;
  const uint8_t* spacing;
  const uint8_t* blend;
  uint32_t flags;
};

const char* NodeText(const OriginalControlNode* node) {
  if ((node->flags & kControlTextBuffer) != 0 && node->value != 0)
    return OriginalPayloadTarget<const char>(node->value);
  return node->caption;
}

// The vertical placement and its flags, shared by edited and plain texts.
int32_t TextTop(const OriginalControlNode* node, const RECT& n, uint32_t* flags) {
  if ((node->flags & kControlDisabled) != 0) *flags |= kTextTranslucent;
  if ((node->flags & kControlCentreY) != 0) {
    *flags |= kTextCentreY;
    return WrapI32(int64_t{n.top} + 1 + ((int64_t{n.bottom} - n.top + 1) >> 1));
  }
  if ((node->flags & kControlAlignBottom) != 0) {
    *flags |= kTextBottom;
    return WrapI32(int64_t{n.bottom} - 2);
  }
  return WrapI32(int64_t{n.top} + 2);
}

// Once the text is wider than the node the caret is held in the middle,
// with the start or the end of the text at the node's edge.
int32_t EditedTextLeft(const OriginalControlNode* node, const RECT& n, uint32_t t, uint32_t b) {
  uint32_t a = static_cast<uint32_t>(n.right - n.left + 1);
  if (t > a) {
    if (b < a / 2) return n.left + 1;
    if (a / 2 < t - b) return static_cast<int32_t>(static_cast<uint32_t>(n.left) + a / 2 - b);
    return static_cast<int32_t>(static_cast<uint32_t>(n.right) - t - 2);
  }
  if ((node->flags & kControlCentreX) != 0) return static_cast<int32_t>(static_cast<uint32_t>(n.left) + a / 2 - t / 2);
  if ((node->flags & kControlAlignRight) != 0) return static_cast<int32_t>(static_cast<uint32_t>(n.right) - t - 2);
  return n.left + 1;
}

void DrawEditedText(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT* q,
                    const TextStyle& s, const char* text) {
  const DirectDrawContext* context = g_uiRenderContext;
  uint32_t t = static_cast<uint32_t>(MeasureOriginalTextWidth(s.entry, text, s.spacing));
  uint32_t b = static_cast<uint32_t>(MeasureOriginalTextSpan(s.entry, text, context->editCaret, s.spacing));
  int32_t x = EditedTextLeft(node, n, t, b);
  uint32_t flags = s.flags;
  int32_t y = TextTop(node, n, &flags);
  ShadowDrawOriginalText(surface, q, s.entry, x, y, flags, text, s.params, s.blend, s.spacing);
  if ((og_pack_g_currentEntityCadence & kCaretBlinkBit) != 0)
    ShadowDrawOriginalText(surface, q, s.entry, WrapI32(int64_t{x} + b - 1), y, flags, g_textCaretGlyph, s.params,
                           s.blend, s.spacing);
}

void DrawPlainText(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT* q,
                   const TextStyle& s, const char* text) {
  uint32_t flags = s.flags;
  int32_t x = WrapI32(int64_t{n.left} + 2);
  if ((node->flags & kControlCentreX) != 0) {
    flags |= kTextCentreX;
    x = WrapI32(int64_t{n.left} + 1 + ((int64_t{n.right} - n.left + 1) >> 1));
  } else if ((node->flags & kControlAlignRight) != 0) {
    flags |= kTextRight;
    x = WrapI32(int64_t{n.right} - 2);
  }
  int32_t y = TextTop(node, n, &flags);
  ShadowDrawOriginalText(surface, q, s.entry, x, y, flags, text, s.params, s.blend, s.spacing);
}

void DrawWrappedText(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT* q,
                     const TextStyle& s, const char* text, bool edited) {
  uint32_t flags = s.flags;
  if (!edited) {
    if ((node->flags & kControlCentreX) != 0)
      flags |= kTextCentreX;
    else if ((node->flags & kControlAlignRight) != 0)
      flags |= kTextRight;
    TextTop(node, n, &flags);
  }
  RECT box{n.left + 2, n.top + 2, n.right - 2, n.bottom - 2};
  DrawOriginalWrappedText(surface, q, &box, s.entry, flags, text, s.params, s.blend, 0, s.spacing);
}

}  // namespace

// Text always goes to the back buffer.
void RenderControlText(OriginalControlNode* node, const RECT* rectangle, const RECT* clip) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->fontTable == nullptr || context->backBuffer == nullptr) return;
  const OriginalFontStyle& style = context->fontTable->styles[(node->flags >> 24) & 0xf];
  TextStyle s{static_cast<OriginalSpriteEntry*>(style.entry), style.params,
              static_cast<const uint8_t*>(style.rowSpacing), context->blendTable, style.flags};
  const char* text = NodeText(node);
  bool edited = context->editControl == node;
  if (!edited && text[0] == 0) return;
  if ((node->flags & kControlWrapText) != 0)
    DrawWrappedText(context->backBuffer, node, *rectangle, clip, s, text, edited);
  else if (edited)
    DrawEditedText(context->backBuffer, node, *rectangle, clip, s, text);
  else
    DrawPlainText(context->backBuffer, node, *rectangle, clip, s, text);
}
