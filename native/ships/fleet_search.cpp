#include "entity/entity.h"
#include "entity/point_distance.h"
#include "ships/fleet.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kSailingTypes = 6;

bool Listed(const uint32_t* list, const OriginalShip* ship) {
  for (; list != nullptr && *list != 0; ++list)
    if (*list == EntityLink(ship)) return true;
  return false;
}

bool Listed(OriginalShip* const* list, const OriginalShip* ship) {
  for (; list != nullptr && *list != nullptr; ++list)
    if (*list == ship) return true;
  return false;
}

// The leader, or the first member after it that rates strictly lower and is
// not listed; the leader is never checked against the list.
template <typename List, typename Rate>
OriginalShip* BestMember(OriginalShip* ship, List list, Rate rate) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  OriginalShip* best = leader;
  auto bestRating = rate(leader);
  uint32_t count = OriginalFleetMemberCount(leader);
  if (count < 2) return best;
  ForEachOriginalFleetShip(NextOriginalFleetShip(leader), count - 1, [&](OriginalShip* at) {
    if (at == leader) return;
    auto rating = rate(at);
    if (rating < bestRating && !Listed(list, at)) {
      best = at;
      bestRating = rating;
    }
  });
  return best;
}

uint32_t SpeedRating(const OriginalShip* ship) {
  // Mended: a rowing boat has no coefficient; the table ends at type 5.
  int32_t coefficient = ship->shipType < kSailingTypes ? og_alias_g_shipClassSpeedCoefficients[ship->shipType] : 0;
  return static_cast<uint32_t>(coefficient * ship->mastCondition / 256);
}

}  // namespace

OriginalShip* FindOriginalNearestFlaggedShip(OriginalShip* ship) {
  if (ship == nullptr || (ship->header.flags & kEntityReleased) != 0) return nullptr;
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  OriginalShip* nearest = nullptr;
  uint32_t best = 0x7fffffff;
  auto* at = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; at != nullptr && i < og_alias_g_activeShipCount; ++i) {
    if (at != leader && (at->header.flags & kShipFleetLeader) != 0) {
      uint32_t d = ApproximatePointDistance(EntityX(&leader->header), EntityY(&leader->header), EntityX(&at->header),
                                            EntityY(&at->header));
      // Kept: a later leader at the same distance wins.
      if (d <= best) {
        best = d;
        nearest = at;
      }
    }
    at = static_cast<OriginalShip*>(at->header.classNext);
  }
  return nearest;
}

OriginalShip* FindOriginalNearestFleetShip(OriginalShip* ship, int32_t x, int32_t y, const uint32_t* exclude) {
  return BestMember(ship, exclude, [x, y](const OriginalShip* at) {
    return ApproximatePointDistance(EntityX(&at->header), EntityY(&at->header), x, y);
  });
}

OriginalShip* FindOriginalFleetMemberLowestField5c4(OriginalShip* ship, const uint32_t* exclude) {
  return BestMember(ship, exclude, [](const OriginalShip* at) { return at->shipType; });
}

OriginalShip* FindOriginalFleetMemberHighestField5c0(OriginalShip* ship, const uint32_t* exclude) {
  // The highest speed loss rates lowest.
  return BestMember(ship, exclude, [](const OriginalShip* at) { return 255 - at->speedLoss; });
}

OriginalShip* FindOriginalFleetMemberWeakestCombatValue(OriginalShip* ship, OriginalShip* const* exclude) {
  return BestMember(ship, exclude, SpeedRating);
}
