// The relations decoder on any bytes, and on the same bytes resealed with
// their CRC: whatever it accepts must encode to the same bytes again.
#include <cstdint>
#include <cstring>

#include "extras/relations.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  RelationsState state;
  RelationsGetState(&state);
  RelationsBlob blob;
  RelationsEncode(&blob, &state);
  SmWriteSeed(directory, 0, "blob", blob.bytes, sizeof blob.bytes);
  state.historyCount = 2;
  state.towns[7][0] = 7, state.towns[7][2] = 100000, state.towns[7][8] = 1700;
  for (auto& record : state.history) record[1] = 84, record[2] = 12, record[3] = -30, record[4] = 260;
  RelationsEncode(&blob, &state);
  SmWriteSeed(directory, 1, "blob", blob.bytes, sizeof blob.bytes);
}

namespace {

void DecodeAndEncodeAgain(const uint8_t* data, size_t size) {
  RelationsState state;
  if (!RelationsDecode(data, size, &state)) return;
  RelationsBlob again;
  if (!RelationsEncode(&again, &state)) __builtin_trap();
  if (std::memcmp(again.bytes, data, sizeof again.bytes) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeAndEncodeAgain(data, size);
  // The same bytes with their CRC made right, so that the word bounds
  // behind it are reached too.
  if (size < kRelationsBlobBytes) return 0;
  RelationsBlob sealed;
  std::memcpy(sealed.bytes, data, sizeof sealed.bytes);
  uint32_t crc = RelationsCrc32(sealed.bytes + 20, sizeof sealed.bytes - 20);
  for (int i = 0; i < 4; ++i) sealed.bytes[16 + i] = static_cast<uint8_t>(crc >> (8 * i));
  DecodeAndEncodeAgain(sealed.bytes, sizeof sealed.bytes);
  return 0;
}
