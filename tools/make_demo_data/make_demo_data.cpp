// Writes the small synthetic data tree the game runs on: make_demo_data DIR.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "demo_adviser.h"
#include "demo_asset_pack.h"
#include "demo_audio.h"
#include "demo_battle.h"
#include "demo_battle_texture.h"
#include "demo_cursor.h"
#include "demo_endgame.h"
#include "demo_governor.h"
#include "demo_economy.h"
#include "demo_graphics.h"
#include "demo_layout.h"
#include "demo_loading.h"
#include "demo_map.h"
#include "demo_town.h"
#include "demo_victory.h"
#include "demo_voyage.h"
#include "demo_map_bits.h"
#include "demo_logbook.h"
#include "demo_missions.h"
#include "demo_sailing_terrain.h"
#include "demo_sailing_view.h"
#include "demo_movie.h"
#include "demo_port.h"
#include "demo_people.h"
#include "demo_snapshots.h"
#include "demo_navigation.h"
#include "demo_startup.h"
#include "demo_startup_menu.h"
#include "demo_startup_panels.h"
#include "demo_trial.h"
#include "demo_tuning.h"
#include "demo_ship_paths.h"
#include "demo_ships.h"
#include "demo_wind.h"
#include "demo_world_files.h"

namespace fs = std::filesystem;

namespace {

// Where a failed create_directories stopped: the deepest existing ancestor
// when it is no directory, else the first missing component below it.
fs::path FailedComponent(const fs::path& path) {
  std::error_code ignored;
  fs::path existing = path, missing;
  while (!existing.empty() && !fs::exists(existing, ignored)) {
    missing = existing;
    existing = existing.parent_path();
  }
  if (!existing.empty() && !fs::is_directory(existing, ignored)) return existing;
  return missing.empty() ? path : missing;
}

bool MakeDirectory(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) {
    fprintf(stderr, "make_demo_data: cannot create %s: %s\n", FailedComponent(path).c_str(),
            error.message().c_str());
    return false;
  }
  return true;
}

constexpr const char* kUsage =
    "usage: make_demo_data DIR\n"
    "Writes the synthetic demo data tree the game runs on into DIR (created when missing).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--help") == 0) {
    fputs(kUsage, stdout);
    return 0;
  }
  // A mistyped option must not become a directory of that name.
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == 0) {
    fputs(kUsage, stderr);
    return 2;
  }
  fs::path root = argv[1];
  // The game writes its saved games and its per-town scratch files here.
  bool ok = MakeDirectory(root / "SavedGames") && MakeDirectory(root / "data" / "temp");
  ok = ok && WriteDemoMovie(root);
  ok = ok && WriteDemoGraphics(root);
  ok = ok && WriteDemoLayout(root);
  ok = ok && WriteDemoTuning(root);
  ok = ok && WriteDemoWorldFiles(root);
  ok = ok && WriteDemoMapBits(root);
  ok = ok && WriteDemoEconomy(root);
  ok = ok && WriteDemoSnapshots(root);
  ok = ok && WriteDemoMissions(root);
  ok = ok && WriteDemoWindAndRations(root);
  ok = ok && WriteDemoLoading(root);
  ok = ok && WriteDemoMap(root);
  ok = ok && WriteDemoCursor(root);
  ok = ok && WriteDemoStartupPictures(root);
  ok = ok && WriteDemoNavigation(root);
  ok = ok && WriteDemoStartupMenu(root);
  ok = ok && WriteDemoAdviser(root);
  ok = ok && WriteDemoStartupPanels(root);
  ok = ok && WriteDemoShips(root);
  ok = ok && WriteDemoShipPaths(root);
  ok = ok && WriteDemoEndgame(root);
  ok = ok && WriteDemoTrial(root);
  ok = ok && WriteDemoVictory(root);
  ok = ok && WriteDemoLogBook(root);
  ok = ok && WriteDemoBattleTexture(root);
  ok = ok && WriteDemoBattle(root);
  ok = ok && WriteDemoSailingTerrain(root);
  ok = ok && WriteDemoSailingView(root);
  ok = ok && WriteDemoVoyage(root);
  ok = ok && WriteDemoTown(root);
  ok = ok && WriteDemoGovernor(root);
  ok = ok && WriteDemoPort(root);
  ok = ok && WriteDemoAudio(root);
  ok = ok && WriteDemoAssetPack(root);
  ok = ok && WriteDemoPeople(root);
  return ok ? 0 : 1;
}
