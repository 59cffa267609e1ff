// The town object file reader on arbitrary files: the holder keeps at most
// the records the file holds, each in its 56-byte slot, and a release
// empties it.
#include <cstdint>
#include <vector>

#include "fixtures/town_files.h"
#include "runtime/arena.h"
#include "scratch.h"
#include "seed.h"
#include "town/town_data_files.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  TownObjectSpec house, turret;
  house.kind = 12, house.x = 40000, house.y = 50000, house.lootScale = 100, house.objectFlags = 3;
  turret.kind = 48, turret.angle = -0.785398f, turret.cannonMaskLow = 0x0f, turret.cannonMaskHigh = 0x03;
  const std::vector<uint8_t> seeds[] = {
      WriteTownObjectFile({{house, turret}, '4'}),
      WriteTownObjectFile({{house, turret}, '5'}),
      WriteTownObjectFile({{house, turret}, '5', INT32_MIN, 64}),
      WriteTownObjectFile({{house}, '5', INT32_MIN, 55}),
      WriteTownObjectFile({{house, turret}, '4', 7}),
  };
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "sf5", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("town.sf5", data, size);
  if (path == nullptr) return 0;
  TownRecordArray holder{};
  LoadOriginalTownObjectFile(path, &holder);
  if (holder.count < 0 || (holder.count == 0) != (holder.records == nullptr)) __builtin_trap();
  if (static_cast<uint64_t>(holder.count) * kTownObjectRecord4Bytes > size) __builtin_trap();
  uint32_t sum = 0;
  for (int32_t i = 0; i < holder.count; ++i) sum += holder.records[i * kTownObjectRecordBytes + 55];
  ReleaseOriginalTownObjectFileRecords(&holder);
  if (holder.records != nullptr || holder.count != 0) __builtin_trap();
  return sum == 0xffffffff;
}
