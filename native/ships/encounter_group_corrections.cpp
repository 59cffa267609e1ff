// The three corrections every encounter point goes through: off the wind's
// eye, away from nearby ships and around the land.
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/encounter_groups.h"
#include "ships/ship.h"
#include "terrain/terrain_source.h"

namespace {

constexpr uint8_t kWindSlack = 40, kWindTack = 88;
constexpr uint32_t kNearbySlots = 64;
constexpr uint32_t kCrowded = 800, kTouching = 350;
constexpr uint8_t kSwerveWide = 64, kSwerveNarrow = 20;
constexpr uint32_t kFullRate = 0x2000000;
constexpr int32_t kProbeLimit = 300;
constexpr int32_t kGiveUpOffset = 123;
constexpr int32_t kFarProbes[] = {40960, 81920, 122880, 163840};

void Along(const OriginalShip* ship, uint8_t heading, int32_t distance, int32_t* x, int32_t* y) {
  OffsetOriginalPositionByHeading(ShipX(ship), ShipY(ship), heading, distance, x, y);
}

// The probe distances by view: none in a view without terrain for a ship
// at full rate.
int ProbeSeries(const OriginalShip* ship, int32_t* series) {
  bool fullRate = (ship->header.flags & kFullRate) != 0;
  if (g_activeViewId == kViewSailing || !fullRate) {
    for (int i = 0; i < 4; ++i) series[i] = kFarProbes[i];
    return 4;
  }
  if (g_activeViewId != kViewBattle) return 0;
  for (int i = 0; i < 40; ++i) series[i] = 1024 * (i + 1);
  return 40;
}

bool Blocked(const OriginalShip* ship, uint8_t heading, int32_t distance) {
  int32_t x = 0, y = 0;
  Along(ship, heading, distance, &x, &y);
  return ReadOriginalTerrainClassAtWorld(x, y, 0) < kFirstWaterClass;
}

// The offset 0, -10, 20, -30, ... of the first clear series; 123 when the
// probes run out.
int32_t ClearOffset(const OriginalShip* ship, uint8_t course, const int32_t* series, int count) {
  int32_t o = 0, p = 1;
  while (o > -128 && o < 128 && p < kProbeLimit) {
    bool blocked = false;
    for (int i = 0; i < count; ++i) {
      ++p;
      if (Blocked(ship, static_cast<uint8_t>(course + o), series[i])) {
        blocked = true;
        break;
      }
      if (p > kProbeLimit) return kGiveUpOffset;
    }
    if (!blocked) return o;
    o = o >= 0 ? -(o + 10) : -(o - 10);
  }
  return o;
}

}  // namespace

void AdjustOriginalEncounterHeadingPoint(OriginalShip* ship, int32_t* x, int32_t* y) {
  uint8_t h = OriginalEncounterHeading(*x, *y, ShipX(ship), ShipY(ship));
  uint8_t w = ship->windDirection;
  auto r = static_cast<uint8_t>(w - h + kWindSlack);
  auto d = static_cast<int32_t>(ApproximatePointDistance(ShipX(ship), ShipY(ship), *x, *y));
  if (r < kWindSlack)
    Along(ship, static_cast<uint8_t>(w + kWindTack), d, x, y);
  else if (r < 2 * kWindSlack)
    Along(ship, static_cast<uint8_t>(w - kWindTack), d, x, y);
}

void AdjustOriginalEncounterNearbyPoint(OriginalShip* ship, int32_t* x, int32_t* y) {
  uint8_t c = OriginalEncounterHeading(ShipX(ship), ShipY(ship), *x, *y);
  auto d = static_cast<int32_t>(ApproximatePointDistance(ShipX(ship), ShipY(ship), *x, *y));
  for (uint32_t i = 0; i < ship->nearbyShipCount && i < kNearbySlots; ++i) {
    auto* other = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (other == nullptr) continue;
    uint32_t e = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(other), ShipY(other));
    if (e >= kCrowded) continue;
    uint8_t swerve = kSwerveNarrow;
    if (e < kTouching) {
      c = OriginalEncounterHeading(ShipX(ship), ShipY(ship), ShipX(other), ShipY(other));
      swerve = kSwerveWide;
    }
    int32_t ax = 0, ay = 0, bx = 0, by = 0;
    Along(ship, static_cast<uint8_t>(c + swerve), d, &ax, &ay);
    Along(ship, static_cast<uint8_t>(c - swerve), d, &bx, &by);
    bool first = ApproximatePointDistance(ax, ay, ShipX(other), ShipY(other)) >
                 ApproximatePointDistance(bx, by, ShipX(other), ShipY(other));
    *x = first ? ax : bx;
    *y = first ? ay : by;
    c = OriginalEncounterHeading(ShipX(ship), ShipY(ship), *x, *y);
  }
}

void AdjustOriginalEncounterTerrainPoint(OriginalShip* ship, int32_t* x, int32_t* y) {
  int32_t series[40];
  int count = ProbeSeries(ship, series);
  if (count == 0) return;
  uint8_t c = OriginalEncounterHeading(ShipX(ship), ShipY(ship), *x, *y);
  auto d = static_cast<int32_t>(ApproximatePointDistance(ShipX(ship), ShipY(ship), *x, *y));
  int32_t o = ClearOffset(ship, c, series, count);
  if (o != 0) Along(ship, static_cast<uint8_t>(c + o), d, x, y);
}
