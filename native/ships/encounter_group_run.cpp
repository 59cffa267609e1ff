// One run of an encounter group: its speed, the leader's step, the members
// in column behind it and the break-up pass.
#include <climits>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/encounter_approach.h"
#include "ships/encounter_groups.h"
#include "ships/impact_carriers.h"
#include "ships/ship_firing.h"
#include "ships/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_motion.h"
#include "ships/ship_setup.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kSlowest = 5;
constexpr uint32_t kBoardingReach = 1500;
constexpr uint32_t kGunShot = 30, kCloseGunShot = 150;
constexpr uint32_t kFewMarines = 8, kBoardingMarines = 6;
constexpr uint32_t kBoardFlags = 8;
constexpr int32_t kBoardPanelTemplate = 10;
constexpr uint32_t kFireSails = 7, kFireDeck = 8, kFireHull = 112;
constexpr uint8_t kTornMasts = 11, kSoundMasts = 30;
constexpr uint32_t kCloseColumn = 750, kInColumn = 2200, kColumnHeld = 22001, kColumnBroken = 40000;
constexpr uint32_t kBreakUpReach = 500;

OriginalShip* Next(const OriginalShip* ship) { return static_cast<OriginalShip*>(ship->encounterGroupNext); }
OriginalShip* Prev(const OriginalShip* ship) { return EntityFromLink<OriginalShip>(ship->encounterGroupPrev); }
bool Struck(const OriginalShip* ship) { return (ship->header.flags & kShipStruck) != 0; }
uint32_t GroupCount(const OriginalShip* leader) {
  return (leader->header.flags & kShipGroupLeader) != 0 ? leader->encounterGroupLeader : 1;
}
uint32_t Distance(const OriginalShip* a, const OriginalShip* b) {
  return ApproximatePointDistance(ShipX(a), ShipY(a), ShipX(b), ShipY(b));
}

void SplitOff(OriginalShip* ship) {
  DetachOriginalShipEncounterGroup(ship);
  PromoteOriginalShipEncounterGroup(ship);
}

void FireAt(OriginalShip* ship, uint32_t fireFlags, uint8_t statusMode) {
  if (RequestOriginalShipFiring(ship, nullptr, fireFlags, 0, 0)) SelectOriginalShipStatusMode(ship, statusMode);
}

bool CanUseGuns(const OriginalShip* ship, uint32_t shot) {
  return ship->gunnerCount != 0 && ship->cannonCount != 0 && ship->shotUnits >= shot;
}

bool BoardingTest(const OriginalShip* ship, const OriginalShip* target) {
  if (Distance(ship, target) < kBoardingReach) {
    int64_t r1 = OriginalRand(), r2 = OriginalRand();
    if (static_cast<int64_t>(ship->marineCount) > static_cast<int64_t>(target->marineCount) - r1 % 12 + r2 % 20)
      return true;
  }
  return !CanUseGuns(ship, kCloseGunShot);
}

void Board(OriginalShip* ship, OriginalShip* target) {
  OriginalEntityActionNode* node = AddOriginalShipCallbackAction(ship, kBoardFlags, OriginalShipBaseOrderDepth(ship),
                                                                 RunOriginalShipAction004c4b70, kShipKindBoard);
  if (node != nullptr) {
    *OriginalActionParameter(node, 0) = EntityLink(target);
    node->flags |= kActionTargetEntityLink;
  }
  ship->header.flags = (ship->header.flags & ~(kShipSailOverride | kShipHoveTo)) | kShipUnderWay;
  if (g_activeViewId == kViewBattle && OriginalObjectUiTemplateId(ship->objectUi) == kBoardPanelTemplate)
    ReleaseOriginalObjectUi(&ship->objectUi);
}

// Boards a target without a boarding partner; false when it has one.
bool BoardAndFire(OriginalShip* ship, OriginalShip* target, uint8_t deckMode) {
  if (target->panelPartner != nullptr) return false;
  Board(ship, target);
  ship->speedCap = INT_MAX;
  if (target->marineCount >= kBoardingMarines)
    FireAt(ship, kFireDeck, deckMode);
  else
    FireAt(ship, kFireSails, 1);
  return true;
}

void CorrectAndSail(OriginalShip* ship, int32_t x, int32_t y) {
  AdjustOriginalEncounterHeadingPoint(ship, &x, &y);
  AdjustOriginalEncounterNearbyPoint(ship, &x, &y);
  AdjustOriginalEncounterTerrainPoint(ship, &x, &y);
  ScheduleOriginalShipImmediatePoint(ship, x, y);
}

void LeaderStep(OriginalShip* leader, OriginalShip* target, uint32_t mode, uint32_t speed) {
  if (leader->shipType == kShipTypeRowingBoat) {
    Board(leader, target);
    leader->speedCap = INT_MAX;
    FireAt(leader, kFireDeck, 2);
    return;
  }
  bool board = BoardingTest(leader, target);
  if (mode < 2) {
    if (!(board && BoardAndFire(leader, target, 2))) {
      leader->speedCap = INT_MAX;
      ScheduleOriginalShipEncounterApproach(leader, target);
      if (target->sailorCount == 0 || target->mastCondition < kTornMasts)
        FireAt(leader, kFireHull, 3);
      else
        FireAt(leader, kFireSails, 1);
    }
  } else if (!(board && BoardAndFire(leader, target, 0))) {
    int32_t x = 0, y = 0;
    ChooseOriginalShipEncounterPoint(leader, target, &x, &y);
    leader->speedCap = static_cast<int32_t>(speed);
    AdjustOriginalEncounterHeadingPoint(leader, &x, &y);
    AdjustOriginalEncounterNearbyPoint(leader, &x, &y);
    AdjustOriginalEncounterTerrainPoint(leader, &x, &y);
    FireAt(leader, kFireHull, 0);
    ScheduleOriginalShipImmediatePoint(leader, x, y);
  }
  UpdateOriginalShipEncounterImpacts(leader, target);
}

// Keeps the member at the column's pace; a column broken behind it loses
// its next ship, which is answered so the walk can go on.
OriginalShip* KeepColumn(OriginalShip* member, OriginalShip* leader, uint32_t speed, uint32_t* left) {
  OriginalShip* ahead = Prev(member);
  uint32_t e = ahead != nullptr ? Distance(member, ahead) : 0;
  if (e < kInColumn) {
    member->speedCap = static_cast<int32_t>(e < kCloseColumn ? speed * g_shipCloseApproachSpeedScale : speed);
    return Next(member);
  }
  OriginalShip* next = Next(member);
  if (next == nullptr) return nullptr;
  uint32_t f = Distance(member, next);
  if (f < kColumnHeld && next == leader) {
    member->speedCap = INT_MAX;
  } else if (f > kColumnBroken || next != leader) {
    // Kept: a member out of column cuts off the ship behind it, not itself.
    SplitOff(next);
    if (*left > 0) *left -= 1;
  }
  return Next(member);
}

void MemberStep(OriginalShip* member, OriginalShip* leader, OriginalShip* target, uint32_t mode, uint32_t speed,
                OriginalShip** next, uint32_t* left) {
  if (BoardingTest(member, target) && BoardAndFire(member, target, 2)) {
    UpdateOriginalShipEncounterImpacts(member, target);
    return;
  }
  *next = KeepColumn(member, leader, speed, left);
  OriginalShip* ahead = Prev(member);
  if (ahead != nullptr) {
    int32_t x = 0, y = 0;
    QueryOriginalFormationFollowingPoint(member, ahead, &x, &y);
    CorrectAndSail(member, x, y);
  }
  if (mode >= 2)
    FireAt(member, kFireHull, 3);
  else if (target->sailorCount != 0 && target->mastCondition > kSoundMasts)
    FireAt(member, kFireSails, 1);
  else
    FireAt(member, kFireHull, 0);
  UpdateOriginalShipEncounterImpacts(member, target);
}

void RunMembers(OriginalShip* leader, OriginalShip* target, uint32_t mode, uint32_t speed) {
  uint32_t left = GroupCount(leader) > 0 ? GroupCount(leader) - 1 : 0;
  OriginalShip* member = Next(leader);
  while (left > 0 && member != nullptr && member != leader) {
    OriginalShip* next = Next(member);
    --left;
    if (!Struck(member)) MemberStep(member, leader, target, mode, speed, &next, &left);
    member = next;
  }
}

void BreakUp(OriginalShip* leader) {
  uint32_t left = GroupCount(leader);
  OriginalShip* ship = leader;
  for (uint32_t i = 0; i < left && ship != nullptr; ++i) {
    OriginalShip* next = Next(ship);
    OriginalShip* nearest = nullptr;
    SelectOriginalNearestPrimaryFleetShip(ship, OriginalPrimaryShip(), &nearest);
    bool near = nearest != nullptr && Distance(ship, nearest) <= kBreakUpReach;
    if ((near && OriginalRand() % 100 < 4 * ship->fleetRole) || Struck(ship)) SplitOff(ship);
    if (next == leader) break;
    ship = next;
  }
}

// One ship's speed in the group: its own type and masts, the group
// leader's band, wind and fouling.
int32_t MemberSpeed(OriginalShip* ship, const OriginalShip* leader) {
  int32_t v = OriginalTuningWord(og_alias_g_shipClassSpeedCoefficients, ship->shipType) * ship->mastCondition / 256;
  v = v * leader->speedBand / 100;
  uint32_t b = static_cast<uint32_t>(v) * static_cast<uint32_t>(OriginalWindStrengthFactor(leader));
  v = static_cast<int32_t>(b / 100 - ((b / 400) * leader->speedLoss / 256));
  return ScaleOriginalShipSpeedByField454(ship, v);
}

}  // namespace

uint32_t QueryOriginalEncounterGroupSpeed(OriginalShip* leader) {
  int32_t best = MemberSpeed(leader, leader);
  uint32_t left = GroupCount(leader) > 0 ? GroupCount(leader) - 1 : 0;
  OriginalShip* member = Next(leader);
  for (; left > 0 && member != nullptr && member != leader; --left) {
    OriginalShip* next = Next(member);
    int32_t v = MemberSpeed(member, leader);
    if (v < kSlowest || Struck(member))
      SplitOff(member);
    else if (v < best)
      best = v;
    member = next;
  }
  return static_cast<uint32_t>(best);
}

void RunOriginalShipEncounterGroup(OriginalShip* leader, OriginalShip* target) {
  if (leader == nullptr) return;
  uint32_t speed = QueryOriginalEncounterGroupSpeed(leader);
  uint32_t mode = QueryOriginalShipEncounterMode(leader);
  if (target == nullptr) SelectOriginalNearestPrimaryFleetShip(leader, OriginalPrimaryShip(), &target);
  if (target == nullptr) return;
  if (!CanUseGuns(leader, kGunShot) && leader->marineCount < kFewMarines && mode > 1) mode = 0;
  if (!Struck(leader)) LeaderStep(leader, target, mode, speed);
  RunMembers(leader, target, mode, speed);
  BreakUp(leader);
}
