// The attack order and the abandoned ship.
#include <algorithm>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/attack_paths.h"
#include "ships/class14.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "world/wind.h"

namespace {

constexpr const char* kAbandonedMovie = "gfx/ad/sm/shipabandoned.smk";
constexpr int32_t kAbandonedDistance = 81920;
constexpr uint32_t kPartySize = 9;
constexpr uint32_t kPartyMarines = 3;

bool Released(const OriginalShip* ship) { return (ship->header.flags & kEntityReleased) != 0; }

// The target's position, or the current waypoint of the chosen path placed
// by the target's heading.
OriginalWorldPoint AttackAimPoint(const OriginalShip* ship, const OriginalShip* target) {
  OriginalWorldPoint aim = ShipPosition(target);
  OriginalShipAttackSteeringPoint(ship, target, &aim.x, &aim.y);
  return aim;
}

// Whether the attack is over, by the ship's attack order (the player's
// ships end only when the target is gone).
bool AttackEnds(const OriginalShip* ship, const OriginalShip* target) {
  if (Released(target)) return true;
  if (ship->header.allegiance == kAllegiancePlayer) return false;
  switch (ship->attackOrder) {
    case 12: return ship->attackTimer >= 1800 || target->header.allegiance == ship->header.allegiance;
    case 13: return ship->attackTimer >= 2700 || ((target->sideCondition * 100) & ~0xff) < 5120;
    case 14: return ship->attackTimer >= 3600;
    case 15: return ship->targetDistance >= 20480;
    default: return false;
  }
}

void EndAttack(OriginalShip* ship, const OriginalShip* target) {
  OriginalWorldPoint at = ship->header.allegiance == kAllegiancePlayer ? ShipPosition(target) : ShipPosition(ship);
  uint32_t depth = (ship->header.flags & kShipFleetLeader) != 0 ? OriginalShipBaseOrderDepth(ship) : 0;
  ScheduleOriginalShipPointAction(ship, at.x, at.y, 0, depth, kShipKindAttackEnd, 0);
}

// A boat party: up to 3 marines, then sailors and gunners, 9 in all.
void SendBoatParty(OriginalShip* ship) {
  uint32_t m = std::min(ship->marineCount, kPartyMarines);
  uint32_t s = std::min(ship->sailorCount, (kPartySize - m) / 2);
  uint32_t g = std::min(ship->gunnerCount, kPartySize - m - s);
  ApplyOriginalShipField4a0Loss(ship, m);
  ApplyOriginalShipField498Loss(ship, s);
  ApplyOriginalShipField49cLoss(ship, g);
  CreateOriginalClass14Entity(ship, static_cast<int32_t>(m), static_cast<int32_t>(s), static_cast<int32_t>(g), 0, 0.0f);
}

void GiveUpShip(OriginalShip* ship) {
  if ((ship->header.flags & kShipAbandoned) != 0) return;
  if (ship->header.allegiance == kAllegiancePlayer) RequestOriginalQueuedMovie(kAbandonedMovie, 0, 1, nullptr, 0);
  DetachOriginalShipFromFleet(ship);
  PromoteOriginalShipFleetLeader(ship);
  ship->header.allegiance = kAllegianceReleased;
  ship->header.flags |= kShipAbandoned | kShipNoCaptain;
}

int AbandonedInBattle(OriginalShip* ship) {
  bool everySixteenth = OriginalShipOnCadence(ship, 15);
  if (everySixteenth) SampleOriginalWindAtWorld(ShipX(ship), ShipY(ship), &ship->windDirection, &ship->windStrength);
  ship->targetDistance = kAbandonedDistance;
  UpdateOriginalShipMotionSpeed(ship);
  UpdateOriginalEffectMotion(&ship->header);
  CheckOriginalShipTerrainContact(ship, 1);
  RefreshOriginalShipMotionGeometry(ship);
  if (everySixteenth && ship->header.speed != 0) StepOriginalShipHeading(ship, ship->windDirection);
  if (!OriginalShipOnCadence(ship, 7)) return kActionContinue;
  if (ship->marineCount + ship->sailorCount + ship->gunnerCount != 0)
    SendBoatParty(ship);
  else
    GiveUpShip(ship);
  return kActionContinue;
}

}  // namespace

int RunOriginalShipAction004c44f0(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  switch (g_activeSimState) {
    case kSimBattle:
      if ((ship->header.flags & kEntityFullRate) != 0) return AbandonedInBattle(ship);
      [[fallthrough]];
    case kSimWorld:
    case kSimSailing: ReleaseOriginalEntity(entity); return kActionEntityGone;
    default: return kActionContinue;
  }
}

int RunOriginalShipAction004c5a30(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState != kSimSailing && g_activeSimState != kSimBattle) return kActionContinue;
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  OriginalShip* target = CurrentShipNodeTarget(ship);
  // Mended: a node restored without its target ends instead of reading
  // through a null reference.
  if (target == nullptr) return kActionComplete;
  if (g_activeSimState == kSimSailing) {
    OriginalWorldPoint at = ShipPosition(target);
    UpdateOriginalShipTargetMotion(ship, &at, 1);
    return kActionContinue;
  }
  AdvanceOriginalShipPathWaypoint(ship);
  OriginalWorldPoint aim = AttackAimPoint(ship, target);
  UpdateOriginalShipPointMotion(ship, &aim, 1);
  uint32_t fireFlags = *OriginalActionParameter(node, 3);
  RequestOriginalShipFiring(ship, &target->header, fireFlags, 0, 0);
  if (AttackEnds(ship, target)) EndAttack(ship, target);
  return kActionContinue;
}
