// The canonical form's direct look-up table: one 16-bit row number per few
// bytes of the native data and code ranges, so that a word is made
// canonical without a search. A slot where the answer changes inside it (a
// row starts or ends there) gets one answer per byte in a second table. A
// game function's address is left to the search, as is every value when the
// tables cannot be built: they only ever answer what the search would.
#include <algorithm>
#include <cstdlib>

#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

// Every value goes to the search: the state before the table is built.
const uint16_t kAllMixed[1] = {kCanonicalSlotMixed};
const uint64_t kNoDeltas[1] = {0};
constexpr CanonicalLookup kSearchOnly = {kAllMixed, nullptr, kNoDeltas, 0, 0, 0};
constexpr uint64_t kMaxSlots = uint64_t{1} << 21;
// Slots with an answer per byte; the rest of the mixed ones go to the search.
constexpr uint64_t kMaxByteSlots = kCanonicalSlotMixed - kCanonicalSlotBytes;
constexpr uint64_t kMaxByteAnswers = uint64_t{1} << 20;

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

// The last sorted row starting at or below address, or -1.
int64_t RowAtOrBelow(uint64_t address) {
  const OriginalImageTables& tables = *g_tables;
  int64_t low = 0, high = tables.globalCount;
  while (low < high) {
    int64_t middle = (low + high) / 2;
    if (tables.globals[g_dataByAddress[middle]].nativeAddress <= address) low = middle + 1;
    else high = middle;
  }
  return low - 1;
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
}

uint64_t CountMixed(const uint16_t* slots, uint64_t count) {
  uint64_t mixed = 0;
  for (uint64_t k = 0; k < count; ++k) mixed += slots[k] == kCanonicalSlotMixed;
  return mixed;
}

// Gives the first byteSlots mixed slots their answers per byte.
void FillBytes(uint16_t* slots, uint16_t* bytes, uint64_t byteSlots, uint64_t low, uint64_t count, uint32_t shift) {
  const uint64_t width = uint64_t{1} << shift;
  uint64_t next = 0;
  for (uint64_t k = 0; k < count && next < byteSlots; ++k) {
    if (slots[k] != kCanonicalSlotMixed) continue;
    uint64_t start = low + (k << shift);
    for (uint64_t b = 0; b < width; ++b) bytes[(next << shift) + b] = SlotRow(RowAtOrBelow(start + b), start + b, start + b);
    slots[k] = static_cast<uint16_t>(kCanonicalSlotBytes + next++);
  }
}

// A game function's address goes to the search.
void MarkFunctions(uint16_t* slots, uint16_t* bytes, uint64_t low, uint32_t shift) {
  const OriginalImageTables& tables = *g_tables;
  for (uint32_t i = 0; i < g_codeCount; ++i) {
    uint64_t offset = tables.codeSymbols[g_codeByAddress[i]].nativeFunction - low;
    uint16_t& slot = slots[offset >> shift];
    if (slot >= kCanonicalSlotBytes && slot != kCanonicalSlotMixed)
      bytes[(uint64_t{slot} - kCanonicalSlotBytes) << shift | (offset & ((uint64_t{1} << shift) - 1))] =
          kCanonicalSlotMixed;
    else
      slot = kCanonicalSlotMixed;
  }
}

}  // namespace

void ImageCanonicalBuild() {
  ImageCanonicalReset();
  const OriginalImageTables& tables = *g_tables;
  if (tables.globalCount == 0 || tables.globalCount >= kCanonicalSlotBytes - 1) return;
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
  uint64_t byteSlots = std::min<uint64_t>(CountMixed(slots, count), std::min(kMaxByteSlots, kMaxByteAnswers >> shift));
  auto* bytes = static_cast<uint16_t*>(std::malloc(std::max<uint64_t>(byteSlots << shift, 1) * sizeof(uint16_t)));
  if (bytes != nullptr) FillBytes(slots, bytes, byteSlots, low, count, shift);
  MarkFunctions(slots, bytes, low, shift);
  g_canonicalLookup = {slots, bytes, deltas, low, count, shift};
}

void ImageCanonicalReset() {
  if (g_canonicalLookup.slots != kAllMixed) std::free(const_cast<uint16_t*>(g_canonicalLookup.slots));
  std::free(const_cast<uint16_t*>(g_canonicalLookup.bytes));
  if (g_canonicalLookup.deltas != kNoDeltas) std::free(const_cast<uint64_t*>(g_canonicalLookup.deltas));
  g_canonicalLookup = kSearchOnly;
}
