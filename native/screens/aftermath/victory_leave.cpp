// Leaving the victory screen: the decisions of the victory and visit
// screens take effect in the world, then the days the visit took pass.
#include <cstring>

#include "entity/action_tree.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_view.h"
#include "screens/battle/battle_view.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/post_battle_share.h"
#include "ships/ship_actions.h"
#include "ships/ship_roster.h"
#include "town/image_vars.h"
#include "town/town_scene_links.h"
#include "world/calendar.h"
#include "world/economy_tables.h"
#include "world/fleet_walk.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/post_battle_record.h"
#include "world/town_records.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kHoldFlags = 8, kHoldDepth = 1;
constexpr int32_t kHoldKind = 24;
constexpr uint32_t kFollowKind = 29;
// Every ship's root carries this bound from its creation.
constexpr uint32_t kRootPruneDepth = 2;
// Beaten ships left behind are closed to encounters and marked taken, so a
// struck fleet does not open the screen again when met once more.
constexpr uint32_t kBeatenShipLeftBehind = 0x100010;
constexpr uint8_t kTownGuardRole = 1;
constexpr int8_t kSurrenderAttitude = -10;
constexpr int8_t kOccupierAttitude = 10;
constexpr int8_t kOccupierStanding = 5;
constexpr uint32_t kGovernorNames = 64, kGovernorNameBytes = 64;
constexpr int32_t kAudienceGapDays = 28, kTrialGapDays = 7;
// Without letters the town flies no nation's flag and its governor is of
// the kind that answers to nobody.
constexpr uint8_t kNoNation = 6, kNoLetterKind = 8, kLastNation = 7;
constexpr uint8_t kGovernorTraitOccupier = 0x2;
constexpr int kLeadership = 5, kLandCombat = 3;
constexpr int32_t kSecondsADay = 86400;

bool InPlayerFleet(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && OriginalFleetLeaderOf(ship) == OriginalFleetLeaderOf(flagship);
}

void GiveFleetOrders(OriginalShip* flagship) {
  if (flagship == nullptr) return;
  if ((flagship->header.flags & kShipInPort) != 0) {
    ForEachPlayerFleetShip([flagship](OriginalShip* ship) {
      if (ship != flagship)
        AddOriginalEntityCallbackAction(&ship->header, kHoldFlags, kHoldDepth, RunOriginalShipAction004c5840,
                                        kHoldKind);
    });
  } else {
    PrepareOriginalFleetFollowerActions(flagship, kFollowKind, 1);
  }
  PruneOriginalEntityActionsAtDepth(&flagship->header.actionRoot, kRootPruneDepth);
  ForEachPlayerFleetShip([](OriginalShip* ship) { ship->header.flags &= ~kShipStruck; });
}

void MarkBeatenShipsLeftBehind() {
  for (int32_t i = 0; i < g_victoryShipCount && i < kVictoryListedShips; ++i)
    if (g_visitSecuredShips[i] != nullptr) g_visitSecuredShips[i]->encounterFlags |= kBeatenShipLeftBehind;
}

void CountCrewsTaken(OriginalShip* flagship) {
  const OriginalPostBattleRecord& record = og_pack_g_visitPostBattleRecord;
  auto crew = static_cast<uint32_t>(record.sailors + record.gunners + record.marines);
  bool ownColours = flagship != nullptr && flagship->header.allegiance == kAllegiancePlayer;
  uint32_t rate = ownColours ? og_alias_g_visitCrewScoreRateDual : og_alias_g_visitCrewScoreRateNone;
  og_alias_g_visitScore = static_cast<int32_t>(static_cast<uint32_t>(og_alias_g_visitScore) + crew * rate / 4);
}

void DropUnfilledOccupation() {
  if (g_visitOccupyConfirmed != 0 && !VisitOccupyOfficerAvailable(g_visitOccupyOfficerIndex))
    g_visitOccupyConfirmed = 0;
}

void SetNextAudience(OriginalGovernorYearRecord& governor) {
  OriginalDayDate next = OriginalDateAfterDays(OriginalToday(), kAudienceGapDays);
  governor.cooldownYear = static_cast<uint16_t>(next.year);
  governor.cooldownMonth = static_cast<uint8_t>(next.month);
  governor.cooldownDay = static_cast<uint8_t>(next.day);
}

void SetTrialDeadline() {
  OriginalDayDate deadline = OriginalDateAfterDays(OriginalToday(), kTrialGapDays);
  og_alias_g_townTrialDeadlineYear = static_cast<uint16_t>(deadline.year);
  og_alias_g_townTrialDeadlineMonth = static_cast<uint8_t>(deadline.month);
  og_alias_g_townTrialDeadlineDay = static_cast<uint8_t>(deadline.day);
}

// Mended: the next ship is taken before a release, so the walk goes on
// over the list the release changed.
void ReleaseTownGuards(uint32_t town) {
  ForEachOriginalBattleShip([town](OriginalShip* ship) {
    if (ship->fleetRole == kTownGuardRole && ship->homeTown == town && !InPlayerFleet(ship))
      ReleaseOriginalEntity(&ship->header);
  });
}

void RememberGovernorName(const OriginalGovernorYearRecord& governor) {
  uint32_t& index = og_alias_g_governorNameHistoryIndex;
  if (index >= kGovernorNames) index = 0;
  std::memcpy(og_alias_g_governorNameHistory + index * kGovernorNameBytes, governor.name, kGovernorNameBytes);
  if (++index >= kGovernorNames) index = 0;
}

// The nation of the town whose governor issued the head letter; a value
// above 7 (a damaged saved game) counts as no letter.
bool HeadLetterNation(uint8_t* nation) {
  if (og_alias_g_letterHistoryCount == 0 || og_alias_g_letterHistoryListHead == 0) return false;
  auto* letter = EntityFromLink<OriginalGovernorLetterRecord>(og_alias_g_letterHistoryListHead);
  if (letter->values[0] > kLastNation) return false;
  *nation = letter->values[0];
  return true;
}

void InstallOfficer(uint32_t town, int32_t slot, OriginalUnit* officer) {
  OriginalTownRecord& record = g_townRecords[town];
  OriginalGovernorYearRecord& governor = g_governorRecords[slot];
  std::memcpy(governor.name, officer->unitName, sizeof governor.name);
  CopyOriginalTownKnownDetails(town);
  uint8_t nation = kNoNation;
  if (HeadLetterNation(&nation))
    governor.topicKind = static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % 5);
  else
    governor.topicKind = kNoLetterKind;
  record.nation = governor.nation = record.knownNation = nation;
  record.governorStanding = kOccupierStanding;
  record.standingAdjustment = 0;
  governor.topicFlag = 0;
  governor.attitude = static_cast<uint8_t>(kOccupierAttitude);
  governor.talent = static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % 8 +
                                         OriginalUnitSkill(officer, kLeadership) +
                                         OriginalUnitSkill(officer, kLandCombat));
  governor.traitFlags |= kGovernorTraitOccupier;
  DetachOriginalUnitFromShipRoster(officer);
  ReleaseOriginalEntity(&officer->header);
}

void SettleSurrenderedTown() {
  auto town = static_cast<uint32_t>(og_alias_g_currentTownIndex);
  ReleaseTownGuards(town);
  // Mended: a town or year outside the records has no governor to change.
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  if (slot < 0) return;
  OriginalGovernorYearRecord& governor = g_governorRecords[slot];
  governor.attitude = static_cast<uint8_t>(kSurrenderAttitude);
  bool occupied = g_visitOccupyConfirmed != 0;
  if (g_visitGovernorGone != 0 || occupied) RememberGovernorName(governor);
  if (occupied) {
    InstallOfficer(town, slot, g_officers[g_visitOccupyOfficerIndex]);
    return;
  }
  if (g_visitGovernorGone != 0) GenerateOriginalRandomPrisonerRecord(town, governor.nation);
  SetNextAudience(g_governorRecords[slot]);
}

void SettleShips() {
  ForEachOriginalBattleShip([](OriginalShip* ship) {
    if ((ship->header.flags & kShipFleetLeader) != 0) ship->header.flags |= kEntityNew;
    CreditOriginalBattleBooty(ship);
  });
}

struct ClockReading {
  OriginalCalendarDate date;
  OriginalClockTime time;
};

ClockReading ReadClock() { return {g_currentDate, og_pack_g_gameClockDay}; }

bool SameClock(const ClockReading& a, const ClockReading& b) {
  return std::memcmp(&a.date, &b.date, sizeof a.date) == 0 && std::memcmp(&a.time, &b.time, sizeof a.time) == 0;
}

// The ticks one day of the world clock takes by its tuning, at least 1.
int64_t TicksADay() {
  int64_t seconds = og_alias_g_portTickSecondsDelta + 60 * og_alias_g_portTickMinutesDelta +
                    3600 * og_alias_g_portTickHoursDelta + int64_t{kSecondsADay} * og_alias_g_portTickDaysDelta;
  return seconds > 0 ? (kSecondsADay + seconds - 1) / seconds : 1;
}

// Mended: the loop runs while days are left (a negative count spins no
// more) and stops with a line when a tick leaves the clock as it was (a
// tuning file of 0) or the days take longer than the tuning allows.
void LetTheDaysPass() {
  g_activeSimState = kSimWorld;
  int64_t ticksADay = TicksADay();
  int64_t limit = g_victoryScreenActionCount > 0 ? (g_victoryScreenActionCount + 1) * ticksADay : 0;
  for (int64_t tick = 0; g_victoryScreenActionCount > 0; ++tick) {
    if (tick >= limit) {
      ReferenceLog("victory: %d days of the visit did not pass in %lld ticks; the clock goes on",
                   g_victoryScreenActionCount, static_cast<long long>(tick));
      break;
    }
    ClockReading before = ReadClock();
    AdvanceOriginalGameSimulationTick();
    // The ships stay where the battle left them: moved here, the fleet
    // would sail on into a port before the map opens.
    ResetOriginalDrawQueues();
    if (SameClock(before, ReadClock())) {
      ReferenceLog("victory: the world clock does not move; %d days of the visit left", g_victoryScreenActionCount);
      break;
    }
  }
  g_activeSimState = kSimStopped;
}

}  // namespace

void ReleaseOriginalVictoryView(void*) {
  DrawOriginalLoadingScreen();
  ApplyOriginalVictoryCargoSelection();
  OriginalShip* flagship = OriginalPrimaryShip();
  GiveFleetOrders(flagship);
  MarkBeatenShipsLeftBehind();
  CountCrewsTaken(flagship);
  OriginalFunction00421fd0(&og_pack_g_visitPostBattleRecord, flagship, kPostBattleAllCategories, 0);
  OriginalFunction004204a0(&og_pack_g_visitPostBattleRecord, 0);
  DropUnfilledOccupation();
  if (g_townSurrendered != 0) SettleSurrenderedTown();
  DispatchOriginalTownExitSteps(0);
  ResetAllOriginalEntityViewAnimations();
  ReleaseOriginalTownSceneResources();
  SetTrialDeadline();
  SettleShips();
  LetTheDaysPass();
  DestroyAllOriginalControlRoots();
  ReleaseSpriteBundleHandle(&g_victorySprites);
  UpdateOriginalLoyaltyScore();
}
