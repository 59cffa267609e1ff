// The update on the Caribbean map: every ship runs each step; a leader of
// another fleet measures the flagship and may stop the voyage.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/view.h"
#include "ships/battle_update.h"
#include "ships/encounter_assessment.h"
#include "ships/encounter_machine.h"
#include "ships/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_update.h"
#include "world/wind.h"

namespace {

constexpr const char* kHailMovie = "gfx/ad/cnk/cnahoy1.smk";
constexpr uint32_t kAskThePlayer = 1, kStraightToSailing = 2;

void SampleWind(OriginalShip* ship) {
  SampleOriginalWindAtWorld(static_cast<int32_t>(ship->header.x), static_cast<int32_t>(ship->header.y),
                            &ship->windDirection, &ship->windStrength);
}

// A victory view about to hand back to the map goes to the sailing view
// instead.
void RedirectPendingMapView() {
  if (g_activeViewId == kViewVictory && OriginalViewIsPending(kViewCaribbeanMap)) SetOriginalPendingView(kViewSailing);
}

void AnswerMapEncounter(OriginalShip* ship, uint32_t outcome) {
  if (outcome != kAskThePlayer && outcome != kStraightToSailing) return;
  if (g_activeViewId != kViewCaribbeanMap) {
    RedirectPendingMapView();
    return;
  }
  if (outcome == kAskThePlayer) {
    RequestOriginalQueuedMovie(kHailMovie, 1, 1, nullptr, 0);
    if (ShipScene().openLeavingConfirmation != nullptr) ShipScene().openLeavingConfirmation(2, 3, 1);
    g_battleTarget = &ship->header;
    return;
  }
  RequestOriginalQueuedMovie(kHailMovie, 1, 1, nullptr, 0);
  if (ShipScene().mapSailingTransition != nullptr) g_updateViewCallback = ShipScene().mapSailingTransition;
  g_activeSimState = kSimStopped;
  if (g_currentUiRoot != nullptr) g_currentUiRoot->handler = nullptr;
}

void MeasureFlagship(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ship->playerDistance = ApproximatePointDistance(static_cast<int32_t>(ship->header.x),
                                                  static_cast<int32_t>(ship->header.y),
                                                  static_cast<int32_t>(flagship->header.x),
                                                  static_cast<int32_t>(flagship->header.y));
  UpdateOriginalShipDistanceFlags(ship);
  if (ship->playerDistance < kShipMapEncounterRange && (flagship->header.flags & kShipInPort) == 0)
    AnswerMapEncounter(ship, QueryOriginalShipRangeBehaviorOutcome(ship));
}

}  // namespace

void UpdateOriginalShipOnMap(OriginalShip* ship) {
  ship->header.flags |= kShipRunNextStep;
  if ((ship->header.flags & kShipFleetLeader) == 0) return;
  if (ship->header.allegiance == kAllegiancePlayer)
    SampleWind(ship);
  else
    MeasureFlagship(ship);
  if (OriginalShipOnCadence(ship, 3)) CreateOriginalNearbyShipNodeMarkers(ship);
  if ((ship->header.flags & kShipStruck) != 0 || ship->fleetRole == 1) UpdateOriginalShipEncounterPresentation(ship);
}
