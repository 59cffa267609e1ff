// The player's ship lying alongside: the running friendly transfer, the
// manning of a prize and the looting, step by step.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/object_panels.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/battle_update.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kFriendlyRunning = 13, kPrizeCrewRunning = 6, kLooting = 2, kPrizeOptions = 3;
constexpr int32_t kGoldStep = 50;
constexpr float kJewelStep = 2.0f;
constexpr uint32_t kPrizeTaken = 0x80000;
constexpr uint32_t kStopAsOrder = 0x1000008;

OriginalShip* AsShip(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }

// The jewels' amount is a float in the last word of the transfer amounts.
float TransferJewels(const OriginalShip* ship) {
  float tons = 0.0f;
  std::memcpy(&tons, &ship->transferAmounts[4], sizeof tons);
  return tons;
}
void SetTransferJewels(OriginalShip* ship, float tons) { std::memcpy(&ship->transferAmounts[4], &tons, sizeof tons); }
int32_t& Amount(OriginalShip* ship, int index) { return *reinterpret_cast<int32_t*>(&ship->transferAmounts[index]); }

using Loss = uint32_t (*)(OriginalShip*, uint32_t);
using Gain = uint32_t (*)(OriginalShip*, uint32_t);

// Mended: the taker gains what the giver's loss removed, none when the giver
// had none left.
void MoveOne(OriginalShip* from, OriginalShip* to, uint32_t* count, Loss lose, Gain gain) {
  uint32_t before = *count;
  uint32_t after = lose(from, 1);
  if (before > after) gain(to, before - after);
}

void StepCrew(OriginalShip* s, OriginalShip* p, int index, uint32_t OriginalShip::*count, Loss lose, Gain gain) {
  int32_t& t = Amount(s, index);
  if (t > 0) {
    --t;
    MoveOne(s, p, &(s->*count), lose, gain);
  } else if (t < 0) {
    ++t;
    MoveOne(p, s, &(p->*count), lose, gain);
  }
}

// Mended: never more gold than the giver holds.
void MoveGold(OriginalShip* from, OriginalShip* to, int32_t amount) {
  uint32_t moved = std::min<uint32_t>(static_cast<uint32_t>(amount), from->shipGold);
  from->shipGold -= moved;
  to->shipGold += moved;
}

void StepGold(OriginalShip* s, OriginalShip* p) {
  int32_t& t = Amount(s, 3);
  if (t > kGoldStep) {
    MoveGold(s, p, kGoldStep);
    t -= kGoldStep;
  } else if (t < -kGoldStep) {
    MoveGold(p, s, kGoldStep);
    t += kGoldStep;
  } else {
    if (t > 0) MoveGold(s, p, t);
    if (t < 0) MoveGold(p, s, -t);
    t = 0;
  }
}

// Mended: never more jewels than the giver holds.
void MoveJewels(OriginalShip* from, OriginalShip* to, float tons) {
  float moved = std::min(tons, std::max(0.0f, from->cargoAmounts[kCommodityJewels]));
  from->cargoAmounts[kCommodityJewels] -= moved;
  to->cargoAmounts[kCommodityJewels] += moved;
}

void StepJewels(OriginalShip* s, OriginalShip* p) {
  float t = TransferJewels(s);
  if (t == 0.0f || std::isnan(t)) return;
  if (t > kJewelStep) {
    MoveJewels(s, p, kJewelStep);
    t -= kJewelStep;
  } else if (t < -kJewelStep) {
    MoveJewels(p, s, kJewelStep);
    t += kJewelStep;
  } else {
    if (t > 0.0f) MoveJewels(s, p, t);
    if (t < 0.0f) MoveJewels(p, s, -t);
    t = 0.0f;
  }
  SetTransferJewels(s, t);
}

void StopAndPart(OriginalShip* ship) {
  PruneOriginalEntityActionsAtDepth(&ship->header.actionRoot, OriginalShipBaseOrderDepth(ship));
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, static_cast<uint32_t>(-1),
                                RunOriginalShipAction004c4c70, kShipKindPlain);
  ship->statusMode = kStatusFree;
  ship->panelPartner = nullptr;
}

void FriendlyTransfer(OriginalShip* s, OriginalShip* p) {
  if (!OriginalShipOnCadence(s, 3)) return;
  float jewels = TransferJewels(s);
  if (Amount(s, 0) == 0 && Amount(s, 1) == 0 && Amount(s, 2) == 0 && Amount(s, 3) == 0 &&
      (jewels == 0.0f || std::isnan(jewels))) {
    ReleaseOriginalObjectUi(&s->objectUi);
    StopAndPart(s);
    StopAndPart(p);
    return;
  }
  StepCrew(s, p, 0, &OriginalShip::sailorCount, ApplyOriginalShipField498Loss, AddOriginalShipQuantity498);
  StepCrew(s, p, 2, &OriginalShip::marineCount, ApplyOriginalShipField4a0Loss, AddOriginalShipQuantity4a0);
  StepCrew(s, p, 1, &OriginalShip::gunnerCount, ApplyOriginalShipField49cLoss, AddOriginalShipQuantity49c);
  StepGold(s, p);
  StepJewels(s, p);
}

// The captor's best officer other than its captain, by skill 1; the first
// of equals stays.
OriginalUnit* SpareOfficer(OriginalShip* ship) {
  OriginalUnit* best = nullptr;
  FindOriginalRosterUnit(ship, [&](OriginalUnit* unit) {
    if (IsOriginalOfficerKind(unit->unitType) && (unit->header.flags & kUnitCaptain) == 0 &&
        (best == nullptr || OriginalUnitSkill(unit, 1) > OriginalUnitSkill(best, 1)))
      best = unit;
    return false;
  });
  return best;
}

void SendOfficer(OriginalShip* s, OriginalShip* p) {
  if (p->sailorCount < og_alias_g_shipConditionTierTable[p->shipType].crewTier1) return;
  OriginalUnit* officer = SpareOfficer(s);
  if (officer == nullptr) return;
  DetachOriginalUnitFromShipRoster(officer);
  officer->unitType = 16;
  AttachOriginalUnitToShipRoster(p, officer);
  SelectOriginalShipRosterFlag1ByAttributes(p);
  AttachOriginalShipToFleet(p, s);
  p->header.flags = (p->header.flags & ~kShipStruck) | kPrizeTaken;
}

void TakePrize(OriginalShip* s, OriginalShip* p) {
  ++OriginalFleetLeaderOf(s)->encounterBytes[0];
  RefreshOriginalShipQuantity498(s);
  RefreshOriginalShipQuantity498(p);
  AddOriginalEntityCallbackAction(&p->header, 0, 1, RunOriginalShipAction004c5840, 0);
  AddOriginalEntityCallbackAction(&p->header, kStopAsOrder, 1, RunOriginalShipAction004c4c70, 0);
  RequestOriginalQueuedMovie("gfx/ad/cm/mcapt1.smk", 0, 1, nullptr, 0);
  ReleaseOriginalObjectUi(&s->objectUi);
  StopAndPart(s);
  p->panelPartner = nullptr;
}

void ManPrize(OriginalShip* s, OriginalShip* p) {
  if (Amount(s, 0) != 0) {
    if (!OriginalShipOnCadence(s, 7)) return;
    --Amount(s, 0);
    MoveOne(s, p, &s->sailorCount, ApplyOriginalShipField498Loss, AddOriginalShipQuantity498);
    SendOfficer(s, p);
    return;
  }
  if (!OriginalShipOnCadence(s, 3)) return;
  if (Amount(s, 2) != 0) {
    --Amount(s, 2);
    MoveOne(s, p, &s->marineCount, ApplyOriginalShipField4a0Loss, AddOriginalShipQuantity4a0);
  } else if (Amount(s, 1) != 0) {
    --Amount(s, 1);
    MoveOne(s, p, &s->gunnerCount, ApplyOriginalShipField49cLoss, AddOriginalShipQuantity49c);
  } else {
    TakePrize(s, p);
  }
}

void Loot(OriginalShip* s, OriginalShip* p) {
  float& jewels = p->cargoAmounts[kCommodityJewels];
  if (OriginalShipOnCadence(s, 127) && jewels != 0.0f) {
    float n = std::min(static_cast<float>(s->marineCount), jewels);
    s->cargoAmounts[kCommodityJewels] += n;
    jewels -= n;
    s->lootJewels += n;
    return;
  }
  if (!OriginalShipOnCadence(s, 15)) return;
  uint32_t gold = p->shipGold;
  if (gold != 0) {
    uint32_t n = std::min(s->marineCount, gold);
    s->shipGold += n;
    p->shipGold -= n;
    s->lootGold += static_cast<int32_t>(n);
    return;
  }
  RestoreOriginalShipObjectUi(s, kPrizeOptions, 0);
  RequestOriginalQueuedMovie(s->lootGold != 0 || s->lootJewels != 0.0f ? "gfx/ad/cm/mloot2.smk"
                                                                       : "gfx/ad/cm/mnothing.smk",
                             0, 1, nullptr, 0);
  ComputeOriginalFleetPlunderTotal();
}

}  // namespace

int UpdateOriginalShipTargetUiState(OriginalEntity* entity) {
  OriginalShip* ship = AsShip(entity);
  uint32_t state = g_activeSimState;
  if (state == kSimWorld || state == kSimSailing) {
    UnlinkOriginalShipPartner(ship);
    return 1;
  }
  if (state != kSimBattle) return 1;
  OriginalShip* partner = OriginalLivePartner(ship);
  if (partner == nullptr) {
    UnlinkOriginalShipPartner(ship);
  } else {
    UpdateOriginalShipPartnerMotion(ship, partner);
    switch (GetOriginalObjectUiTemplateIndex(ship->objectUi)) {
      case kFriendlyRunning: FriendlyTransfer(ship, partner); break;
      case kPrizeCrewRunning: ManPrize(ship, partner); break;
      case kLooting: Loot(ship, partner); break;
      default: break;
    }
  }
  UpdateOriginalBattleShipVisualState(ship);
  return 1;
}
