#include "ships/ship_partners.h"

#include <algorithm>

#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/attack_paths.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_contact.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_update.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAlongsideOverlap = 48;
constexpr uint8_t kTurnStep = 4;
constexpr uint32_t kFouledPanel = 7;
constexpr int32_t kEngageDefaults[] = {320, 288, 208, 176, 304, 128};
constexpr int32_t kBoatEngageDefault = 200;

bool Drifting(const OriginalShip* ship) {
  return ship->header.updateCallback == reinterpret_cast<void*>(UpdateOriginalShipDeceleratingMotion);
}

bool Leads(const OriginalShip* ship, const OriginalShip* partner) {
  if (Drifting(ship)) return true;
  if (Drifting(partner)) return false;
  if (ship->shipType != partner->shipType) return ship->shipType < partner->shipType;
  return ship->loadTotal > partner->loadTotal;
}

// The half-beam of a type; a value the tuning left at 0 keeps the built-in one.
int32_t HalfBeam(uint8_t type) {
  if (type >= kShipTypeRowingBoat)
    return og_alias_g_shipClassEngageDefault != 0 ? og_alias_g_shipClassEngageDefault : kBoatEngageDefault;
  int32_t v = OriginalTuningWord(og_alias_g_shipClassEngageRanges, type);
  return v != 0 ? v : kEngageDefaults[type];
}

void SailOn(OriginalShip* ship) {
  if ((ship->header.flags & kShipUnderWay) == 0) return;
  uint32_t x = ship->header.x, y = ship->header.y;
  auto course = static_cast<uint8_t>((ship->windDirection + ship->header.heading) / 2);
  int32_t nx = 0, ny = 0;
  OffsetOriginalPositionByHeading(ShipX(ship), ShipY(ship), course, static_cast<int32_t>(ship->header.speed), &nx, &ny);
  ship->header.x = static_cast<uint32_t>(nx);
  ship->header.y = static_cast<uint32_t>(ny);
  UpdateOriginalShipMotionSpeed(ship);
  ship->header.speed -= ship->header.speed >> 1;
  if (CheckOriginalShipTerrainContact(ship, 1) != 0) {
    ship->header.x = x;
    ship->header.y = y;
  }
}

void TurnToward(OriginalShip* ship, uint8_t wanted) {
  auto delta = static_cast<int8_t>(static_cast<uint8_t>(wanted - ship->header.heading));
  int step = std::clamp<int>(delta, -kTurnStep, kTurnStep);
  ship->header.heading = static_cast<uint8_t>(ship->header.heading + step);
}

void KeepAlongside(OriginalShip* ship, const OriginalShip* partner) {
  int32_t distance = HalfBeam(ship->shipType) + HalfBeam(partner->shipType) - kAlongsideOverlap;
  uint8_t bearing = CalculateOriginalByteHeading(ShipX(ship) >> 4, ShipY(ship) >> 4, ShipX(partner) >> 4,
                                                 ShipY(partner) >> 4);
  bool port = static_cast<uint8_t>(bearing - partner->header.heading) >= 128;
  auto side = static_cast<uint8_t>(partner->header.heading + (port ? -64 : 64));
  int32_t wx = 0, wy = 0;
  OffsetOriginalPositionByHeading(ShipX(partner), ShipY(partner), side, distance, &wx, &wy);
  uint8_t wanted = partner->header.heading;
  if (AbsByteDiff(ship->header.heading, wanted) > 64) wanted = static_cast<uint8_t>(wanted + 128);
  TurnToward(ship, wanted);
  uint32_t x = ship->header.x, y = ship->header.y;
  ship->header.x = static_cast<uint32_t>(ShipX(ship) + (wx - ShipX(ship)) / 16);
  ship->header.y = static_cast<uint32_t>(ShipY(ship) + (wy - ShipY(ship)) / 16);
  if (CheckOriginalShipTerrainContact(ship, 0) != 0) {
    ship->header.x = x;
    ship->header.y = y;
  }
}

bool Players(const OriginalShip* ship) { return ship->header.allegiance == kAllegiancePlayer; }

}  // namespace

OriginalShip* OriginalLivePartner(OriginalShip* ship) {
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  if (partner == nullptr || partner->header.entityClass != kShipClass) return nullptr;
  if ((partner->header.flags & kEntityReleased) != 0) return nullptr;
  if (partner->header.updateCallback == reinterpret_cast<void*>(UpdateShipSinkingState)) return nullptr;
  return partner;
}

void UnlinkOriginalShipPartner(OriginalShip* ship) {
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  // Mended: a reference that names no ship is only forgotten.
  if (partner != nullptr && partner->header.entityClass == kShipClass && partner->panelPartner == ship)
    partner->panelPartner = nullptr;
  ship->panelPartner = nullptr;
  ship->statusMode = kStatusFree;
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipVisualState);
  ReleaseOriginalObjectUi(&ship->objectUi);
}

void UpdateOriginalShipPartnerMotion(OriginalShip* ship, OriginalShip* partner) {
  if (ship == nullptr || partner == nullptr) return;
  if (Leads(ship, partner))
    SailOn(ship);
  else
    KeepAlongside(ship, partner);
  ship->partnerCooldown = kPartnerCooldownFrames;
  RefreshOriginalShipMotionGeometry(ship);
}

void LinkOriginalShipPartnersForRelease004ceab0(OriginalShip* ship, OriginalShip* other, int32_t, uint32_t,
                                                int32_t forced) {
  if (ship == nullptr || other == nullptr || other->sinkByte != 0) return;
  if (forced == 0 && (ship->partnerCooldown != 0 || ship->shipType == kShipTypeRowingBoat ||
                      other->shipType == kShipTypeRowingBoat))
    return;
  ship->panelPartner = other;
  other->panelPartner = ship;
  ship->partnerTimer = other->partnerTimer = og_alias_g_partnerLinkDuration;
  ship->statusMode = other->statusMode = kStatusFouled;
  bool player = Players(ship) || Players(other);
  if (player)
    RestoreOriginalShipObjectUi(ship, kFouledPanel, 0);
  else
    ReleaseOriginalObjectUi(&ship->objectUi);
  ReleaseOriginalObjectUi(&other->objectUi);
  ship->header.updateCallback = other->header.updateCallback =
      reinterpret_cast<void*>(UpdateOriginalShipPartnerRelease004c2e90);
  ship->header.speed = other->header.speed = std::min(ship->header.speed, other->header.speed);
  if (player && forced == 0) RequestOriginalQueuedMovie("gfx/ad/sm/smfouled.smk", 0, 1, nullptr, 0);
}

void OpenOriginalShipPartnerTargetUi(OriginalShip* ship, bool friendly) {
  auto* partner = ship != nullptr ? static_cast<OriginalShip*>(ship->panelPartner) : nullptr;
  if (partner == nullptr) return;
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipTargetUiState);
  RestoreOriginalShipObjectUi(ship, friendly ? 12 : 3, 0);
  partner->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerFollow);
  ReleaseOriginalObjectUi(&partner->objectUi);
}

int UpdateOriginalShipPartnerFollow(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  uint32_t state = g_activeSimState;
  if (state == kSimWorld || state == kSimSailing) {
    UnlinkOriginalShipPartner(ship);
  } else if (state == kSimBattle) {
    OriginalShip* partner = OriginalLivePartner(ship);
    if (partner != nullptr)
      UpdateOriginalShipPartnerMotion(ship, partner);
    else
      UnlinkOriginalShipPartner(ship);
  }
  return 1;
}
