// Town objects of the land battle (class 7): lookouts, muster points, the
// alarm bell, beacons, the treasure chest and short-lived targets, created
// from the dated records of a town's beacon file for the current year.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kBeaconRecordSize = 224;
constexpr uint32_t kClass7KindCount = 23;
constexpr uint32_t kClass7AlarmBell = 5;
constexpr uint32_t kClass7Beacon = 4;
constexpr uint32_t kClass7Chest = 20;
constexpr uint32_t kClass7ShortLivedTarget = 22;

using OriginalClass7KindCallback = int (*)(OriginalClass7Entity* object);

// A new object from a 224-byte beacon record, or null when the record is
// not dated for the current year or no class-7 record is free. The name and
// texts are copied into heap blocks of their own.
OriginalClass7Entity* CreateOriginalClass7FromRecord(const uint8_t* record);
// A class-7 object read from a saved game: its animation cleared; a chest
// gets animation 0 of the chest bundle again, not running. The stored
// direction and step are not used: every object but the chest is drawn
// without an animation.
void ResetOriginalTownEntityAnimation(OriginalEntity* entity, int32_t direction, int32_t step);
// The unit-type range of a flag word and its companion (the secondary
// table when secondary is set).
void OriginalClass7TypeRange(uint32_t flags, uint32_t companion, bool secondary, int32_t* low, int32_t* high);

// The kind callbacks this system owns; each answers true.
int UpdateOriginalClass7Chest(OriginalClass7Entity* chest);
int UpdateOriginalClass7Kind5Alarm(OriginalClass7Entity* bell);
int UpdateOriginalClass7Kind22Lifetime(OriginalClass7Entity* target);
// The fleet ship that may take the chest next, or null.
OriginalShip* SelectOriginalChestShip(OriginalShip* previous, const OriginalClass7Entity* chest);
