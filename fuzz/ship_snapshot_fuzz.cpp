// The start-year ship snapshot on arbitrary files: no more ships than whole
// records fit, every ship on its rings with towns inside the town table.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "entity/entity.h"
#include "fixtures/ship_snapshot_writer.h"
#include "seed.h"
#include "ships/ship.h"
#include "ships/ship_snapshot.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  SnapshotShip follower;
  follower.flags = 0;
  follower.units = {SnapshotUnit{}, SnapshotUnit{1}};
  SnapshotShip stationed;
  stationed.fleetRole = 1;
  stationed.portDays = 0;
  const std::vector<uint8_t> seeds[] = {WriteShipSnapshot({SnapshotShip{}, follower, stationed}),
                                        WriteShipSnapshot({follower}), WriteShipSnapshot({}, "SHIPSNAP_037", 3)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "snap", bytes.data(), bytes.size());
}

const char* const kDirs[] = {"Data", "Data/Snaps", "Data/Snaps/Ship", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_ship_snapshot_fuzz", kDirs);
  if (!scratch.Entered() || size > 1 << 18) return 0;
  static bool ready = (InitializeOriginalGameplayTuningDefaults(), InitializeOriginalShipTypeTables(), true);
  (void)ready;
  g_currentDate.year = 1660;
  FILE* file = fopen("Data/Snaps/Ship/1660", "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  LoadOriginalShipSnapshotFile();
  uint64_t whole = size < 16 ? 0 : (size - 16) / kShipSnapshotRecordBytes;
  if (og_alias_g_activeShipCount > whole) __builtin_trap();
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; i < og_alias_g_activeShipCount; ++i, ship = static_cast<OriginalShip*>(ship->header.classNext)) {
    if (ship == nullptr || (ship->header.flags & (kEntityReleased | kEntityInactive)) != 0) __builtin_trap();
    if (ship->homeTown >= 85 || ship->spawnTown >= 85 || ship->destinationTown >= 85) __builtin_trap();
    if (ship->portDays < 0 || ship->portDays > 10) __builtin_trap();
  }
  ReleaseAllOriginalEntities();
  remove("Data/Snaps/Ship/1660");
  return 0;
}
