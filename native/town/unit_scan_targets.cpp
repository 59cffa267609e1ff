// The combat target scan: the enemies and friends a unit weighs, the one it
// fights, whether it can and how far off it is; and the fort gun's scan of
// its arc.
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "town/image_vars.h"
#include "town/unit.h"
#include "town/unit_animation.h"
#include "town/unit_scan.h"

namespace {

constexpr int32_t kAlerted = 300;
constexpr int32_t kCannonWeight = 5;
constexpr int32_t kCannonFriendWeight = 6;
constexpr uint32_t kCrewReach = 1792;
constexpr uint32_t kOfficerReachUnit = 1600;
constexpr uint32_t kFortGunReach = 9601;
constexpr uint32_t kArcReach = 20480;
constexpr uint8_t kArcHalf = 32;
constexpr uint8_t kPoseInTown = 11;
constexpr int32_t kNoFriendDistance = 2147483647;
constexpr uint8_t kNearbySlots = 6;

bool Party(uint8_t type) { return type >= kUnitTypePirate && type <= kUnitTypeLandCannon; }
bool TownSide(uint8_t type) { return !Party(type); }
bool Child(uint8_t type) { return type == 7 || type == 8; }
// Soldiers, the governor's men, townsmen and natives: the town's fighters.
bool TownFighter(uint8_t type) { return type == 1 || type == 3 || type == 4 || type == 10; }
bool Live(const OriginalEntity* e) { return e != nullptr && (e->flags & kEntityReleased) == 0; }

bool GunManned(const OriginalUnit* gun) {
  for (uint8_t manned : gun->slotManned)
    if (manned == 1) return true;
  return false;
}

uint32_t Apart(const OriginalEntity* a, const OriginalEntity* b) {
  return ApproximatePointDistance(EntityX(a), EntityY(a), EntityX(b), EntityY(b));
}

template <typename Visit>
void ForEachOtherUnit(const OriginalUnit* self, Visit visit) {
  auto* v = static_cast<OriginalUnit*>(g_unitListHead);
  for (uint32_t i = 0; v != nullptr && i < g_unitListCount; ++i, v = static_cast<OriginalUnit*>(v->header.classNext))
    if (v != self && v->inScene == 1 && Live(&v->header)) visit(v);
}

void Weigh(OriginalUnit* u, OriginalUnit* v, uint32_t d) {
  if (TownSide(u->unitType)) {
    if (Party(v->unitType)) {
      u->slowCountdown = kAlerted;
      u->enemyWeight += v->unitType == kUnitTypeLandCannon ? kCannonWeight : 1;
    } else if (!Child(u->unitType)) {
      ++u->friendWeight;
    }
  } else {
    v->slowCountdown = kAlerted;
    // A town unit led away as a prisoner weighs nothing.
    if (TownFighter(v->unitType) && v->following == 0) ++u->enemyWeight;
    if (Party(v->unitType)) u->friendWeight += v->unitType == kUnitTypeLandCannon ? kCannonFriendWeight : 1;
    if (v->unitType == 16 && d <= v->profileBytes[5] * kOfficerReachUnit)
      u->moraleBonus = static_cast<int16_t>(u->moraleBonus + v->profileBytes[3]);
  }
  if (u->unitType == kUnitTypeLandCannon && TownFighter(v->unitType) && v->surrendering == 0 && d <= kCrewReach)
    ++u->crewReady;
}

bool Candidate(const OriginalUnit* u, const OriginalUnit* v) {
  if (v->dying != 0) return false;
  bool ordered = u->targetEntity == v;
  if (ordered || Party(u->unitType)) {
    if (v->unitType >= kUnitTypePirate || Child(v->unitType)) return false;
    if (v->surrendering != 0 && !ordered) return false;
    return !(IsOriginalUnitMarkedForCapture(v) && v->poseKind == kPoseInTown);
  }
  if (!Party(v->unitType)) return false;
  // A field cannon with nobody at the gun is no one to fight.
  return v->unitType != kUnitTypeLandCannon || GunManned(v);
}

// Steps 4 and 6: whether the unit can fight the candidate and how far off
// it stands (0: out of reach).
int Engage(OriginalUnit* u, OriginalEntity* k, uint32_t d) {
  if (k == nullptr) {
    u->targetDistance = 0;
    u->hasCombatTarget = 0;
  } else {
    u->combatTarget = k;
    uint32_t sight = u->sightRange;
    bool unit = k->entityClass == kUnitClass;
    const auto* ku = reinterpret_cast<const OriginalUnit*>(k);
    bool apart = unit && ku->insideBuilding != u->insideBuilding;
    bool fit = unit ? d <= sight && ku->dying == 0 && !apart && OriginalFunction0049b8d0(u, sight) == 0 : d <= sight;
    u->hasCombatTarget = fit ? 1 : 0;
    uint32_t reach = u->insideBuilding != 0 ? u->range / 3 : u->range;
    bool out = unit ? d > reach || ku->dying != 0 || !fit || apart ||
                          (ku->surrendering != 0 && u->targetEntity != k)
                    : d > u->range || !fit;
    u->targetDistance = out ? 0 : static_cast<int32_t>(d);
  }
  if (u->targetDistance == 0 && u->actionPlaying == 1) {
    u->actionPlaying = 0;
    u->actionTimer = 0;
  }
  return u->hasCombatTarget;
}

bool InArc(uint8_t facing, uint8_t bearing) {
  return static_cast<uint8_t>(bearing - static_cast<uint8_t>(facing - kArcHalf)) <= 2 * kArcHalf;
}

uint8_t Bearing(const OriginalEntity* from, const OriginalEntity* to) {
  return static_cast<uint8_t>(CalculateOriginalPointHeading(EntityX(to), EntityY(to), EntityX(from), EntityY(from)));
}

}  // namespace

int SelectOriginalUnitCombatTarget(OriginalUnit* u) {
  u->enemyWeight = u->friendWeight = 0;
  u->moraleBonus = 0;
  if (u->unitType == kUnitTypeLandCannon) u->crewReady = 0;
  OriginalEntity* best = nullptr;
  uint32_t bestDistance = 0xffffffffu;
  bool outside = u->insideBuilding == 0;
  ForEachOtherUnit(u, [&](OriginalUnit* v) {
    uint32_t d = Apart(&u->header, &v->header);
    if (d <= u->sightRange && v->dying == 0 && outside && v->insideBuilding == 0) Weigh(u, v, d);
    if (d < bestDistance && Candidate(u, v)) best = &v->header, bestDistance = d;
  });
  auto* ordered = static_cast<OriginalEntity*>(u->targetEntity);
  if (Live(ordered)) {
    uint32_t d = Apart(&u->header, ordered);
    if (d < bestDistance) best = ordered, bestDistance = d;
  }
  int engaged = Engage(u, best, bestDistance);
  if (engaged == 1 && IsOriginalUnitMarkedForCapture(u)) u->routeMarkB = 1;
  return engaged;
}

int AcquireOriginalUnitCombatTarget(OriginalUnit* gun) {
  gun->combatTarget = nullptr;
  OriginalEntity* best = nullptr;
  uint32_t bestDistance = kFortGunReach;
  ForEachOtherUnit(gun, [&](OriginalUnit* v) {
    if (!Party(v->unitType) || v->dying != 0) return;
    uint32_t d = Apart(&gun->header, &v->header);
    if (d < bestDistance && InArc(gun->motionMode, Bearing(&gun->header, &v->header)))
      best = &v->header, bestDistance = d;
  });
  return Engage(gun, best, bestDistance);
}

int FindOriginalGroupNearestTarget(OriginalUnit* u) {
  if (u->following == 0) u->leader = 0;
  // Here the landing party reaches to type 20, the town side lies outside it.
  auto partyToBarrel = [](uint8_t type) { return type >= kUnitTypePirate && type <= kUnitTypeBarrel; };
  bool party = partyToBarrel(u->unitType);
  const OriginalUnit* best = nullptr;
  int32_t bestDistance = kNoFriendDistance;
  uint8_t count = u->nearbyUnitCount < kNearbySlots ? u->nearbyUnitCount : kNearbySlots;
  for (uint8_t i = 0; i < count; ++i) {
    auto* v = static_cast<OriginalUnit*>(u->nearbyUnits[i]);
    if (v == nullptr || v == u || v->inScene != 1 || !Live(&v->header) || v->dying != 0) continue;
    int32_t d = CalculateOriginalPointDistance(EntityX(&u->header), EntityY(&u->header), EntityX(&v->header),
                                               EntityY(&v->header));
    if (d >= bestDistance) continue;
    if (party) {
      if (!partyToBarrel(v->unitType)) continue;
      if (v->unitType >= 16) u->leader = EntityLink(v);
    } else {
      if (v->unitType < 1 || v->unitType > 12) continue;
      if (u->moraleState > 5 && u->surrendering == 0 && u->following == 0 && (v->unitType == 2 || v->unitType == 3) &&
          v->surrendering == 0)
        u->leader = EntityLink(v);
    }
    best = v;
    bestDistance = d;
  }
  u->nearestFriend = best != nullptr ? EntityLink(best) : 0;
  u->nearestFriendDistance = static_cast<uint32_t>(bestDistance);
  return best != nullptr ? 1 : 0;
}

int QueryOriginalUnitWithinFacingArc(const OriginalEntity* target, const OriginalUnit* gun) {
  if (target == nullptr || gun == nullptr) return 0;
  int32_t d = CalculateOriginalPointDistance(EntityX(target), EntityY(target), EntityX(&gun->header),
                                             EntityY(&gun->header));
  if (static_cast<uint32_t>(d) >= kArcReach) return 0;
  return InArc(gun->motionMode, Bearing(&gun->header, target)) ? 1 : 0;
}
