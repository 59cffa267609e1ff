// The relations blob, little-endian, words written byte by byte:
//   offset  size  field
//        0     8  magic "SMRELAT1"
//        8     4  blob version, 1
//       12     4  blob size, 3472
//       16     4  CRC-32 of bytes 20..3471
//       20     4  state version, 1
//       24     4  history count, 0..16
//       28  3060  85 town records of 9 words, in town order
//     3088   384  16 history records of 6 words
// Town record bounds: word 0 <= 7, word 1 <= 3, word 2 <= 100,000, word 4
// <= 7, word 5 <= 2, word 8 0 or a year 1625..1725. History record bounds
// (only below the count): word 1 a town 0..84, word 2 a month 1..12, word 3
// -30..30, word 4 -260..260.
#include <cstring>

#include "extras/relations.h"
#include "runtime/byte_reader.h"

namespace {

constexpr char kMagic[8] = {'S', 'M', 'R', 'E', 'L', 'A', 'T', '1'};
constexpr uint32_t kBlobVersion = 1;
constexpr size_t kCrcOffset = 16, kStateOffset = 20;

bool TownInBounds(const uint32_t* w) {
  return w[0] <= 7 && w[1] <= 3 && w[2] <= 100000 && w[4] <= 7 && w[5] <= 2 &&
         (w[8] == 0 || (w[8] >= 1625 && w[8] <= 1725));
}

bool HistoryInBounds(const int32_t* w) {
  return w[1] >= 0 && w[1] < static_cast<int32_t>(kRelationsTowns) && w[2] >= 1 && w[2] <= 12 && w[3] >= -30 &&
         w[3] <= 30 && w[4] >= -260 && w[4] <= 260;
}

uint8_t* PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(value >> (8 * i));
  return at;
}

// Magic, versions, size and CRC: checked before any word of the state.
bool HeaderHolds(ByteReader* in) {
  uint8_t magic[sizeof kMagic];
  ByteReaderBytes(in, magic, sizeof magic);
  if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  if (ByteReaderU32(in) != kBlobVersion || ByteReaderU32(in) != kRelationsBlobBytes) return false;
  uint32_t crc = ByteReaderU32(in);
  ByteReader state = *in;
  const uint8_t* covered = ByteReaderView(&state, kRelationsBlobBytes - kStateOffset);
  return covered != nullptr && crc == RelationsCrc32(covered, kRelationsBlobBytes - kStateOffset);
}

}  // namespace

uint32_t RelationsCrc32(const uint8_t* bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

int RelationsEncode(RelationsBlob* blob, const RelationsState* state) {
  if (blob == nullptr || state == nullptr) return 0;
  uint8_t* at = blob->bytes;
  std::memcpy(at, kMagic, sizeof kMagic);
  at = PutU32(at + sizeof kMagic, kBlobVersion);
  at = PutU32(at, kRelationsBlobBytes);
  at = PutU32(at, 0);
  at = PutU32(at, state->version);
  at = PutU32(at, state->historyCount);
  for (const auto& town : state->towns)
    for (uint32_t word : town) at = PutU32(at, word);
  for (const auto& record : state->history)
    for (int32_t word : record) at = PutU32(at, static_cast<uint32_t>(word));
  PutU32(blob->bytes + kCrcOffset, RelationsCrc32(blob->bytes + kStateOffset, kRelationsBlobBytes - kStateOffset));
  RelationsState scratch;
  return RelationsDecode(blob->bytes, kRelationsBlobBytes, &scratch);
}

int RelationsDecode(const void* blob, size_t size, RelationsState* out) {
  // Mended: a short buffer is refused before any byte of it is read.
  if (blob == nullptr || out == nullptr || size < kRelationsBlobBytes) return 0;
  ByteReader in = ByteReaderOver(blob, kRelationsBlobBytes);
  if (!HeaderHolds(&in)) return 0;
  std::memset(out, 0, sizeof *out);
  out->version = ByteReaderU32(&in);
  out->historyCount = ByteReaderU32(&in);
  if (out->version != kRelationsVersion || out->historyCount > kRelationsHistoryRecords) return 0;
  for (auto& town : out->towns) {
    for (uint32_t& word : town) word = ByteReaderU32(&in);
    if (!TownInBounds(town)) return 0;
  }
  for (uint32_t r = 0; r < kRelationsHistoryRecords; ++r) {
    for (int32_t& word : out->history[r]) word = ByteReaderI32(&in);
    if (r < out->historyCount && !HistoryInBounds(out->history[r])) return 0;
  }
  return ByteReaderOk(&in);
}
