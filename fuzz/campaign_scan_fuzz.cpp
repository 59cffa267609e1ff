// The load check on arbitrary slot files beside a world navigation file of
// three nodes: whatever the bytes, a refusal leaves the descriptor where it
// was and no frozen copy behind, and an accepted file reads the copy.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "fixtures/slot_file_writer.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "save/save_guard.h"
#include "seed.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kNodes = 3;

void PutFile(const char* path, const uint8_t* data, size_t size) {
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return;
  fwrite(data, 1, size, file);
  fclose(file);
}

bool CopyLeft(const char* directory) {
  DIR* folder = opendir(directory);
  if (folder == nullptr) return false;
  bool found = false;
  while (dirent* entry = readdir(folder)) found |= strncmp(entry->d_name, "SLM", 3) == 0;
  closedir(folder);
  return found;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<SlotFile> seeds;
  seeds.push_back(WriteSlotFile(SampleSlotCampaign(kNodes)));
  auto broken = [&](void (*spoil)(SlotFileSpec&)) {
    SlotFileSpec spec = SampleSlotCampaign(kNodes);
    spoil(spec);
    seeds.push_back(WriteSlotFile(spec));
  };
  broken([](SlotFileSpec& s) { s.header.magic = "SAL4"; });
  broken([](SlotFileSpec& s) { s.missionTextUnterminated = true; });
  broken([](SlotFileSpec& s) { s.entities[1].saveIndex = s.entities[0].saveIndex; });
  broken([](SlotFileSpec& s) { s.messages[0].entity = 8; });
  broken([](SlotFileSpec& s) { s.movieCurrent = 8; });
  broken([](SlotFileSpec& s) { s.dockPassengers = {-1}; });
  int n = 0;
  for (const SlotFile& file : seeds) SmWriteSeed(directory, n++, "sav", file.bytes.data(), file.bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFolders[] = {"SavedGames", "data", "data/nr", "tmp", nullptr};
  ScratchDirectory scratch("sm_campaign_scan_fuzz", kFolders);
  if (!scratch.Entered() || size > (4u << 20)) return 0;
  static char temporary[4096];
  if (temporary[0] == 0) {
    if (getcwd(temporary, sizeof temporary - 8) == nullptr) return 0;
    strcat(temporary, "/tmp");
    setenv("TMPDIR", temporary, 1);
    InstallSaveGuard();
    std::vector<uint8_t> nodes = WriteNavigationNodeFile(std::vector<NavigationNodeSpec>(kNodes));
    PutFile("data/nr/main.nf", nodes.data(), nodes.size());
    g_worldNodeCount = kNodes;
  }
  PutFile("SavedGames/00.sav", data, size);
  int descriptor = OriginalOpen("SavedGames/00.sav", kOpenBinary);
  if (descriptor < 0) return 0;
  const int32_t start = size > 7 ? 7 : 0;
  OriginalSeek(descriptor, start, 0);
  int accepted = SaveGuardCheckLoad(descriptor);
  if (OriginalSeek(descriptor, 0, 1) != start) __builtin_trap();
  if ((SaveGuardSnapshotOf(descriptor) != nullptr) != (accepted == 1)) __builtin_trap();
  if (!accepted && CopyLeft(temporary)) __builtin_trap();
  OriginalClose(descriptor);
  if (CopyLeft(temporary)) __builtin_trap();
  return 0;
}
