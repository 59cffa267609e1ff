// The beach sites of "Data/Beaches.dat" with their sailing positions, and
// the town scenes' troop files.
#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_streams.h"
#include "runtime/log.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"

namespace {

constexpr char kTroopMagic[4] = {'T', 'F', '0', '3'};
constexpr int32_t kMaxTableBytes = 0x10000000;

// count zeroed records of size bytes when the count is not negative, its
// records of fileSize bytes are all in the reader and the allocation
// succeeds; else null.
uint8_t* AllocateRecords(const ByteReader* reader, int32_t count, uint32_t fileSize, uint32_t size) {
  if (!ByteReaderOk(reader) || count < 0 || static_cast<uint64_t>(count) * fileSize > ByteReaderLeft(reader))
    return nullptr;
  uint64_t bytes = static_cast<uint64_t>(count) * size;
  if (bytes > static_cast<uint64_t>(kMaxTableBytes)) return nullptr;
  auto* records = static_cast<uint8_t*>(OriginalMalloc(static_cast<uint32_t>(bytes)));
  if (records != nullptr) memset(records, 0, static_cast<size_t>(bytes));
  return records;
}

void ReadBeachSites(const char* path) {
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return;
  ByteReader reader = ByteReaderOver(data, size);
  int32_t count = ByteReaderI32(&reader);
  // Mended: the count must be one the file holds; else the sites stay as they were.
  auto* sites = reinterpret_cast<OriginalBeachSite*>(
      AllocateRecords(&reader, count, kBeachRecordBytes, sizeof(OriginalBeachSite)));
  if (sites == nullptr) {
    ReferenceLog("beach sites: %s does not hold its count of sites; sites kept", path);
    OriginalFree(data);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    sites[i].x = ByteReaderI32(&reader);
    sites[i].y = ByteReaderI32(&reader);
    sites[i].number = ByteReaderI32(&reader);
    ByteReaderSkip(&reader, kBeachRecordBytes - 12);
  }
  OriginalFree(data);
  // Mended: a reload frees the sites it replaces.
  ReleaseOriginalBeachSites();
  g_beachSiteTable = sites;
  g_beachSiteCount = static_cast<uint32_t>(count);
}

void ReadSailingPositions(const char* path) {
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return;
  int number = 0, x = 0, y = 0;
  // Mended: a line that is not three numbers ends the file instead of looping on it.
  while (OriginalFscanf(file, "%d %d %d", &number, &x, &y) == 3)
    for (uint32_t i = 0; i < g_beachSiteCount; ++i)
      if (g_beachSiteTable[i].number == number) g_beachSiteTable[i].sailingX = x, g_beachSiteTable[i].sailingY = y;
  OriginalFclose(file);
}

}  // namespace

int32_t LoadOriginalBeachCoordinateData() {
  ReadBeachSites(kBeachSiteFilePath);
  ReadSailingPositions(kSailingBeachFilePath);
  return 1;
}

void ReleaseOriginalBeachSites() {
  if (g_beachSiteTable != nullptr) OriginalFree(g_beachSiteTable);
  g_beachSiteTable = nullptr;
  g_beachSiteCount = 0;
}

int32_t LoadOriginalTownSceneObjectRecords(const char* path, OriginalTownSceneRecordHolder* holder) {
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return 0;
  ByteReader reader = ByteReaderOver(data, size);
  char magic[4] = {};
  ByteReaderBytes(&reader, magic, sizeof magic);
  int32_t result = 0;
  if (ByteReaderOk(&reader) && memcmp(magic, kTroopMagic, sizeof magic) == 0) {
    int32_t count = ByteReaderI32(&reader);
    // Mended: a count the file does not hold leaves the holder as it was.
    uint8_t* records = AllocateRecords(&reader, count, kTroopRecordBytes, kTroopRecordBytes);
    if (records != nullptr) {
      ByteReaderBytes(&reader, records, static_cast<uint64_t>(count) * kTroopRecordBytes);
      holder->count = count;
      holder->records = records;
      result = 1;
    } else {
      ReferenceLog("troop file: %s does not hold its count of records; nothing read", path);
    }
  }
  OriginalFree(data);
  return result;
}
