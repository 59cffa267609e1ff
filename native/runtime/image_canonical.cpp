// The canonical form's direct look-up table: one 16-bit row number per few
// bytes of the native data and code ranges, so that a word is made
// canonical without a search. A slot where the answer changes inside it (a
// row starts or ends there, a game function's address lies in it) is
// marked mixed and left to the search, as is every value when the table
// cannot be built: the table only ever answers what the search would.
#include <cstdlib>

#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

// Every value goes to the search: the state before the table is built.
const uint16_t kAllMixed[1] = {kCanonicalSlotMixed};
const uint64_t kNoDeltas[1] = {0};
constexpr CanonicalLookup kSearchOnly = {kAllMixed, kNoDeltas, 0, 0, 0};
constexpr uint64_t kMaxSlots = uint64_t{1} << 21;

}  // namespace

namespace image_state {
CanonicalLookup g_canonicalLookup = kSearchOnly;
}  // namespace image_state

using namespace image_state;

namespace {

// The sorted row the search finds for slot [start, last], as row + 1 (0 for
// none), or mixed. at: the last sorted row starting at or below start.
uint16_t SlotRow(int64_t at, uint64_t start, uint64_t last) {
  const OriginalImageTables& tables = *g_tables;
  if (at + 1 < tables.globalCount && tables.globals[g_dataByAddress[at + 1]].nativeAddress <= last)
    return kCanonicalSlotMixed;
  if (at < 0) return 0;
  const OriginalGlobalEntry& e = tables.globals[g_dataByAddress[at]];
  uint64_t end = e.nativeAddress + e.naturalSize;  // the last address the row maps
  if (last <= end) return static_cast<uint16_t>(g_dataByAddress[at] + 1);
  return start > end ? 0 : kCanonicalSlotMixed;
}

void FillSlots(uint16_t* slots, uint64_t low, uint64_t count, uint32_t shift) {
  const OriginalImageTables& tables = *g_tables;
  int64_t at = -1;
  for (uint64_t k = 0; k < count; ++k) {
    uint64_t start = low + (k << shift);
    while (at + 1 < tables.globalCount && tables.globals[g_dataByAddress[at + 1]].nativeAddress <= start) ++at;
    slots[k] = SlotRow(at, start, start + (uint64_t{1} << shift) - 1);
  }
  slots[count] = 0;
  for (uint32_t i = 0; i < g_codeCount; ++i)
    slots[(tables.codeSymbols[g_codeByAddress[i]].nativeFunction - low) >> shift] = kCanonicalSlotMixed;
}

}  // namespace

void ImageCanonicalBuild() {
  ImageCanonicalReset();
  const OriginalImageTables& tables = *g_tables;
  if (tables.globalCount == 0 || tables.globalCount >= kCanonicalSlotMixed - 1) return;
  uint64_t low = g_codeCount > 0 && g_codeLow < g_dataLow ? g_codeLow : g_dataLow;
  uint64_t high = g_codeCount > 0 && g_codeHigh > g_dataHigh ? g_codeHigh : g_dataHigh;
  uint32_t shift = 2;
  while (((high - low) >> shift) + 1 > kMaxSlots) ++shift;
  uint64_t count = ((high - low) >> shift) + 1;
  auto* slots = static_cast<uint16_t*>(std::malloc((count + 1) * sizeof(uint16_t)));
  auto* deltas = static_cast<uint64_t*>(std::malloc((tables.globalCount + 1) * sizeof(uint64_t)));
  if (slots == nullptr || deltas == nullptr) {
    std::free(slots);
    std::free(deltas);
    return;
  }
  deltas[0] = 0;
  for (uint32_t i = 0; i < tables.globalCount; ++i)
    deltas[i + 1] = tables.globals[i].imageAddress - tables.globals[i].nativeAddress;
  FillSlots(slots, low, count, shift);
  g_canonicalLookup = {slots, deltas, low, count, shift};
}

void ImageCanonicalReset() {
  if (g_canonicalLookup.slots != kAllMixed) std::free(const_cast<uint16_t*>(g_canonicalLookup.slots));
  if (g_canonicalLookup.deltas != kNoDeltas) std::free(const_cast<uint64_t*>(g_canonicalLookup.deltas));
  g_canonicalLookup = kSearchOnly;
}
