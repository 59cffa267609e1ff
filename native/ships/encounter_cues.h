// The adviser cues of an encounter: the movie tables by role, nation and
// fleet size, the single cues, and the debugger channel of the driver.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr const char* kCueAhoy = "gfx/ad/cnk/cnahoy1.smk";
constexpr const char* kCueSeen = "gfx/ad/cnk/cnseen.smk";
constexpr const char* kCueSmallFleet = "gfx/ad/cnk/cnsmfleet.smk";
constexpr const char* kCueLargeFleet = "gfx/ad/cnk/cnlgfleet.smk";
constexpr const char* kCueHugeFleet = "gfx/ad/cnk/cnhgfleet.smk";
constexpr const char* kCueRecognised = "gfx/ad/cnk/cnrecog.smk";
constexpr const char* kCueOpenGuns = "gfx/ad/cm/mopengun.smk";

// The cue of a fleet of the role (0 to 5), of the nation (0 to 8), of
// member count ships; null where a table has no path or no entry.
const char* OriginalEncounterTypeCue(uint8_t fleetRole);
const char* OriginalNationFlagCue(uint8_t allegiance);
const char* OriginalFleetSizeCue(uint32_t memberCount);
// Queues the cue with the leader as owner, held, at the end, dropped past
// 655,360 from the flagship; a null or empty path queues nothing.
void QueueOriginalEncounterCue(OriginalShip* leader, const char* path);
// The cues that play only in the sailing view.
bool OriginalEncounterCuesInView();
// The driver's debugger message, one log line.
void OriginalEncounterDebugMessage(const char* text);
