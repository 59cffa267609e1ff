// The attack path loader on arbitrary files: whatever it keeps must hold
// every record and every waypoint the records name inside the file's bytes,
// and a restored record number must be one of them or none.
#include <cstdint>
#include <vector>

#include "fixtures/attack_path_writer.h"
#include "scratch.h"
#include "seed.h"
#include "ships/attack_paths.h"
#include "ships/image_vars.h"

namespace {

bool Inside(const uint8_t* at, uint64_t count, const uint8_t* data, size_t size) {
  return at >= data && at + count <= data + size;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<AttackPathSpec> records(3);
  records[0].waypoints = {{1, 4000, 0}, {6, 2000, 64}};
  records[1].wind = 128, records[1].order = 12, records[1].waypoints = {{3, 8000, 192}};
  records[2].cannons = 20;
  AttackPathSpec broken = records[1];
  broken.firstWaypoint = 7;
  AttackPathFaults count;
  count.recordCount = 9;
  const std::vector<uint8_t> seeds[] = {
      WriteAttackPathFile(records),
      WriteAttackPathFile({broken}),
      WriteAttackPathFile(records, count),
      WriteAttackPathFile(records, AttackPathFaults{"PN01", {}, {}, {}}),
  };
  int n = 0;
  for (const auto& input : seeds) SmWriteSeed(directory, n++, "path", input.data(), input.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = size > 1 << 16 ? nullptr : SmFuzzScratchFile("normal.path", data, size);
  if (path == nullptr) return 0;
  if (LoadOriginalShipAttackPathData(path)) {
    const uint8_t* bytes = g_shipAttackPathData;
    for (uint32_t i = 0; i < OriginalShipAttackPathCount(); ++i) {
      const uint8_t* record = OriginalShipAttackPathRecord(i);
      if (!Inside(record, kShipAttackPathRecordBytes, bytes, size)) __builtin_trap();
      uint32_t waypoints = OriginalShipAttackPathWaypointCount(record);
      for (uint32_t k = 0; k < waypoints; ++k) OriginalShipAttackPathRecordWaypoint(record, k);
    }
    OriginalShip ship{};
    for (uint32_t saved : {0u, 1u, 0xFFFFu, 0xFFFFFFFFu}) {
      RestoreOriginalShipAttackPathWord(&ship, saved);
      if (ship.attackPathWord != 0 && saved >= OriginalShipAttackPathCount()) __builtin_trap();
    }
  }
  LoadOriginalShipAttackPathData("missing.path");
  return 0;
}
