// Word-wrapped text: a word is a run of characters above 32; the character
// after it separates. Measuring and drawing differ on purpose where the
// game's layout did: measuring counts every line feed and takes a lone
// carriage return as a soft separator, drawing drops a forced break that
// follows a word which did not fit and breaks at a lone carriage return.
#include <cstring>

#include "gfx/shadow_draw.h"
#include "gfx/text.h"

namespace {

struct Word {
  const char* start;
  uint32_t length;
  uint8_t separator;  // 0 at the end of the text or after a cut
  bool cut;           // the word reached the word buffer's size: a forced break follows
  const char* next;   // the first character after the separator
};

Word NextWord(const char* p) {
  Word w = {p, 0, 0, false, p};
  while (w.length < kTextWordLimit && static_cast<uint8_t>(p[w.length]) > 32) ++w.length;
  const char* after = p + w.length;
  if (static_cast<uint8_t>(*after) > 32) {
    w.cut = true;
    w.next = after;
  } else {
    w.separator = static_cast<uint8_t>(*after);
    w.next = *after != '\0' ? after + 1 : after;
  }
  return w;
}

}  // namespace

int32_t MeasureOriginalWrappedTextHeight(int32_t boxWidth, const OriginalSpriteEntry* entry, uint32_t,
                                         const char* text, int32_t lineGap, const uint8_t* rowSpacing) {
  int32_t h = GlyphLineHeight(entry), height = h, step = h + lineGap, space = GlyphSpaceWidth(entry);
  if (text == nullptr || *text == '\0') return h;
  int32_t lineWidth = 0;
  uint32_t lineChars = 0;
  for (const char* p = text;;) {
    Word w = NextWord(p);
    int32_t width = MeasureOriginalTextSpan(entry, w.start, w.length, rowSpacing);
    if (!w.cut && w.separator != '\n') width += space;
    if (static_cast<uint32_t>(lineWidth + width) >= static_cast<uint32_t>(boxWidth) ||
        lineChars + w.length + 1 > kTextLineLimit + 1) {
      height += step;
      lineWidth = 0;
      lineChars = 0;
    }
    lineWidth += width;
    lineChars += w.length + 1;
    if (!w.cut && (w.separator == '\0' || *w.next == '\0')) break;
    if (w.cut || w.separator == '\n') {
      height += step;
      lineWidth = 0;
      lineChars = 0;
    }
    p = w.next;
  }
  return height;
}

namespace {

enum Break { kSoft, kForced, kEnd };

struct WrapLine {
  char text[kTextLineLimit + 1];
  uint32_t length;
  int32_t width;
};

void SetLine(WrapLine* line, const Word& w, int32_t width) {
  memcpy(line->text, w.start, w.length);
  line->length = w.length;
  line->text[w.length] = '\0';
  line->width = width;
}

Break BreakAfter(const Word& w, const char** next) {
  *next = w.next;
  if (w.cut) return kForced;
  if (w.separator == '\0') return kEnd;
  if (w.separator == '\n') {
    if (**next == '\r') ++*next;
    return kForced;
  }
  return w.separator == '\r' ? kForced : kSoft;
}

}  // namespace

int32_t DrawOriginalWrappedText(ShimSurface* surface, const RECT* clip, const RECT* box, OriginalSpriteEntry* entry,
                                uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                                int32_t lineGap, const uint8_t* rowSpacing) {
  int32_t h = GlyphLineHeight(entry), step = h + lineGap, space = GlyphSpaceWidth(entry);
  if (box == nullptr) return h;
  int32_t boxWidth = box->right - box->left;
  int32_t wrapped = MeasureOriginalWrappedTextHeight(boxWidth, entry, flags, text, lineGap, rowSpacing);
  int32_t y = (flags & 0x10) ? (box->top + box->bottom - wrapped) / 2 : (flags & 0x20) ? box->bottom - wrapped
                                                                                       : box->top;
  flags &= ~0x30u;
  int32_t anchor = (flags & 0x2) ? static_cast<int32_t>((int64_t{box->left} + box->right) >> 1)
                                 : (flags & 0x4) ? box->right : box->left;
  if (text == nullptr || *text == '\0') return h;
  WrapLine line;
  line.length = 0;
  line.width = 0;
  line.text[0] = '\0';
  int32_t result = h;
  for (const char* p = text;;) {
    Word w = NextWord(p);
    const char* next = nullptr;
    Break kind = BreakAfter(w, &next);
    bool more = kind != kEnd && *next != '\0';
    int32_t width = MeasureOriginalTextSpan(entry, w.start, w.length, rowSpacing);
    uint32_t joined = line.length + (line.length > 0 ? 1 : 0) + w.length;
    bool fits = width + line.width + space < boxWidth && joined <= kTextLineLimit;
    if (fits) {
      if (line.length > 0) {
        line.text[line.length++] = ' ';
        line.width += space;
      }
      memcpy(line.text + line.length, w.start, w.length);
      line.length += w.length;
      line.text[line.length] = '\0';
      line.width += width;
      if (kind == kSoft && more) {
        p = next;
        continue;
      }
    }
    ShadowDrawOriginalText(surface, clip, entry, anchor, y, flags, line.text, params, blendTable, rowSpacing);
    y += step;
    result += step;
    if (fits)
      SetLine(&line, Word{w.start, 0, 0, false, nullptr}, 0);
    else
      SetLine(&line, w, width);
    if (!more) break;
    p = next;
  }
  if (line.length == 0) return result;
  ShadowDrawOriginalText(surface, clip, entry, anchor, y, flags, line.text, params, blendTable, rowSpacing);
  return result + step;
}
