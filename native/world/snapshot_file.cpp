#include "world/snapshot_file.h"

#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/format.h"
#include "world/image_vars.h"

uint8_t* LoadOriginalStartYearSnapshot(const char* pathFormat, const char* magic, uint32_t magicBytes,
                                       ByteReader* reader, int* foreign, char* path, uint32_t pathSize) {
  OriginalSnprintf(path, pathSize, pathFormat, static_cast<int>(g_currentDate.year));
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return nullptr;
  *reader = ByteReaderOver(data, size);
  const uint8_t* start = ByteReaderView(reader, magicBytes);
  *foreign = start == nullptr || memcmp(start, magic, magicBytes) != 0;
  return data;
}
