// A folder without the game's data would start to a black window that never
// changes: the start-up names the folder and the file it lacks, and ends.
#include <cstdio>
#include <cstring>

#include "app/startup.h"
#include "frontend/game_assets.h"
#include "os/process_info.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"

int CheckGameDataFolder() {
  // Every picture is drawn through the game palette, so it is the one file
  // the start-up must have; without any other it logs the file and goes on.
  int descriptor = OriginalOpen(kGamePalettePath, kOpenBinary);
  if (descriptor >= 0) {
    OriginalClose(descriptor);
    return 0;
  }
  char directory[kLogPathSize];
  if (GetCurrentDirectoryA(sizeof directory, directory) == 0) strcpy(directory, "?");
  ReferenceLog("fatal: %s holds no game data (%s cannot be opened); exit code %d", directory, kGamePalettePath,
               kExitNoGameData);
  fprintf(stderr,
          "saltmarrow-reference: %s holds no game data: %s cannot be opened; start the game in its data folder "
          "(./run.sh writes one into build/demo-data)\n",
          directory, kGamePalettePath);
  return kExitNoGameData;
}
