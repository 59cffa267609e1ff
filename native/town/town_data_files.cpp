// Reading the town object and beacon files. Little-endian throughout.
//
// Town object file, ".sf5", ".sf4" or ".sf" (either magic):
//   offset  size           field
//   0       4              magic "SF04" or "SF05" (byte by byte)
//   SF04:
//   4       4              i32 count
//   8       44 x count     records: bytes 0-31 as TownObjectRecord's 0-31;
//                          bytes 32-35 unsigned, widened to the floats at
//                          32, 36, 40 and 44; bytes 36-40 the bytes at
//                          48-52; bytes 41-43 unused
//   SF05:
//   4       4              i32 count
//   8       4              i32 record size (56 or more)
//   12      size x count   records: the first 56 bytes of each are a
//                          TownObjectRecord, the rest unused
//
// Beacon file, ".BF":
//   0       4              magic "BF03"
//   4       4              i32 count
//   8       224 x count    BeaconRecords
#include "town/town_data_files.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "town/class7.h"

namespace {

constexpr uint64_t kLargestRecordBlock = 0x7FFFFFFF;
static_assert(sizeof(TownObjectRecord) == kTownObjectRecordBytes && sizeof(BeaconRecord) == kBeaconRecordSize,
              "the records are kept in their file layout");

// The file's bytes, read through the game's stdio; false when it does not open.
bool ReadStream(const char* path, std::vector<uint8_t>* bytes) {
  File32Shell* file = OriginalFopen(path, "rb");
  if (file == nullptr) return false;
  int32_t length = GetOriginalFileLength(OriginalFileno(file));
  bytes->resize(length > 0 ? static_cast<size_t>(length) : 0);
  size_t read = bytes->empty() ? 0 : OriginalFread(bytes->data(), 1, bytes->size(), file);
  bytes->resize(read);
  OriginalFclose(file);
  return true;
}

// Mended: counts and record sizes come from the file. A negative count, or
// one whose records could not fit in any file, loads nothing; a file that
// ends inside its records keeps its complete ones. The number of records to
// keep, or -1 for a refused count.
int32_t CountToKeep(const char* what, const char* path, const ByteReader& reader, int32_t count, uint32_t fileBytes) {
  if (!ByteReaderOk(&reader)) {
    LogFileFault(what, path, "refused: it ends before its count; nothing read");
    return -1;
  }
  if (count < 0 || static_cast<uint64_t>(count) * fileBytes > kLargestRecordBlock) {
    LogFileFault(what, path, "refused: a count of %ld cannot be; nothing read", count);
    return -1;
  }
  uint64_t whole = ByteReaderLeft(&reader) / fileBytes;
  if (whole >= static_cast<uint64_t>(count)) return count;
  LogFileFault(what, path, "ends inside its records; %ld of its %ld kept", static_cast<int32_t>(whole), count);
  return static_cast<int32_t>(whole);
}

// count zeroed records of size bytes in a game allocation; null for none.
uint8_t* ZeroedRecords(int32_t count, uint32_t size) {
  if (count <= 0) return nullptr;
  auto bytes = static_cast<uint32_t>(static_cast<uint64_t>(count) * size);
  auto* records = static_cast<uint8_t*>(OriginalMalloc(bytes));
  if (records != nullptr) memset(records, 0, bytes);
  return records;
}

void WidenRecord4(const uint8_t* in, uint8_t* out) {
  TownObjectRecord record{};
  memcpy(&record, in, 32);
  record.lootScale = in[32];
  record.lootThresholdScale = in[33];
  record.buildingValueA = in[34];
  record.buildingValueB = in[35];
  memcpy(reinterpret_cast<uint8_t*>(&record) + offsetof(TownObjectRecord, reserved48), in + 36, 5);
  memcpy(out, &record, sizeof record);
}

// The records of an "SF04" (fileBytes 44) or "SF05" file into the holder.
void ReadObjectRecords(const char* path, ByteReader* reader, int32_t count, uint32_t fileBytes,
                       TownRecordArray* holder) {
  int32_t keep = CountToKeep("town objects", path, *reader, count, fileBytes);
  if (keep < 0) return;
  uint8_t* records = ZeroedRecords(keep, kTownObjectRecordBytes);
  if (keep > 0 && records == nullptr) {
    LogFileFault("town objects", path, "refused: no memory for %ld records", keep);
    return;
  }
  for (int32_t i = 0; i < keep; ++i) {
    const uint8_t* in = ByteReaderView(reader, fileBytes);
    uint8_t* out = records + static_cast<size_t>(i) * kTownObjectRecordBytes;
    if (fileBytes == kTownObjectRecord4Bytes)
      WidenRecord4(in, out);
    else
      memcpy(out, in, kTownObjectRecordBytes);
  }
  holder->count = keep;
  holder->records = records;
}

void ReadObjectFile(const char* path, const std::vector<uint8_t>& bytes, TownRecordArray* holder) {
  ByteReader reader = ByteReaderOver(bytes.data(), bytes.size());
  const uint8_t* magic = ByteReaderView(&reader, 4);
  if (magic == nullptr || magic[0] != 'S' || magic[1] != 'F' || magic[2] != '0') return;
  if (magic[3] == '4') {
    int32_t count = ByteReaderI32(&reader);
    ReadObjectRecords(path, &reader, count, kTownObjectRecord4Bytes, holder);
  } else if (magic[3] == '5') {
    int32_t count = ByteReaderI32(&reader);
    auto size = static_cast<int32_t>(ByteReaderU32(&reader));
    // Mended: a record shorter than the in-memory one would leave each
    // record's tail to the next and write the last past the array.
    if (ByteReaderOk(&reader) && size < static_cast<int32_t>(kTownObjectRecordBytes)) {
      LogFileFault("town objects", path, "refused: a record size of %ld is below 56; nothing read", size);
      return;
    }
    ReadObjectRecords(path, &reader, count, static_cast<uint32_t>(size), holder);
  }
}

}  // namespace

void LoadOriginalTownObjectFile(const char* path, TownRecordArray* holder) {
  if (holder == nullptr) return;
  std::vector<uint8_t> bytes;
  if (ReadStream(path, &bytes)) ReadObjectFile(path, bytes, holder);
}

bool LoadOriginalBeaconFile(const char* path, TownRecordArray* holder) {
  std::vector<uint8_t> bytes;
  if (holder == nullptr || !ReadStream(path, &bytes)) return false;
  ByteReader reader = ByteReaderOver(bytes.data(), bytes.size());
  const uint8_t* magic = ByteReaderView(&reader, 4);
  if (magic == nullptr || memcmp(magic, "BF03", 4) != 0) return false;
  int32_t count = ByteReaderI32(&reader);
  int32_t keep = CountToKeep("beacons", path, reader, count, kBeaconRecordSize);
  if (keep < 0) return false;
  uint8_t* records = ZeroedRecords(keep, kBeaconRecordSize);
  if (keep > 0 && records == nullptr) {
    LogFileFault("beacons", path, "refused: no memory for %ld records", keep);
    return false;
  }
  ByteReaderBytes(&reader, records, static_cast<uint64_t>(keep) * kBeaconRecordSize);
  holder->count = keep;
  holder->records = records;
  return true;
}

void ReleaseOriginalTownObjectFileRecords(TownRecordArray* holder) {
  if (holder == nullptr) return;
  OriginalFree(holder->records);
  holder->records = nullptr;
  holder->count = 0;
}
