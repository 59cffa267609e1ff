// The pair states run by the ships' update callbacks: fouled, boarding
// (attacker and defender) and the boarding's end.
#include <algorithm>

#include "audio/image_vars.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/presentation_flags.h"
#include "platform/window_messages.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/battle_update.h"
#include "ships/encounter_assessment.h"
#include "ships/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_visual.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kBoardingPanel = 0;
constexpr uint32_t kPrizePanel = 3;
constexpr uint32_t kBoardingOverlay = 2;
constexpr uint32_t kFleetBoarded = 2;
constexpr uint8_t kDefenderStrikesBelow = 3;
constexpr int32_t kDyingSoundFirst = 11;
constexpr int32_t kVolume = 255;
// The boarding animation's sequences.
constexpr uint32_t kBoardingBegins = 0, kLostOrBeaten = 1, kWon = 6, kFightPlayer = 7, kFightOther = 8;
constexpr uint32_t kNoSequence = 0xffffffffu;

OriginalShip* AsShip(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }
bool Players(const OriginalShip* ship) { return ship->header.allegiance == kAllegiancePlayer; }
bool Struck(const OriginalShip* ship) { return (ship->header.flags & kShipStruck) != 0; }
bool Manned(const OriginalShip* ship) {
  return ship->sailorCount != 0 || ship->gunnerCount != 0 || ship->marineCount != 0;
}

OriginalShipOverlayRecord& Boarding(OriginalShip* ship) { return ship->overlayRecords[kBoardingOverlay]; }

uint32_t Sequence(OriginalShip* ship) {
  AnimationBundle* bundle = g_shipUiAnimationBundle;
  auto* node = static_cast<OriginalAnimationNode*>(Boarding(ship).node);
  if (bundle == nullptr || node == nullptr || node < bundle->nodes) return kNoSequence;
  auto index = static_cast<uint32_t>(node - bundle->nodes);
  return index < bundle->animationCount ? index : kNoSequence;
}

bool Ended(OriginalShip* ship) { return (Boarding(ship).flags & kAnimationRunning) == 0; }

void Play(OriginalShip* ship, uint32_t sequence) {
  AnimationInstance a = OriginalOverlayInstance(Boarding(ship));
  SelectAnimationDirection(&a, g_shipUiAnimationBundle, sequence);
  StoreOriginalOverlayInstance(&Boarding(ship), a);
}

bool Fighting(OriginalShip* ship) {
  uint32_t s = Sequence(ship);
  return s == kFightPlayer || s == kFightOther;
}

// The simulation-state rule every pair callback shares: 0 when the caller
// should do its battle work with the live partner, which *partner names.
bool InBattleWithPartner(OriginalShip* ship, OriginalShip** partner) {
  uint32_t state = g_activeSimState;
  if (state == kSimWorld || state == kSimSailing) UnlinkOriginalShipPartner(ship);
  if (state != kSimBattle) return false;
  *partner = OriginalLivePartner(ship);
  if (*partner != nullptr) return true;
  UnlinkOriginalShipPartner(ship);
  UpdateOriginalBattleShipVisualState(ship);
  return false;
}

void FightStep(OriginalShip* ship, OriginalShip* partner) {
  if (Struck(partner)) {
    Play(ship, Players(ship) ? kWon : kLostOrBeaten);
    return;
  }
  if ((OriginalRand() & 3) == 0)
    ShipHooks().requestEntitySound(g_soundTable, OriginalRand() & 3, &ship->header, 0, kVolume, 0);
  if (OriginalShipOnCadence(ship, 3) && (OriginalRand() & 3) == 0)
    ShipHooks().requestEntitySound(g_soundTable, kDyingSoundFirst + (OriginalRand() & 7), &ship->header, 0, kVolume, 0);
  if (OriginalShipOnCadence(ship, 31)) {
    ApplyOriginalShipField4a0Loss(ship, CalculateOriginalShipPartnerCombatValue(partner));
    if (ship->marineCount == 0) Play(ship, Players(ship) ? kLostOrBeaten : kWon);
  }
}

// The defender's losses of one exchange: marines first, then the rest
// shared between gunners and sailors.
void DefenderLosses(OriginalShip* ship, uint32_t value) {
  uint32_t marines = std::min(value / 2, ship->marineCount);
  ApplyOriginalShipField4a0Loss(ship, marines);
  uint32_t rest = value - marines;
  if (rest == 1) {
    if (ship->sailorCount < ship->gunnerCount)
      ApplyOriginalShipField49cLoss(ship, 1);
    else if (ship->sailorCount != 0)
      ApplyOriginalShipField498Loss(ship, 1);
  } else {
    ApplyOriginalShipField49cLoss(ship, rest / 2);
    ApplyOriginalShipField498Loss(ship, rest / 2);
  }
}

}  // namespace

int UpdateOriginalShipPartnerRelease004c2e90(OriginalEntity* entity) {
  OriginalShip* ship = AsShip(entity);
  OriginalShip* partner = nullptr;
  if (!InBattleWithPartner(ship, &partner)) return 1;
  UpdateOriginalShipPartnerMotion(ship, partner);
  --ship->partnerTimer;
  if (ship->shipType == kShipTypeRowingBoat) {
    UnlinkOriginalShipPartner(ship);
    if (!Manned(ship)) {
      // Mended: a boat that could not be taken back stays alive.
      if (partner->shipType != kShipTypeRowingBoat) {
        if (ShipHooks().transferStateAndRelease(partner, ship) != nullptr) return 0;
      } else {
        AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 1, RunOriginalShipAction004c1b50,
                                    kShipKindPartnerRelease);
      }
    }
  } else if (ship->partnerTimer < 0 ||
             (OriginalShipOnCadence(ship, 127) &&
              OriginalRandomThreshold(og_alias_g_partnerReleaseChanceByTier[std::min<uint8_t>(ship->crewTier, 3)]))) {
    UnlinkOriginalShipPartner(ship);
  }
  UpdateOriginalBattleShipVisualState(ship);
  return 1;
}

void BeginOriginalShipPartnerAnimation004cf7e0(OriginalShip* ship) {
  if (ship == nullptr) return;
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  if (partner == nullptr) {
    if (auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current))
      ReleaseOriginalEntityActionNode(current);
    return;
  }
  if (ship->header.allegiance == partner->header.allegiance || Struck(partner)) {
    if (Players(ship)) MessageBeep(static_cast<UINT>(-1));
    return;
  }
  if (ship->marineCount == 0) {
    if (Players(ship)) RequestOriginalQueuedMovie("gfx/ad/cm/mswab.smk", 0, 1, nullptr, 0);
    return;
  }
  UpdateOriginalShipCombatSkillModifier(ship);
  UpdateOriginalShipCombatSkillModifier(partner);
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerAnimation004c2c50);
  partner->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerState004c2a80);
  RestoreOriginalShipObjectUi(ship, kBoardingPanel, 0);
  ReleaseOriginalObjectUi(&partner->objectUi);
  if (Players(ship)) {
    MarkOriginalFleetStateFlags(partner, kFleetBoarded, kAllegiancePlayer);
    RequestOriginalQueuedMovie("gfx/ad/cm/mboard2.smk", 0, 1, nullptr, 0);
  }
  if (Players(partner)) RequestOriginalQueuedMovie("gfx/ad/cm/mboard4.smk", 0, 1, nullptr, 0);
}

int UpdateOriginalShipPartnerAnimation004c2c50(OriginalEntity* entity) {
  OriginalShip* ship = AsShip(entity);
  OriginalShip* partner = nullptr;
  if (!InBattleWithPartner(ship, &partner)) return 1;
  UpdateOriginalShipPartnerMotion(ship, partner);
  uint32_t sequence = Sequence(ship);
  if (sequence == kBoardingBegins) {
    if (Ended(ship)) Play(ship, Players(ship) ? kFightPlayer : kFightOther);
  } else if (sequence == kLostOrBeaten || sequence == kWon) {
    if (Ended(ship)) AdvanceOriginalShipPartnerTransition004cf8e0(ship);
  } else if (sequence == kFightPlayer || sequence == kFightOther) {
    FightStep(ship, partner);
  }
  UpdateOriginalBattleShipVisualState(ship);
  return 1;
}

int UpdateOriginalShipPartnerState004c2a80(OriginalEntity* entity) {
  OriginalShip* ship = AsShip(entity);
  OriginalShip* attacker = nullptr;
  if (!InBattleWithPartner(ship, &attacker)) return 1;
  UpdateOriginalShipPartnerMotion(ship, attacker);
  if (!Struck(ship) && Fighting(attacker) && OriginalShipOnCadence(ship, 31)) {
    DefenderLosses(ship, CalculateOriginalShipPartnerCombatValue(attacker));
    if ((!Players(ship) && ship->combatModifier < kDefenderStrikesBelow) || !Manned(ship))
      ApplyOriginalShipFlag40Transition(ship);
  }
  UpdateOriginalBattleShipVisualState(ship);
  return 1;
}

void AdvanceOriginalShipPartnerTransition004cf8e0(OriginalShip* ship) {
  if (ship == nullptr) return;
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  if (partner == nullptr) {
    UnlinkOriginalShipPartner(ship);
    return;
  }
  if (!Struck(partner)) {
    ApplyOriginalShipField4a0Loss(ship, CalculateOriginalShipPartnerCombatValue(partner));
    LinkOriginalShipPartnersForRelease004ceab0(ship, partner, -1, 0, 1);
  } else if (Players(ship)) {
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipTargetUiState);
    RestoreOriginalShipObjectUi(ship, kPrizePanel, 0);
    partner->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerFollow);
    ReleaseOriginalObjectUi(&partner->objectUi);
  } else {
    LinkOriginalShipPartnersForRelease004ceab0(ship, partner, -1, 0, 1);
  }
}
