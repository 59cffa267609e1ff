// The loading screen's small-font spacing file ("gfx/ld/small.spa") on
// arbitrary bytes: a table the font cannot use is refused, and one it
// takes serves every glyph's kerning when text is measured and wrapped.
#include <cstdint>
#include <vector>

#include "fixtures/glyph_font_entry.h"
#include "fixtures/glyph_spacing_writer.h"
#include "frontend/loading_screen.h"
#include "gfx/sprite_bundle.h"
#include "gfx/text.h"
#include "runtime/arena.h"
#include "scratch.h"
#include "seed.h"

namespace {

const GlyphFontShape kShape{120, 7};


}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<uint8_t> whole = WriteGlyphRowSpacing(kShape);
  std::vector<uint8_t> shorter(whole.begin(), whole.end() - 3);
  std::vector<uint8_t> other = WriteGlyphRowSpacing({130, 9});
  int n = 0;
  for (const auto& bytes : {whole, shorter, other}) SmWriteSeed(directory, n++, "spa", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LoadedGlyphFont font(kShape);
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("small.spa", data, size);
  if (path == nullptr) return 0;
  uint8_t* spacing = LoadOriginalGlyphSpacingFile(path, &font.entry);
  if (spacing == nullptr) return 0;
  char text[256];
  for (int i = 1; i < 256; ++i) text[i - 1] = static_cast<char>(i);
  text[255] = 0;
  int32_t sink = MeasureOriginalTextWidth(&font.entry, text, spacing);
  sink += MeasureOriginalWrappedTextHeight(120, &font.entry, 0, text, 1, spacing);
  OriginalFree(spacing);
  return sink == 0x7fffffff;
}
