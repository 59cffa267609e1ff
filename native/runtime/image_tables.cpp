// The image's tables until the generator writes them: the whole data image is
// one stretch of bytes that no named variable covers yet.
#include "runtime/image.h"

namespace {
alignas(16) uint8_t og_fill_004ff000[kOriginalDataImageEnd - kOriginalDataImageStart];
}

const OriginalGlobalEntry kOriginalGlobals[] = {
    {reinterpret_cast<uint64_t>(og_fill_004ff000), sizeof og_fill_004ff000, kOriginalDataImageStart,
     "og_fill_004ff000"},
};
const uint32_t kOriginalGlobalCount = sizeof kOriginalGlobals / sizeof kOriginalGlobals[0];
const OriginalCodeSymbol kOriginalCodeSymbols[1] = {};
const uint32_t kOriginalCodeSymbolCount = 0;
const OriginalNarrowPointer kOriginalNarrowPointers[1] = {};
const uint32_t kOriginalNarrowPointerCount = 0;
