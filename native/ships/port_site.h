// The governor mission record's links into the world, cleared when a
// mission ends or a new career starts.
#pragma once

#include "runtime/records.h"

// Takes the mission's linked unit off its ship's roster and its marker off
// its carrier, frees the five texts and clears the record's words; no ship
// is released and the stale bytes stay as they are.
void ReleaseOriginalPortSiteLinkedEntities(OriginalMissionRecord* mission);
