// The fleets near the flagship, the Tab selection and the description of
// the selected fleet or the near town.
#include <cstring>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/format.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_view.h"
#include "shell/movie_queue.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kKeyTab = 0x9;
constexpr uint32_t kKeyShift = 0x10;
constexpr uint32_t kKeyDown = 0x8000;
constexpr uint32_t kNearTownRange = 819200;
constexpr uint32_t kNearFleetDistance = 655360;
constexpr uint32_t kAllegiances = 8;
constexpr uint32_t kKnowsSize = 0x800;
constexpr uint32_t kKnowsNation = 0x400;
constexpr uint32_t kKnowsTypes = 0x2000;
constexpr uint32_t kKnowsName = 0x4000;
constexpr int32_t kLowerFlag = -2;
constexpr int32_t kNothingPending = -1;
constexpr uint8_t kNoSignal = 255;
constexpr uint32_t kShipTypeCount = 6;
constexpr const char* kTypeNames[kShipTypeCount][2] = {
    {"%d Galleon", "%d Galleons"}, {"%d Frigate", "%d Frigates"}, {"%d Fluyte", "%d Fluytes"},
    {"%d Brig", "%d Brigs"},       {"%d Pinnace", "%d Pinnaces"}, {"%d Sloop", "%d Sloops"},
};
constexpr const char* kSignalTexts[] = {"No Quarter",    "Defy",         "Surrender",           "Accept Truce",
                                        "Request Food", "Exchange Information", "Request Escort"};
constexpr uint8_t kFirstSignal = 5, kLastSignal = 11;

uint32_t inPortCounts[kAllegiances];

bool HasTown() { return g_targetTownIndex != kNoTargetTown; }

void ListFleets(const OriginalShip* flagship) {
  g_targetTownIndex = static_cast<uint8_t>(
      FindOriginalNearestEligibleTown(EntityX(&flagship->header), EntityY(&flagship->header), kNearTownRange));
  memset(inPortCounts, 0, sizeof inPortCounts);
  g_nearbyEntityCount = 0;
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; ship != nullptr && i < count && g_nearbyEntityCount < kSailingNearbyFleetLimit;
       ++i, ship = static_cast<OriginalShip*>(ship->header.classNext)) {
    const OriginalEntity& e = ship->header;
    if (ship->playerDistance > kNearFleetDistance || (e.flags & kShipFleetLeader) == 0 ||
        e.allegiance == kAllegiancePlayer)
      continue;
    if ((e.flags & kShipInPort) == 0)
      g_nearbyEntities[g_nearbyEntityCount++] = &ship->header;
    else if (ship->destinationTown == g_targetTownIndex && e.allegiance < kAllegiances)
      ++inPortCounts[e.allegiance];
  }
  g_nearbyEntities[g_nearbyEntityCount] = nullptr;
}

void CancelSelectedMovies() {
  if (OriginalEntity* fleet = g_nearbyEntities[g_selectedNearbyIndex]) CancelOriginalMovieRequestsForEntity(fleet);
}

void StepBack() {
  if (g_selectedNearbyIndex > 0) {
    CancelSelectedMovies();
    --g_selectedNearbyIndex;
  } else if (HasTown()) {
    g_selectedNearbyIndex = g_nearbyEntityCount;
  } else if (g_nearbyEntityCount > 0) {
    g_selectedNearbyIndex = g_nearbyEntityCount - 1;
  }
}

void StepForward() {
  if (g_selectedNearbyIndex < g_nearbyEntityCount) {
    CancelSelectedMovies();
    ++g_selectedNearbyIndex;
    if (g_selectedNearbyIndex == g_nearbyEntityCount && !HasTown()) g_selectedNearbyIndex = 0;
  } else {
    g_selectedNearbyIndex = 0;
  }
}

void ApplyTab() {
  if ((GetAsyncKeyState(kKeyTab) & 1) != 0) {
    if ((GetAsyncKeyState(kKeyShift) & kKeyDown) != 0)
      StepBack();
    else
      StepForward();
  }
  // Mended: Shift+Tab from beyond a list that shrank would step onto stale
  // slots past its end; the fold-back runs after a Tab too.
  if (g_selectedNearbyIndex > g_nearbyEntityCount || (g_selectedNearbyIndex == g_nearbyEntityCount && !HasTown()))
    g_selectedNearbyIndex = 0;
}

void SetLine(int32_t id, const char* text) { SetOriginalControlTextById(g_currentUiRoot, id, text, 0); }

// Empties the lines from id to the last; false when a line is missing.
void ClearLinesFrom(int32_t id) {
  for (; id <= kSailingLastDescriptionLine; ++id) {
    if (FindOriginalRootControl(g_currentUiRoot, id) == nullptr) return;
    SetLine(id, "");
  }
}

void SetPending(uint32_t record, int32_t animation) {
  OriginalSailingFlagRecord& r = g_sailingFlagRecords[record];
  r.pendingAnimation = animation == r.currentAnimation ? kNothingPending : animation;
}

// Writes one line when its control exists; the next id, or 0 when missing.
int32_t WriteLine(int32_t id, const char* text) {
  if (id == 0 || id > kSailingLastDescriptionLine || FindOriginalRootControl(g_currentUiRoot, id) == nullptr)
    return 0;
  SetLine(id, text);
  return id + 1;
}

int32_t DescribeTypes(const OriginalShip* leader, int32_t id) {
  uint32_t counts[kShipTypeCount] = {};
  const OriginalShip* ship = leader;
  for (uint32_t i = 0; ship != nullptr && i < OriginalFleetMemberCount(leader); ++i) {
    if (ship->shipType < kShipTypeCount) ++counts[ship->shipType];
    ship = static_cast<const OriginalShip*>(ship->fleetNext);
  }
  char text[64];
  for (uint32_t t = 0; t < kShipTypeCount && id != 0; ++t) {
    if (counts[t] == 0) continue;
    OriginalSnprintf(text, sizeof text, kTypeNames[t][counts[t] == 1 ? 0 : 1], static_cast<int32_t>(counts[t]));
    id = WriteLine(id, text);
  }
  if ((leader->encounterFlags & kKnowsName) == 0 || id == 0) return id;
  id = WriteLine(id, reinterpret_cast<const char*>(leader->shipName));
  return WriteLine(id, leader->homeTown < kTownCount ? g_townNames[leader->homeTown] : "");
}

void DescribeSignal(const OriginalShip* leader) {
  uint8_t signal = leader->encounterOffer;
  OriginalSailingFlagRecord& record = g_sailingFlagRecords[1];
  if (signal >= kFirstSignal && signal <= kLastSignal) {
    SetLine(kSailingSignalControl, kSignalTexts[signal - kFirstSignal]);
    record.pendingAnimation = signal;
  } else if (signal == kNoSignal) {
    SetLine(kSailingSignalControl, "");
    record.pendingAnimation = kLowerFlag;
  }
  if (record.pendingAnimation == record.currentAnimation) record.pendingAnimation = kNothingPending;
}

void DescribeFleet(const OriginalShip* leader) {
  char text[64] = "";
  if ((leader->encounterFlags & kKnowsSize) != 0)
    OriginalSnprintf(text, sizeof text, OriginalFleetMemberCount(leader) == 1 ? "%d Ship" : "%d Ships",
                     static_cast<int32_t>(OriginalFleetMemberCount(leader)));
  SetLine(kSailingFirstDescriptionLine, text);
  if ((leader->encounterFlags & kKnowsNation) != 0)
    SetPending(0, leader->header.allegiance < kAllegiancePlayer ? leader->header.allegiance : kLowerFlag);
  else
    g_sailingFlagRecords[0].pendingAnimation = kLowerFlag;
  int32_t id = kSailingFirstDescriptionLine + 1;
  if ((leader->encounterFlags & kKnowsTypes) != 0) id = DescribeTypes(leader, id);
  if (id != 0) ClearLinesFrom(id);
  DescribeSignal(leader);
}

void DescribeTown() {
  SetLine(kSailingFirstDescriptionLine, g_townNames[g_targetTownIndex]);
  int32_t id = kSailingFirstDescriptionLine + 1;
  char text[64];
  for (uint32_t a = 0; a < kAllegiances && id != 0; ++a) {
    if (inPortCounts[a] == 0) continue;
    if (inPortCounts[a] == 1)
      OriginalSnprintf(text, sizeof text, "1 %s fleet.", g_nationNamesTable[a]);
    else
      OriginalSnprintf(text, sizeof text, "%d %s fleets.", static_cast<int32_t>(inPortCounts[a]),
                       g_nationNamesTable[a]);
    id = WriteLine(id, text);
  }
  if (id != 0) ClearLinesFrom(id);
}

}  // namespace

void DescribeOriginalSailingSelection() {
  auto* fleet = reinterpret_cast<const OriginalShip*>(g_nearbyEntities[g_selectedNearbyIndex]);
  if (fleet != nullptr) {
    DescribeFleet(fleet);
    return;
  }
  if (HasTown() && g_targetTownIndex < kTownCount)
    DescribeTown();
  else {
    SetLine(kSailingFirstDescriptionLine, "No Close Fleets");
    ClearLinesFrom(kSailingFirstDescriptionLine + 1);
  }
  SetLine(kSailingSignalControl, "");
  g_sailingFlagRecords[0].pendingAnimation = g_sailingFlagRecords[1].pendingAnimation = kLowerFlag;
}

void UpdateOriginalSailingNearbyFleets() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) {
    g_nearbyEntityCount = 0;
    g_nearbyEntities[0] = nullptr;
    g_targetTownIndex = kNoTargetTown;
  } else {
    ListFleets(flagship);
  }
  ApplyTab();
  DescribeOriginalSailingSelection();
}
