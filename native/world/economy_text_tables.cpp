// The map icons, the orientation table and the towns' beach, world and icon
// positions from their text files under "Data/Econ/".
#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int kEnd = -1;

// A table file that ends (or stops reading as numbers) before its rows: the
// rows it did not give keep what the reader leaves them.
void NoteShortTable(const char* what, const char* path, uint32_t read, uint32_t rows, const char* rest) {
  if (read < rows) LogFileFault(what, path, "holds %lu of its %lu rows; %s", read, rows, rest);
}

}  // namespace

int32_t SkipOriginalTextLine(File32Shell* file) {
  char c = 0;
  while (OriginalFscanf(file, "%c", &c) == 1)
    if (c == '\n') return 1;
  return 0;
}

int32_t LoadOriginalConfigByteBlock(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  int value = 0;
  uint32_t read = 0;
  for (uint32_t i = 0; i < kMapIconYears * kTownCount; ++i) {
    read += OriginalFscanf(file, "%d", &value) == 1;
    g_worldMapIconTable[i] = static_cast<uint8_t>(value);
  }
  OriginalFclose(file);
  NoteShortTable("map icons", path, read, kMapIconYears * kTownCount, "the rest repeat the last icon");
  return 1;
}

int32_t LoadOriginalOrientationTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "rt");
  if (file == nullptr) return 0;
  int town = 0, value = 0;
  uint32_t read = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    if (OriginalFscanf(file, "%d", &town) == kEnd) break;
    uint32_t columns = 0;
    for (uint32_t column = 0; column < kOrientationYears; ++column) {
      columns += OriginalFscanf(file, "%d", &value) == 1;
      g_townOrientationTable[row * kOrientationYears + column] = static_cast<uint8_t>(value);
    }
    read += columns == kOrientationYears;
  }
  OriginalFclose(file);
  NoteShortTable("orientation table", path, read, kTownCount, "the rest keep their orientations");
  return 1;
}

int32_t LoadOriginalBeachCoordinateTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "rt");
  if (file == nullptr) return 0;
  int town = 0, x = 0, y = 0;
  uint32_t read = 0;
  // Kept: the end of the file is not tested; missing lines repeat the last values.
  for (uint32_t row = 0; row < kTownCount; ++row) {
    read += OriginalFscanf(file, "%d %d %d", &town, &x, &y) == 3;
    g_townRecords[row].beachX = x;
    g_townRecords[row].beachY = y;
  }
  OriginalFclose(file);
  NoteShortTable("beach positions", path, read, kTownCount, "the rest repeat the last position");
  return 1;
}

int32_t LoadOriginalWorldRecordTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  int town = 0, x = 0, y = 0, flag = 0, picture = 0;
  uint32_t read = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    if (OriginalFscanf(file, "%d", &town) == kEnd) break;
    read += OriginalFscanf(file, "%d %d %d %d", &x, &y, &flag, &picture) == 4;
    if (flag == 0) continue;
    g_townRecords[row].worldX = x;
    g_townRecords[row].worldY = y;
    g_townRecords[row].pictureIndex = static_cast<uint8_t>(picture);
  }
  OriginalFclose(file);
  NoteShortTable("town positions", path, read, kTownCount, "the rest keep their positions");
  return 1;
}

int32_t LoadOriginalConfigVectorTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  int town = 0;
  // The game's "%lu" is 32 bits wide.
  uint32_t x = 0, y = 0, extra = 0;
  uint32_t read = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    int fields = OriginalFscanf(file, "%d %u %u %u", &town, &x, &y, &extra);
    if (fields == kEnd) break;
    read += fields == 4;
    g_townIconPositionsX[row].x = x;
    g_townIconPositionsX[row].y = y;
    g_townIconPositionsX[row].extra = extra;
  }
  OriginalFclose(file);
  NoteShortTable("town icon positions", path, read, kTownCount, "the rest keep their positions");
  return 1;
}
