// The ends of routes: the player's fleet arriving at a town, reaching the
// end of a world route or entering a port at the end of a travel order; a
// roaming fleet choosing its next goal; a scripted fleet's continuation.
#include "entity/action_tree.h"
#include "entity/point_distance.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "gfx/ui_root_window.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "ships/image_vars.h"
#include "ships/npc_fleets.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/town_records.h"
#include "world/town_stock.h"

namespace {

constexpr const char* kArrivalMovie = "gfx/ad/cnk/cnahoy2.smk";
constexpr int kPortFadeSteps = 60;
constexpr int kPlacementLayout = 2, kPlacementCentred = 4;
constexpr uint32_t kFirstTownWithoutStock = 80;
constexpr uint32_t kRoamingTowns = 80;

int32_t X(const OriginalShip* s) { return static_cast<int32_t>(s->header.x); }
int32_t Y(const OriginalShip* s) { return static_cast<int32_t>(s->header.y); }
OriginalShip* Ship(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }

void SetCurrentCallback(OriginalShip* ship, OriginalEntityActionCallback callback) {
  if (auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current))
    current->callback = reinterpret_cast<void*>(callback);
}

void ResetDockBattleRecord() { OriginalFunction004204a0(&og_alias_g_dockBattleRecord, 0); }

void RequestFrontPort() {
  SetOriginalPendingView(kViewFrontPort);
  FillOriginalPaletteRange(g_targetPalette, 0, static_cast<int>(kPaletteEntryCount) - 1, 0);
  StartOriginalPaletteTransition(kPortFadeSteps);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}

void OpenMapArrival(int32_t town) {
  RequestOriginalQueuedMovie(kArrivalMovie, 0, 1, nullptr, 0);
  OriginalUiRoot* root = ActivateOriginalControlRoot(g_mapOnArrivalRoot, kPlacementLayout);
  OriginalUiRoot none{};
  const OriginalUiRoot& r = root != nullptr ? *root : none;
  ReferenceLog("map-arrival: town=%d root=%p active=0x%08x rect=%d,%d,%d,%d world=0x%08x", town,
               static_cast<void*>(root), r.flags, r.left, r.top, r.right, r.bottom, g_worldMapFlags);
  g_activeSimState = kSimStopped;
}

// A town for the roaming fleet: drawn until one has people (or the home
// town has a nation); -1 when none qualified within the bound.
int32_t DrawRoamingTown(const OriginalShip* ship) {
  const OriginalTownRecord* home = FindOriginalTownRecord(ship->homeTown);
  bool homeNation = home != nullptr && home->nation != 0;
  // Mended: the draws are bounded; past the bound the route stays as it is.
  for (uint32_t draw = 0; draw < kRoamingTownDraws; ++draw) {
    auto town = static_cast<uint8_t>(OriginalRand() % static_cast<int32_t>(kRoamingTowns));
    const OriginalTownRecord* record = FindOriginalTownRecord(town);
    if ((record != nullptr && record->population != 0) || homeNation) return town;
  }
  return -1;
}

void PutOnHomeNode(OriginalShip* ship) {
  const OriginalTownRecord* home = FindOriginalTownRecord(ship->homeTown);
  const OriginalNavigationNode* node = home != nullptr ? OriginalWorldNode(home->worldNode) : nullptr;
  if (node == nullptr) return;
  ship->header.x = node->x;
  ship->header.y = node->y;
}

}  // namespace

int RunOriginalShipAction004c1a70(OriginalEntity* entity) {
  OriginalShip* ship = Ship(entity);
  SetOriginalFleetFlag400(ship);
  og_alias_g_currentTownIndex = og_alias_g_shipDestinationTownIndex;
  ResetDockBattleRecord();
  auto town = static_cast<uint32_t>(static_cast<uint16_t>(og_alias_g_currentTownIndex));
  if (town < kFirstTownWithoutStock) GenerateOriginalTownCommodityStock(town);
  if (g_activeViewId == kViewCaribbeanMap)
    OpenMapArrival(og_alias_g_currentTownIndex);
  else if (g_activeViewId == kViewSailing)
    ActivateOriginalControlRoot(g_arrivalPopupRoot, kPlacementCentred);
  else
    RequestFrontPort();
  SetCurrentCallback(ship, RunOriginalShipAction004c1b50);
  return kActionContinue;
}

int RunOriginalShipAction004c1a20(OriginalEntity*) {
  if ((g_worldMapFlags & kMapWorldRouteEnded) == 0 || g_activeViewId != kViewCaribbeanMap) return kActionContinue;
  g_activeSimState = kSimStopped;
  g_worldMapFlags |= kMapArrivalPanelOpen;
  ActivateOriginalControlRoot(g_mapOnArrival2Root, kPlacementCentred);
  ResetDockBattleRecord();
  return kActionContinue;
}

int RunOriginalShipAction004c1990(OriginalEntity* entity) {
  og_alias_g_currentTownIndex = og_alias_g_pendingTownIndex;
  __atomic_or_fetch(&g_presentationFlags, kPresentationEnteringPort, __ATOMIC_ACQ_REL);
  RequestFrontPort();
  ResetDockBattleRecord();
  SetCurrentCallback(Ship(entity), RunOriginalShipAction004c5840);
  return kActionSwitched;
}

int RunOriginalShipDestinationContinuation00425b90(OriginalEntity* entity) {
  OriginalShip* ship = Ship(entity);
  ClearOriginalFleetFlag400(ship);
  if (OriginalShip* flagship = OriginalPrimaryShip()) {
    ship->playerDistance = ApproximatePointDistance(X(ship), Y(ship), X(flagship), Y(flagship));
    if (ship->playerDistance <= kRoamToFlagshipRange) {
      ScheduleOriginalShipWorldRoute(ship, X(flagship), Y(flagship));
      return kActionContinue;
    }
  }
  int32_t priority = QueryOriginalTopPriorityWorldNode();
  bool atPriority = priority >= 0 && static_cast<uint32_t>(priority) == FindOriginalWorldNavigationNode(X(ship), Y(ship));
  const OriginalNavigationNode* node = priority >= 0 ? OriginalWorldNode(static_cast<uint32_t>(priority)) : nullptr;
  if (node != nullptr && !atPriority) {
    ScheduleOriginalShipWorldRoute(ship, static_cast<int32_t>(node->x), static_cast<int32_t>(node->y));
    return kActionContinue;
  }
  int32_t town = DrawRoamingTown(ship);
  if (town < 0) return kActionContinue;
  ship->destinationTown = static_cast<uint8_t>(town);
  if (atPriority) PutOnHomeNode(ship);
  ScheduleOriginalShipTownRoute(ship, static_cast<uint32_t>(town));
  return kActionContinue;
}

// Kept: no operation adds continuation records, so a scripted fleet at its
// destination rests here.
int RunOriginalShipScriptContinuation004259a0(OriginalEntity*) { return kActionContinue; }
