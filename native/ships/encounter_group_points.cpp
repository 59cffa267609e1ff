// The scored point ahead of the target, its candidates and the point a
// member follows in column.
#include <algorithm>
#include <cmath>

#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "ships/encounter_groups.h"
#include "ships/image_vars.h"
#include "ships/ship.h"

// Per ship type 0-5, seven rows by encounterTactic: bonus, ahead bonus,
// right bonus, wind bonus, time tolerance, reach, distance divisor, unread.
#define SM_ENCOUNTER_ROWS                                                                          \
  20, 100, 25, 100, 240, 999999, 128, 64, 200, 100, 25, 100, 240, 999999, 128, 64, 20, 100, 25, 300, \
      250, 999999, 128, 64, 20, 100, 25, 100, 200, 999999, 256, 32, 20, 100, 25, 100, 260, 999999, 1, \
      256, 20, 100, 100, 100, 280, 999999, 128, -128, 20, 100, 25, 100, 240, 999999, 128, 64
int32_t g_encounterRowTable[336] = {SM_ENCOUNTER_ROWS, SM_ENCOUNTER_ROWS, SM_ENCOUNTER_ROWS,
                                    SM_ENCOUNTER_ROWS, SM_ENCOUNTER_ROWS, SM_ENCOUNTER_ROWS};
#undef SM_ENCOUNTER_ROWS
uint32_t g_encounterGroupSize = 50;
double g_shipCloseApproachSpeedScale = 0.4;

namespace {

constexpr int8_t kRayOffsets[kEncounterRayCount] = {0, -15, 15, -30, 30, -45, 45};
constexpr uint32_t kScoredRays = 5;
constexpr int32_t kRejected = -19999999;
constexpr int32_t kBaseScore = 999999;
constexpr int32_t kNoneAcceptable = -60000;
constexpr int32_t kPointSpacing = 256, kSideRayStart = 32;
constexpr int32_t kColumnDistance = 450;
constexpr uint8_t kTactics = 7, kRowTypes = 6;
constexpr uint8_t kWindSector = 60, kWindOffset = 98;

enum Column { kBonus, kAheadBonus, kRightBonus, kWindBonus, kTimeTolerance, kReach, kDistanceDivisor };

uint32_t RayPoints() { return std::clamp(g_encounterGroupSize, 1u, kEncounterRayPointsMax); }

// Mended: a type or tactic byte past the table reads the first row of its
// block instead of past the 42 rows.
const int32_t* ScoringRow(const OriginalShip* ship) {
  uint32_t type = ship->shipType < kRowTypes ? ship->shipType : 0;
  uint32_t tactic = ship->encounterTactic < kTactics ? ship->encounterTactic : 0;
  return &g_encounterRowTable[(type * kTactics + tactic) * kEncounterRowWidth];
}

// Steps to reach a point at the speed, as a float; -1 below speed 1.
float StepsAt(uint32_t distance, uint32_t speed) {
  auto s = static_cast<int32_t>(speed);
  return s < 1 ? -1.0f : static_cast<float>(distance / static_cast<uint32_t>(s));
}

int32_t Score(OriginalShip* ship, OriginalShip* target, const OriginalEncounterCandidate& c, uint32_t i, uint32_t n,
              const int32_t* row) {
  uint32_t k = i % n;
  uint32_t dS = ApproximatePointDistance(ShipX(ship), ShipY(ship), c.x, c.y);
  float tT = StepsAt(kPointSpacing * (k + 1), target->header.speed);
  float tS = StepsAt(dS, ship->header.speed);
  if (tT >= 0 && tS >= 0 && std::fabs(tS - tT) <= row[kTimeTolerance]) return kRejected;
  int32_t qx = ShipX(target), qy = ShipY(target);
  if (tS > 0) {
    auto ahead = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(target->header.speed)) * tS);
    OffsetOriginalPositionByHeading(ShipX(target), ShipY(target), target->header.heading, ahead, &qx, &qy);
  }
  if (ApproximatePointDistance(qx, qy, c.x, c.y) >= static_cast<uint32_t>(row[kReach])) return kRejected;
  int32_t score = kBaseScore + row[kBonus];
  if (i < n) score += row[kAheadBonus];
  // Kept: the right ray's bonus reaches the first point of the next ray.
  if (i >= 2 * n && i <= 3 * n) score += row[kRightBonus];
  if (static_cast<uint8_t>(ship->windDirection - OriginalEncounterHeading(c.x, c.y, qx, qy) - kWindOffset) >= kWindSector)
    score += row[kWindBonus];
  if (tS > 0 && row[kDistanceDivisor] != 0) score -= static_cast<int32_t>(dS / static_cast<uint32_t>(row[kDistanceDivisor]));
  return score;
}

}  // namespace

void ComputeOriginalShipEncounterFormationPositions(OriginalShip* target, OriginalEncounterCandidate* out,
                                                    uint32_t count, int32_t firstDistance) {
  for (uint32_t ray = 0; ray < kEncounterRayCount; ++ray) {
    auto heading = static_cast<uint8_t>(target->header.heading + kRayOffsets[ray]);
    int32_t start = ray == 0 ? firstDistance : kSideRayStart;
    for (uint32_t k = 0; k < count; ++k) {
      OriginalEncounterCandidate& c = out[ray * count + k];
      OffsetOriginalPositionByHeading(ShipX(target), ShipY(target), heading,
                                      start + kPointSpacing * static_cast<int32_t>(k), &c.x, &c.y);
      c.score = 0;
    }
  }
}

uint32_t SelectOriginalEncounterCandidateIndex(OriginalShip* ship, OriginalShip* target,
                                               OriginalEncounterCandidate* candidates, uint32_t) {
  uint32_t n = RayPoints();
  const int32_t* row = ScoringRow(ship);
  uint32_t best = 0;
  for (uint32_t i = 0; i < kScoredRays * n; ++i) {
    candidates[i].score = Score(ship, target, candidates[i], i, n, row);
    if (candidates[i].score > candidates[best].score) best = i;
  }
  return candidates[best].score <= kNoneAcceptable ? 0 : best;
}

void ChooseOriginalShipEncounterPoint(OriginalShip* ship, OriginalShip* target, int32_t* x, int32_t* y) {
  OriginalEncounterCandidate candidates[kEncounterRayCount * kEncounterRayPointsMax];
  uint32_t n = RayPoints();
  ComputeOriginalShipEncounterFormationPositions(target, candidates, n, kPointSpacing);
  uint32_t i = SelectOriginalEncounterCandidateIndex(ship, target, candidates, 0);
  *x = candidates[i].x;
  *y = candidates[i].y;
}

void QueryOriginalFormationFollowingPoint(OriginalShip*, OriginalShip* ahead, int32_t* x, int32_t* y) {
  OffsetOriginalPositionByHeading(ShipX(ahead), ShipY(ahead), static_cast<uint8_t>(ahead->header.heading + 128),
                                  kColumnDistance, x, y);
}
