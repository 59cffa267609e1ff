// The attack paths of "data/normal.path": an attacking ship in battle picks
// the record whose keys best match its wind, its bearing from the target,
// its attack order and its cannons, and sails the record's waypoints, placed
// relative to the target, each of which sets its sails or how long it keeps
// the path. Also the ship a battle ship steers around.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"

constexpr uint32_t kShipAttackPathMagic = 0x32304E50;  // "PN02"
constexpr uint32_t kShipAttackPathNone = 0xFFFFFFFFu;  // a saved ship without a path

constexpr uint64_t kShipAttackPathRecordBytes = 20;
constexpr uint64_t kShipAttackWaypointBytes = 12;

// The four keys of a record.
struct OriginalShipAttackPathKeys {
  uint8_t wind, bearing, order, cannons;
};

// A waypoint of a loaded record.
struct OriginalShipAttackWaypoint {
  uint32_t code;      // 1 to 12
  uint32_t distance;  // from the target, world units
  uint8_t angle;      // byte heading relative to the target's heading
};

// Loads the file into g_shipAttackPathData (freeing any earlier data); a
// missing file leaves none silently, a wrong magic with the loader status
// and a beep, a file whose offsets or counts reach outside it with a log
// line. 1 when data was loaded.
int LoadOriginalShipAttackPathData(const char* path);
// The loaded records: their count (0 without data), record i (null past
// them), its keys, its waypoint count and its waypoint i (i below the count).
uint32_t OriginalShipAttackPathCount();
const uint8_t* OriginalShipAttackPathRecord(uint32_t index);
OriginalShipAttackPathKeys OriginalShipAttackPathRecordKeys(const uint8_t* record);
uint32_t OriginalShipAttackPathWaypointCount(const uint8_t* record);
OriginalShipAttackWaypoint OriginalShipAttackPathRecordWaypoint(const uint8_t* record, uint32_t index);

// The distance of two bytes on a circle of 256: 0 to 128.
uint8_t AbsByteDiff(uint8_t a, uint8_t b);
// Chooses the record for the ship against the target of its current action
// and the first waypoint not nearer than the target.
void ResolveOriginalShipAttackPathProfile(OriginalShip* ship);
// One step of the attack path: renews the choice when its time runs out and
// applies the waypoint the ship has reached.
void AdvanceOriginalShipPathWaypoint(OriginalShip* ship);
// The waypoint the ship heads for, or false without a chosen path.
bool OriginalShipAttackPathWaypoint(const OriginalShip* ship, OriginalShipAttackWaypoint* waypoint);
// Where an attacking ship steers: its waypoint placed from the target, or
// the target itself without a path.
void OriginalShipAttackSteeringPoint(const OriginalShip* ship, const OriginalShip* target, int32_t* x, int32_t* y);

// attackPathWord in a saved game: the record's number, or none.
uint32_t SaveOriginalShipAttackPathWord(const OriginalShip* ship);
// Back from a saved number: record n of the loaded data, none for -1 or a
// number outside the records.
void RestoreOriginalShipAttackPathWord(OriginalShip* ship, uint32_t saved);

// Sets avoidShip: the nearest ship across the ship's look-ahead line or
// running faster along it, or the one already avoided while the course to
// the point still crosses it.
void SelectOriginalShipAvoidanceCandidate(OriginalShip* ship, const OriginalWorldPoint* point);
