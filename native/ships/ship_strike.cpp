// Striking the colours by view, and the struck ship's drift in battle.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/encounter_assessment.h"
#include "ships/encounter_groups.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_visual.h"
#include "world/image_vars.h"
#include "world/wind.h"

namespace {

constexpr uint32_t kStruckEncounterFlag = 0x10;
constexpr uint8_t kSurrenderSignal = 7;
constexpr uint32_t kCaptureRange = 81920;
constexpr int kPostBattlePlacement = 4;

bool Manned(const OriginalShip* ship) {
  return ship->sailorCount != 0 || ship->gunnerCount != 0 || ship->marineCount != 0;
}

bool Sinking(const OriginalShip* ship) {
  return ship->header.updateCallback == reinterpret_cast<void*>(UpdateShipSinkingState);
}

void AddStop(OriginalShip* ship) {
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, static_cast<uint32_t>(-1),
                                RunOriginalShipAction004c4c70, kShipKindStruck);
}

void StrikeInSailingView(OriginalShip* ship) {
  ship->header.flags |= kShipStruck;
  ship->encounterOffer = kSurrenderSignal;
  AddStop(ship);
  RequestOriginalQueuedMovie(ship->header.allegiance == kAllegiancePlayer ? "gfx/ad/sm/smsurflag.smk"
                                                                          : "gfx/ad/cnk/cnsurr2.smk",
                             0, 1, nullptr, 0);
}

void StrikeInBattle(OriginalShip* ship) {
  AddOriginalEntityCallbackAction(&ship->header, 0, 1, RunOriginalShipAction004c47a0, kShipKindStruck);
  AddStop(ship);
  ship->header.flags |= kShipStruck;
  ship->encounterFlags |= kStruckEncounterFlag;
  ship->encounterOffer = kSurrenderSignal;
  ReleaseOriginalObjectUi(&ship->objectUi);
  RemoveOriginalEntityFromFlaggedList(&ship->header);
  ++OriginalFleetLeaderOf(ship)->flag40Count;
  if (ship->header.allegiance != kAllegiancePlayer)
    RequestOriginalQueuedMovie("gfx/ad/cm/msurr1.smk", 1, 1, nullptr, 0);
  else if (!Manned(ship))
    RequestOriginalQueuedMovie("gfx/ad/sm/lost.smk", 1, 1, nullptr, 0);
  DetachOriginalShipFromFleet(ship);
  ship->header.allegiance = kAllegianceReleased;
  PromoteOriginalShipFleetLeader(ship);
  SelectOriginalShipVisualState(ship);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr && CountOriginalNearbyHostileFleetShips(flagship, kCaptureRange) == 0 && !LandPartyAshore())
    ActivateOriginalControlRoot(ShipPostBattleRoot(), kPostBattlePlacement);
}

}  // namespace

void ApplyOriginalShipFlag40Transition(OriginalShip* ship) {
  if (ship == nullptr || (ship->header.flags & kShipStruck) != 0 || Sinking(ship)) return;
  // A manned enemy does not strike to a captain of little fame.
  if (ship->header.allegiance != kAllegiancePlayer && Manned(ship) &&
      og_alias_g_playerScoreTotal <= static_cast<uint32_t>(og_alias_g_shipSurrenderScoreThreshold))
    return;
  if (g_activeViewId == kViewSailing) StrikeInSailingView(ship);
  if (g_activeViewId == kViewBattle) StrikeInBattle(ship);
  DetachOriginalShipEncounterGroup(ship);
}

int RunOriginalShipAction004c47a0(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  if (OriginalShipOnCadence(ship, 127))
    SampleOriginalWindAtWorld(ShipX(ship), ShipY(ship), &ship->windDirection, &ship->windStrength);
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  if (partner != nullptr) {
    if ((partner->header.flags & kEntityReleased) != 0)
      ship->panelPartner = nullptr;
    else
      UpdateOriginalShipPartnerMotion(ship, partner);
  }
  RefreshOriginalShipMotionGeometry(ship);
  return kActionContinue;
}
