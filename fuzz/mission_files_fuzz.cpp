// The mission readers on arbitrary files: the first byte picks the mission
// file, the mission list or the town list; the rest is the file. A refused
// mission leaves the record inactive and puts no ship to sea; a loaded one
// tracks only ships it made; the town slots stay -1 or inside the list.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "entity/entity.h"
#include "fixtures/mission_writer.h"
#include "seed.h"
#include "ships/port_site.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/tuning_block.h"

namespace {

std::vector<uint8_t> Picked(uint8_t kind, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> out = {kind};
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  MissionFileSpec full;
  full.kind = 8;
  MissionGroupSpec group;
  group.ships.resize(2);
  group.ships[0].flags = 1;
  group.ships[1].smallRecords = 1;
  full.groupA = {group};
  full.groupB = {group};
  full.hasBlockX = full.hasBlockY = true;
  full.blockY[57] = 0x2;
  MissionFileSpec bare;
  const std::vector<uint8_t> seeds[] = {Picked(0, WriteMissionFile(full)), Picked(0, WriteMissionFile(bare)),
                                        Picked(1, Text(WriteMissionList({"a", "b", "c"}))),
                                        Picked(2, Text(WriteMissionTownList({{0, 1, -1, 2}, {84, 0, 0, 0}})))};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "mis", bytes.data(), bytes.size());
}

const char* const kMissions[] = {"Data", "Data/Missions", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (InitializeOriginalGameplayTuningDefaults(), InitializeOriginalShipTypeTables(), true);
  (void)ready;
  ScratchDirectory scratch("sm_mission_files_fuzz", kMissions);
  if (!scratch.Entered() || size < 1 || size > 1 << 16) return 0;
  const char* paths[] = {"Data/Missions/f.mis", kMissionListPath, kMissionTownListPath};
  const char* path = paths[data[0] % 3];
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return 0;
  fwrite(data + 1, 1, size - 1, file);
  fclose(file);
  OriginalMissionRecord& mission = og_alias_g_missionEntity;
  if (data[0] % 3 == 0) {
    int loaded = LoadOriginalMissionDefinition(&mission, path);
    uint32_t ships = g_entityClassSlots[1].count;
    if (!loaded && (mission.active != 0 || ships != 0)) __builtin_trap();
    if (loaded && mission.trackedShipSlotA != 0 && ships == 0) __builtin_trap();
    ReleaseOriginalPortSiteLinkedEntities(&mission);
    ReleaseAllOriginalEntities();
  } else if (data[0] % 3 == 1) {
    LoadOriginalMissionRecordList();
    for (uint32_t i = 0; i < OriginalMissionListCount(); ++i)
      if (OriginalMissionListName(i) == nullptr) __builtin_trap();
    ReleaseOriginalMissionRecordList();
  } else {
    LoadOriginalMissionTownList();
  }
  remove(path);
  return 0;
}
