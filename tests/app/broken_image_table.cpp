// Image tables whose rows are out of order, for the game build that must
// refuse them at start-up.
#include "runtime/image.h"

namespace {
uint8_t first[16];
uint8_t second[16];
uint8_t third[16];
}  // namespace

const OriginalGlobalEntry kOriginalGlobals[] = {
    {reinterpret_cast<uintptr_t>(first), 16, 0x4ff000, "og_fill_004ff000"},
    {reinterpret_cast<uintptr_t>(second), 16, 0x500000, "g_secondOfThree"},
    {reinterpret_cast<uintptr_t>(third), 16, 0x4ff800, "g_thirdOfThree"},
};
const uint32_t kOriginalGlobalCount = 3;
const OriginalLayoutRow kOriginalLayoutMap[1] = {};
const uint32_t kOriginalLayoutMapCount = 0;
const OriginalNarrowPointer kOriginalNarrowPointers[1] = {};
const uint32_t kOriginalNarrowPointerCount = 0;
const OriginalCodeSymbol kOriginalCodeSymbols[1] = {};
const uint32_t kOriginalCodeSymbolCount = 0;
const OriginalFunctionRange kOriginalFunctions[1] = {};
const uint32_t kOriginalFunctionCount = 0;
const OriginalSaveRange kSaveRanges[1] = {};
const uint32_t kSaveRangeCount = 0;
