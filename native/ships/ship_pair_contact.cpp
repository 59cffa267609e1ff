// What a touch between two ships starts, and the rubbing of their sides.
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "shell/movie_queue.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_contact_hooks.h"

namespace {

constexpr const char* kNoMarinesMovie = "gfx/ad/cm/mswab.smk";
constexpr uint32_t kShipEncounterMark = 0x40;

bool IsPlayer(const OriginalShip* ship) { return ship->header.allegiance == kAllegiancePlayer; }

void LinkAndOpen(OriginalShip* actor, OriginalShip* target, OriginalShip* panelShip, bool friendly) {
  actor->panelPartner = target;
  target->panelPartner = actor;
  OpenOriginalShipPartnerTargetUi(panelShip, friendly);
}

void LinkChance(OriginalShip* a, OriginalShip* b) { EvaluateOriginalShipContactLinkChance(&a->header, &b->header); }

// An enemy is grappled when the actor has marines to board with; without
// them the adviser says so and the pursuit ends.
void GrappleEnemy(OriginalShip* actor, OriginalShip* target) {
  if (actor->marineCount != 0) {
    auto depth = static_cast<int32_t>(OriginalShipBaseOrderDepth(actor));
    auto apart = static_cast<uint32_t>(CalculateOriginalPointDistance(
        EntityX(&actor->header), EntityY(&actor->header), EntityX(&target->header), EntityY(&target->header)));
    LinkOriginalShipPartnersForRelease004ceab0(actor, target, depth, apart, 1);
    BeginOriginalShipPartnerAnimation004cf7e0(actor);
    return;
  }
  RequestOriginalQueuedMovie(kNoMarinesMovie, 0, 1, nullptr, 0);
  CurrentShipNode(actor)->value = 0;
  LinkChance(actor, target);
}

// A boarding pursuit reaching its target: a marked target, or a friend of
// the player's, comes alongside; strangers of one side may foul.
void ReachBoardingTarget(OriginalShip* a, OriginalShip* actor, OriginalShip* target) {
  if ((target->header.flags & kShipEncounterMark) != 0) {
    if (!IsPlayer(actor) && !IsPlayer(target)) return LinkChance(actor, target);
    OriginalShip* panelShip = actor == a || IsPlayer(actor) ? actor : a;
    return LinkAndOpen(actor, target, panelShip, false);
  }
  if (actor->header.allegiance != target->header.allegiance) return GrappleEnemy(actor, target);
  if (IsPlayer(actor)) return LinkAndOpen(actor, target, actor, true);
  LinkChance(actor, target);
}

// False when the touch took a boat back aboard and nothing more happens.
bool StartPartnerContact(OriginalShip* a, OriginalShip* b) {
  OriginalShip *actor = a, *target = b;
  if (CurrentShipNodeTarget(a) != b) {
    actor = b, target = a;
    if (CurrentShipNodeTarget(b) != a) {
      LinkChance(a, b);
      return true;
    }
  }
  auto kind = static_cast<int32_t>(CurrentShipNode(actor)->value);
  if (kind == kShipKindEscort) {
    if (actor->shipType == kShipTypeRowingBoat) {
      ShipHooks().transferStateAndRelease(target, actor);
      return false;
    }
    LinkAndOpen(actor, target, actor, true);
  } else if (kind == kShipKindBoard) {
    ReachBoardingTarget(a, actor, target);
  }
  return true;
}

}  // namespace

void HandleOriginalShipContact(OriginalShip* a, OriginalShip* b) {
  if (ShipHooks().findPlayingSoundSlot(g_soundTable, kShipCollisionSound) == nullptr)
    RequestOriginalSound(g_soundTable, kShipCollisionSound, EntityX(&a->header), EntityY(&a->header), 0, 0, 255, 0);
  if (a->panelPartner == nullptr && b->panelPartner == nullptr && !StartPartnerContact(a, b)) return;
  uint8_t bearing = CalculateOriginalByteHeading(EntityX(&b->header), EntityY(&b->header), EntityX(&a->header),
                                                 EntityY(&a->header));
  if (OriginalShipOnCadence(a, 15)) ApplyOriginalShipBearingDamage(a, static_cast<uint8_t>(bearing + a->header.heading), 4, 2, false);
  if (OriginalShipOnCadence(b, 15))
    ApplyOriginalShipBearingDamage(b, static_cast<uint8_t>(bearing + b->header.heading + 128), 4, 2, false);
}
