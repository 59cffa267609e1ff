// The beacon file reader on arbitrary files: a success keeps at most the
// records the file holds; a failure leaves the holder untouched.
#include <cstdint>
#include <vector>

#include "fixtures/town_files.h"
#include "scratch.h"
#include "seed.h"
#include "town/class7.h"
#include "town/town_data_files.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<BeaconRecordFields> posts;
  BeaconRecordFields post;
  post.kind = 4, post.minimumGroup = 3;
  posts.push_back(post);
  post.kind = 20, post.name = "Chest";
  posts.push_back(post);
  const std::vector<uint8_t> seeds[] = {
      WriteBeaconFile({posts}),
      WriteBeaconFile({}),
      WriteBeaconFile({posts, {'B', 'F', '0', '3'}, 5}),
      WriteBeaconFile({posts, {'B', 'F', '0', '3'}, INT32_MIN, 300}),
  };
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "BF", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("town.BF", data, size);
  if (path == nullptr) return 0;
  TownRecordArray holder{};
  bool read = LoadOriginalBeaconFile(path, &holder);
  if (!read && (holder.count != 0 || holder.records != nullptr)) __builtin_trap();
  if (holder.count < 0 || (holder.count == 0) != (holder.records == nullptr)) __builtin_trap();
  if (static_cast<uint64_t>(holder.count) * kBeaconRecordSize + 8 > size && holder.count > 0) __builtin_trap();
  uint32_t sum = 0;
  for (int32_t i = 0; i < holder.count; ++i) sum += holder.records[i * kBeaconRecordSize + kBeaconRecordSize - 1];
  ReleaseOriginalTownObjectFileRecords(&holder);
  return sum == 0xffffffff;
}
