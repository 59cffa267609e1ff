// Range translation between the variables and the game's 32-bit bytes, and
// the canonical (image-address) form of native pointers.
#include <algorithm>
#include <cstring>

#include "runtime/image.h"
#include "runtime/image_state.h"

using namespace image_state;

namespace {

enum Direction { kCapture, kRestore, kCanonical };

// The row with the highest native address at or below the value, or -1.
long FindNativeRow(uint64_t value) {
  long low = 0, high = static_cast<long>(g_tables->globalCount) - 1, found = -1;
  while (low <= high) {
    long middle = low + (high - low) / 2;
    if (g_tables->globals[g_dataByAddress[middle]].nativeAddress <= value) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return found < 0 ? -1 : static_cast<long>(g_dataByAddress[found]);
}

bool FindCodeSymbol(uint64_t value, uint32_t& imageAddress) {
  long low = 0, high = static_cast<long>(g_codeCount) - 1;
  while (low <= high) {
    long middle = low + (high - low) / 2;
    const OriginalCodeSymbol& symbol = g_tables->codeSymbols[g_codeByAddress[middle]];
    if (symbol.nativeFunction == value) {
      imageAddress = symbol.imageAddress;
      return true;
    }
    if (symbol.nativeFunction < value) low = middle + 1;
    else high = middle - 1;
  }
  return false;
}

// Each 4-byte word at a 4-aligned image address wholly inside the copied
// bytes [from, to) becomes its canonical dword.
void CanonicalizeWords(uint8_t* buffer, uint32_t start, uint64_t from, uint64_t to) {
  for (uint64_t word = (from + 3) & ~uint64_t{3}; word + 4 <= to; word += 4) {
    uint32_t value;
    std::memcpy(&value, buffer + (word - start), 4);
    value = GlobalsCanonicalDword(value);
    std::memcpy(buffer + (word - start), &value, 4);
  }
}

void TransferPlainRows(uint32_t start, uint32_t length, uint8_t* buffer, Direction direction) {
  uint64_t end = static_cast<uint64_t>(start) + length;
  long first = std::max(FindImageRow(start), 0L);
  if (direction == kCanonical) first = std::max(first, static_cast<long>(g_hashedFirst));
  for (uint32_t i = static_cast<uint32_t>(first); i < g_tables->globalCount; ++i) {
    const OriginalGlobalEntry& row = g_tables->globals[i];
    if (row.imageAddress >= end) break;
    uint64_t rowEnd = static_cast<uint64_t>(row.imageAddress) + std::min(row.naturalSize, g_originalExtent[i]);
    if (static_cast<uint64_t>(row.imageAddress) + g_originalExtent[i] <= start) continue;
    if (g_mapped != nullptr && g_mapped[i]) continue;
    uint64_t from = std::max<uint64_t>(row.imageAddress, start);
    uint64_t to = std::min(rowEnd, end);
    if (from >= to) continue;
    auto* native = reinterpret_cast<uint8_t*>(row.nativeAddress + (from - row.imageAddress));
    if (direction == kRestore) std::memcpy(native, buffer + (from - start), to - from);
    else std::memcpy(buffer + (from - start), native, to - from);
    if (direction == kCanonical) CanonicalizeWords(buffer, start, from, to);
  }
}

// The first layout-map row that ends above the address.
uint32_t FirstLayoutRowEndingAbove(uint32_t address) {
  uint32_t low = 0, high = g_tables->layoutMapCount;
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    const OriginalLayoutRow& row = g_tables->layoutMap[middle];
    if (static_cast<uint64_t>(row.imageAddress) + row.imageLength > address) high = middle;
    else low = middle + 1;
  }
  return low;
}

// A pointer slot moves only when all 4 bytes lie inside the range: half a
// pointer can be neither captured nor restored.
void TransferPointerSlot(const OriginalLayoutRow& row, uint32_t start, uint64_t end, uint8_t* buffer,
                         Direction direction) {
  if (row.imageAddress < start || static_cast<uint64_t>(row.imageAddress) + 4 > end) return;
  uint8_t* bytes = buffer + (row.imageAddress - start);
  auto* slot = reinterpret_cast<uint64_t*>(row.nativeAddress);
  if (direction == kRestore) {
    uint32_t value;
    std::memcpy(&value, bytes, 4);
    uint64_t wide = value;
    std::memcpy(slot, &wide, 8);
    return;
  }
  uint64_t wide;
  std::memcpy(&wide, slot, 8);
  uint32_t value = static_cast<uint32_t>(direction == kCanonical ? GlobalsCanonicalWord(wide) : wide);
  std::memcpy(bytes, &value, 4);
}

void TransferLayoutRows(uint32_t start, uint32_t length, uint8_t* buffer, Direction direction) {
  uint64_t end = static_cast<uint64_t>(start) + length;
  for (uint32_t i = FirstLayoutRowEndingAbove(start); i < g_tables->layoutMapCount; ++i) {
    const OriginalLayoutRow& row = g_tables->layoutMap[i];
    if (row.imageAddress >= end) break;
    if (row.kind == 1) {
      TransferPointerSlot(row, start, end, buffer, direction);
      continue;
    }
    uint64_t from = std::max<uint64_t>(row.imageAddress, start);
    uint64_t to = std::min<uint64_t>(static_cast<uint64_t>(row.imageAddress) + row.imageLength, end);
    if (from >= to) continue;
    auto* native = reinterpret_cast<uint8_t*>(row.nativeAddress + (from - row.imageAddress));
    if (direction == kRestore) std::memcpy(native, buffer + (from - start), to - from);
    else std::memcpy(buffer + (from - start), native, to - from);
  }
}

void ImageRangeTransfer(uint32_t start, uint32_t length, uint8_t* buffer, Direction direction) {
  if (!g_ready || length == 0) return;
  TransferPlainRows(start, length, buffer, direction);
  TransferLayoutRows(start, length, buffer, direction);
}

}  // namespace

uint64_t GlobalsCanonicalWordBySearch(uint64_t value) {
  if (!g_ready) return value;
  if (value >= g_dataLow && value <= g_dataHigh) {
    long row = FindNativeRow(value);
    if (row >= 0) {
      const OriginalGlobalEntry& entry = g_tables->globals[row];
      if (value <= entry.nativeAddress + entry.naturalSize) return entry.imageAddress + (value - entry.nativeAddress);
    }
  }
  uint32_t imageAddress = 0;
  if (g_codeCount > 0 && value >= g_codeLow && value <= g_codeHigh && FindCodeSymbol(value, imageAddress))
    return imageAddress;
  return value;
}

uint32_t GlobalsCanonicalDword(uint32_t value) {
  uint64_t canonical = GlobalsCanonicalWord(value);
  return canonical < (uint64_t{1} << 32) ? static_cast<uint32_t>(canonical) : value;
}

void GlobalsImageRangeCapture(uint32_t start, uint32_t length, void* buffer) {
  ImageRangeTransfer(start, length, static_cast<uint8_t*>(buffer), kCapture);
}

void GlobalsImageRangeRestore(uint32_t start, uint32_t length, const void* buffer) {
  // Restore only reads the buffer.
  ImageRangeTransfer(start, length, static_cast<uint8_t*>(const_cast<void*>(buffer)), kRestore);
}

void GlobalsCanonicalCopy(void* buffer, uint32_t start, uint32_t length) {
  ImageRangeTransfer(start, length, static_cast<uint8_t*>(buffer), kCanonical);
}
