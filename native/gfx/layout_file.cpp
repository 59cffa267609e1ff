// Reading a layout file whole and saying once what is wrong with it. The
// builders in layout.cpp check every count and index again and build what
// fits; this check only names the damage the player would otherwise meet as
// a missing window or control without a word.
#include "gfx/layout.h"
#include "gfx/layout_records.h"
#include "gfx/whole_file.h"
#include "runtime/byte_reader.h"
#include "runtime/file_fault.h"

namespace {

constexpr uint64_t kWindowControlsOffset = 156;  // firstControl, then controlCount

uint32_t U32At(const uint8_t* layout, uint32_t size, uint64_t offset) {
  ByteReader r = ByteReaderOver(layout, size);
  ByteReaderSeek(&r, offset);
  return ByteReaderU32(&r);
}

bool RangeOutside(uint32_t first, uint32_t count, uint64_t poolCount) {
  return count > 0 && uint64_t{first} + count > poolCount;
}

// The log's dialect reads %lu as 32 bits: the 64-bit sums go by %llu.
void CheckLayout(const char* path, const uint8_t* layout, uint32_t size) {
  if (size < kQxtHeaderBytes) {
    LogFileFault("layout", path, "refused: %u bytes, shorter than its %u-byte header", size, kQxtHeaderBytes);
    return;
  }
  uint32_t windows = U32At(layout, size, 4);
  uint64_t poolOffset = kQxtHeaderBytes + uint64_t{windows} * kQxtWindowBytes;
  if (poolOffset > size) {
    LogFileFault("layout", path, "refused: its %u windows need %llu bytes, the file holds %u", windows, poolOffset,
                   size);
    return;
  }
  uint64_t poolCount = (size - poolOffset) / kQxtControlBytes;
  if ((size - poolOffset) % kQxtControlBytes != 0) {
    LogFileFault("layout", path, "refused: it ends %llu bytes into control record %llu",
                   (size - poolOffset) % kQxtControlBytes, poolCount);
    return;
  }
  for (uint32_t i = 0; i < windows; ++i) {
    uint64_t at = kQxtHeaderBytes + uint64_t{i} * kQxtWindowBytes + kWindowControlsOffset;
    uint32_t first = U32At(layout, size, at), count = U32At(layout, size, at + 4);
    if (RangeOutside(first, count, poolCount)) {
      LogFileFault("layout", path, "refused: window %u takes %u controls from %u, the file holds %llu", i, count, first,
                     poolCount);
      return;
    }
  }
  for (uint64_t i = 0; i < poolCount; ++i) {
    uint64_t at = poolOffset + i * kQxtControlBytes;
    uint32_t first = U32At(layout, size, at), count = U32At(layout, size, at + 4);
    if (RangeOutside(first, count, poolCount)) {
      LogFileFault("layout", path, "refused: control %llu takes %u children from %u, the file holds %llu", i,
                     count, first, poolCount);
      return;
    }
  }
}

}  // namespace

uint8_t* LoadOriginalLayoutFile(const char* path, uint32_t* size) {
  uint32_t length = 0;
  uint8_t* layout = LoadWholeFile(path, &length);
  if (layout == nullptr) {
    LogFileFault("layout", path, "refused: it cannot be read");
    return nullptr;
  }
  CheckLayout(path, layout, length);
  if (size != nullptr) *size = length;
  return layout;
}

void LogMissingOriginalLayoutWindow(const char* path, const char* window, const char* consequence) {
  LogFileFault("layout", path, "refused: it gives no window \"%s\"; %s", window, consequence);
}
