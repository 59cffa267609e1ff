// Encounter groups: during an encounter a fleet's ships form small rings,
// each with a group leader (entity flag 0x40000, its encounterGroupLeader
// the ship count); members hold their leader there. Every encounter tick
// each group runs once: the leader boards, keeps away or sails to a scored
// point ahead of the target, the members follow the ship ahead in column,
// and all fire.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "entity/point_geometry.h"

constexpr uint32_t kShipGroupLeader = 0x40000;  // entity flag: leads an encounter group

// The scoring table g_encounterRowTable (image.def): row shipType x 7 +
// encounterTactic, eight columns (bonus, ahead bonus, right bonus, wind
// bonus, time tolerance, reach, distance divisor, unread).
constexpr uint32_t kEncounterRowCount = 42;
constexpr uint32_t kEncounterRowWidth = 8;
// The most candidate points per ray a buffer holds (g_encounterGroupSize is
// 50).
constexpr uint32_t kEncounterRayPointsMax = 50;
constexpr uint32_t kEncounterRayCount = 7;

// One candidate point and its score.
struct OriginalEncounterCandidate {
  int32_t x;
  int32_t y;
  int32_t score;
};

// heading(from to to) on the 256-step wheel, from the coordinates divided
// by 16 as the encounter geometry measures it.
inline uint8_t OriginalEncounterHeading(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return CalculateOriginalByteHeading(toX / 16, toY / 16, fromX / 16, fromY / 16);
}

// Moves the ship into the group of groupShip, just before its leader.
void AttachOriginalShipToEncounterGroup(OriginalShip* ship, OriginalShip* groupShip);
// Takes the ship out of its group; a leader hands the group to its next.
void DetachOriginalShipEncounterGroup(OriginalShip* ship);
// Makes the ship lead its group, or a group of its own.
void PromoteOriginalShipEncounterGroup(OriginalShip* ship);
// Every ship of the fleet in a group of its own, then balanced.
void RegroupOriginalShipFleetEncounterMembers(OriginalShip* ship);
// Ships of tier 0 and 1 in one group, the others in groups of two, then
// three, three...; nothing for null.
void BalanceOriginalShipFleetEncounterGroups(OriginalShip* ship);
// One run of the group: the leader's step, the members in column, the
// break-up pass. A null target is the nearest ship of the player's fleet.
void RunOriginalShipEncounterGroup(OriginalShip* leader, OriginalShip* target);
// The group's speed; members slowed below 5 or struck split off.
uint32_t QueryOriginalEncounterGroupSpeed(OriginalShip* leader);
// 0 board at once, 1 keep away, 2 and 3 close in, 4 attack, by
// encounterState.
uint32_t QueryOriginalShipEncounterMode(OriginalShip* ship);
// The ship of the flagship's fleet nearest the ship (the flagship first).
void SelectOriginalNearestPrimaryFleetShip(OriginalShip* ship, OriginalShip* flagship, OriginalShip** out);
// The best-scored point ahead of the target.
void ChooseOriginalShipEncounterPoint(OriginalShip* ship, OriginalShip* target, int32_t* x, int32_t* y);
// Seven rays from the target along its heading + 0, -15, +15, -30, +30,
// -45, +45, count points each: ray 0 from firstDistance on, the others from
// 32, 256 apart. out holds 7 x count candidates.
void ComputeOriginalShipEncounterFormationPositions(OriginalShip* target, OriginalEncounterCandidate* out,
                                                    uint32_t count, int32_t firstDistance);
// Scores the first five rays (g_encounterGroupSize points each) and
// answers the best; 0 when none scores above -60,000. flag is not read.
uint32_t SelectOriginalEncounterCandidateIndex(OriginalShip* ship, OriginalShip* target,
                                               OriginalEncounterCandidate* candidates, uint32_t flag);
// The point 450 behind the ship ahead.
void QueryOriginalFormationFollowingPoint(OriginalShip* ship, OriginalShip* ahead, int32_t* x, int32_t* y);
// The three corrections every point goes through: against the wind, off
// nearby ships, off the land.
void AdjustOriginalEncounterHeadingPoint(OriginalShip* ship, int32_t* x, int32_t* y);
void AdjustOriginalEncounterNearbyPoint(OriginalShip* ship, int32_t* x, int32_t* y);
void AdjustOriginalEncounterTerrainPoint(OriginalShip* ship, int32_t* x, int32_t* y);
