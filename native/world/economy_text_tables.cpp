// The map icons, the orientation table and the towns' beach, world and icon
// positions from their text files under "Data/Econ/".
#include "runtime/file_streams.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int kEnd = -1;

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
  for (uint32_t i = 0; i < kMapIconYears * kTownCount; ++i) {
    OriginalFscanf(file, "%d", &value);
    g_worldMapIconTable[i] = static_cast<uint8_t>(value);
  }
  OriginalFclose(file);
  return 1;
}

int32_t LoadOriginalOrientationTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "rt");
  if (file == nullptr) return 0;
  int town = 0, value = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    if (OriginalFscanf(file, "%d", &town) == kEnd) break;
    for (uint32_t column = 0; column < kOrientationYears; ++column) {
      OriginalFscanf(file, "%d", &value);
      g_townOrientationTable[row * kOrientationYears + column] = static_cast<uint8_t>(value);
    }
  }
  OriginalFclose(file);
  return 1;
}

int32_t LoadOriginalBeachCoordinateTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "rt");
  if (file == nullptr) return 0;
  int town = 0, x = 0, y = 0;
  // Kept: the end of the file is not tested; missing lines repeat the last values.
  for (uint32_t row = 0; row < kTownCount; ++row) {
    OriginalFscanf(file, "%d %d %d", &town, &x, &y);
    g_townRecords[row].beachX = x;
    g_townRecords[row].beachY = y;
  }
  OriginalFclose(file);
  return 1;
}

int32_t LoadOriginalWorldRecordTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  int town = 0, x = 0, y = 0, flag = 0, picture = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    if (OriginalFscanf(file, "%d", &town) == kEnd) break;
    OriginalFscanf(file, "%d %d %d %d", &x, &y, &flag, &picture);
    if (flag == 0) continue;
    g_townRecords[row].worldX = x;
    g_townRecords[row].worldY = y;
    g_townRecords[row].pictureIndex = static_cast<uint8_t>(picture);
  }
  OriginalFclose(file);
  return 1;
}

int32_t LoadOriginalConfigVectorTable(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  int town = 0;
  // The game's "%lu" is 32 bits wide.
  uint32_t x = 0, y = 0, extra = 0;
  for (uint32_t row = 0; row < kTownCount; ++row) {
    if (OriginalFscanf(file, "%d %u %u %u", &town, &x, &y, &extra) == kEnd) break;
    g_townIconPositionsX[row].x = x;
    g_townIconPositionsX[row].y = y;
    g_townIconPositionsX[row].extra = extra;
  }
  OriginalFclose(file);
  return 1;
}
