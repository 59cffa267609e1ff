// The load of arbitrary slot files over a world of three nodes: a file the
// save guard refuses changes nothing; one it accepts replaces the running
// game with test views entered. Seeded by the slot writer and by a save of
// a small campaign the game itself writes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/image_tables.h"
#include "entity/entity.h"
#include "fixtures/navigation_writer.h"
#include "fixtures/slot_file_writer.h"
#include "platform/message_box.h"
#include "runtime/arena.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "screens/battle/battle_ticker.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/sailing_flags.h"
#include "seed.h"
#include "shell/movie_queue.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kNodes = 3;
const char* const kFolders[] = {"SavedGames", "data", "data/nr", "data/temp", "tmp", nullptr};
OriginalNavigationNode g_nodes[kNodes];

void PutFile(const char* path, const uint8_t* data, size_t size) {
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return;
  if (size > 0) fwrite(data, 1, size, file);
  fclose(file);
}

void NoView(void*) {}
int NoBox(const SDL_MessageBoxData*, int* chosen) {
  *chosen = 1;
  return 0;
}
int RestoreMap(const uint8_t* in, uint32_t length) {
  return length >= kMapStateBlockSize ? RestoreOriginalCaribbeanMapState(in) : 0;
}
int RestoreMovies(const uint8_t* in, uint32_t length) { return UnpackOriginalMovieBlock(in, length); }

// Once per process, inside the scratch directory: the guard, the world's
// node file and nodes, the image, the blocks' forms and the views.
bool Prepare() {
  static bool ready = false;
  if (ready) return true;
  static char temporary[4096];
  if (getcwd(temporary, sizeof temporary - 8) == nullptr) return false;
  strcat(temporary, "/tmp");
  setenv("TMPDIR", temporary, 1);
  char message[256];
  if (GlobalsImageInitialize(message, sizeof message) != 1) return false;
  InstallSaveGuard();
  std::vector<uint8_t> nodes = WriteNavigationNodeFile(std::vector<NavigationNodeSpec>(kNodes));
  PutFile("data/nr/main.nf", nodes.data(), nodes.size());
  g_worldNodeCount = kNodes;
  g_worldNodes = g_nodes;
  RegisterOriginalSaveBlock(SaveBlockMapFilters, {kMapStateBlockSize, true, SaveOriginalCaribbeanMapState, RestoreMap});
  RegisterOriginalSaveBlock(SaveBlockMovieQueue, {kMovieBlockSize, true, PackOriginalMovieBlock, RestoreMovies});
  RegisterOriginalSaveBlock(SaveBlockSailingFlags, {kSailingFlagBlockSize, false, SaveOriginalSailingFlagRecords,
                                                    RestoreOriginalSailingFlagRecords});
  RegisterOriginalBattleMessageSaveForm();
  for (uint32_t id : {0x1u, 0x2u, 0x4u, 0x20u, 0x40u, 0x80u}) RegisterOriginalView(id, NoView);
  MessageBoxSetShowForTest(NoBox);
  ready = true;
  return true;
}

// A campaign the game writes: a fleet of two with a carried boat and a unit
// with its items.
std::vector<uint8_t> GameSave() {
  ReleaseAllOriginalEntities();
  OriginalShip* leader = CreateOriginalShip(2, kAllegiancePlayer);
  OriginalShip* follower = CreateOriginalShip(3, kAllegiancePlayer);
  if (leader == nullptr || follower == nullptr) return {};
  AttachOriginalShipToFleet(follower, leader);
  CreateOriginalShipLinkedRecord(leader);
  g_primaryShip = EntityLink(leader);
  SerializeOriginalGameToSaveFile("SavedGames/01.sav", "A career", "At sea");
  std::vector<uint8_t> bytes;
  FILE* file = fopen("SavedGames/01.sav", "rb");
  if (file == nullptr) return bytes;
  for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
  fclose(file);
  ReleaseAllOriginalEntities();
  g_primaryShip = 0;
  return bytes;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<std::vector<uint8_t>> seeds;
  seeds.push_back(WriteSlotFile(SampleSlotCampaign(kNodes)).bytes);
  {
    ScratchDirectory scratch("sm_saved_game_seeds", kFolders);
    if (scratch.Entered() && Prepare()) seeds.push_back(GameSave());
  }
  int n = 0;
  for (const std::vector<uint8_t>& bytes : seeds)
    if (!bytes.empty()) SmWriteSeed(directory, n++, "sav", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_saved_game_fuzz", kFolders);
  if (!scratch.Entered() || size > (4u << 20) || !Prepare()) return 0;
  PutFile("SavedGames/00.sav", data, size);
  RestoreOriginalSavedGame("SavedGames/00.sav");
  return 0;
}
