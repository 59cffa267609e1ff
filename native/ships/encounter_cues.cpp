#include "ships/encounter_cues.h"

#include <cstring>

#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/image_vars.h"

// By fleetRole: traders, two warship roles, pirates, pirate hunters, none.
const char* g_encounterTypeMovies[6] = {"gfx/ad/cnk/cntraders.smk", "gfx/ad/cnk/cnbattle.smk",
                                        "gfx/ad/cnk/cnbattle.smk",  "gfx/ad/cnk/cnpirates.smk",
                                        "gfx/ad/cnk/cnpirhunt.smk", nullptr};
// By allegiance: the five nations, the player, pirates, two without a flag.
const char* g_nationFlagMovies[9] = {"gfx/ad/cnk/cneng.smk",   "gfx/ad/cnk/cnfrench.smk", "gfx/ad/cnk/cnspan.smk",
                                     "gfx/ad/cnk/cndutch.smk", "gfx/ad/cnk/cndanish.smk", nullptr,
                                     "gfx/ad/cnk/cnpirates.smk", nullptr, nullptr};
// By member count 1 to 3.
const char* g_fleetSizeMovies[3] = {"gfx/ad/cnk/cn1ship.smk", "gfx/ad/cnk/cn2ships.smk", "gfx/ad/cnk/cn3ships.smk"};

// Mended: a role or nation past its table (from saved data) has no cue
// rather than a read past the table's end.
const char* OriginalEncounterTypeCue(uint8_t fleetRole) {
  return fleetRole < 6 ? g_encounterTypeMovies[fleetRole] : nullptr;
}
const char* OriginalNationFlagCue(uint8_t allegiance) {
  return allegiance < 9 ? g_nationFlagMovies[allegiance] : nullptr;
}

const char* OriginalFleetSizeCue(uint32_t memberCount) {
  if (memberCount == 0) return nullptr;
  if (memberCount <= 3) return g_fleetSizeMovies[memberCount - 1];
  if (memberCount <= 5) return kCueSmallFleet;
  return memberCount <= 7 ? kCueLargeFleet : kCueHugeFleet;
}

void QueueOriginalEncounterCue(OriginalShip* leader, const char* path) {
  if (path == nullptr || path[0] == 0) return;
  RequestOriginalQueuedMovie(path, 0, 1, &leader->header, kEncounterCueDistance);
}

bool OriginalEncounterCuesInView() { return g_activeViewId == kViewSailing; }

void OriginalEncounterDebugMessage(const char* text) {
  // The log adds its own line end.
  char line[160];
  size_t length = strnlen(text, sizeof line - 1);
  memcpy(line, text, length);
  if (length > 0 && line[length - 1] == '\n') --length;
  line[length] = 0;
  ReferenceLog("%s", line);
}
