// The arrival panel (dock, land a party at the beach, anchor), the surrender
// confirmation and the advised state of the map and harbour buttons.
#include <cstdint>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "shell/software_cursor.h"
#include "ships/battle_update.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kDockButton = 2, kLandButton = 4, kAnchorButton = 6;
constexpr int32_t kArrivalTitle = 1;
constexpr int32_t kPictureControl = 1, kMessageControl = 2, kYesButton = 3, kNoButton = 4;
constexpr uint16_t kSurrenderPictureEntry = 6, kSurrenderPictureFrame = 4;
constexpr uint32_t kReleaseOnComplete = 8;
constexpr uint32_t kLastDepth = 0xffffffff;
constexpr const char kSurrenderAsk[] = "Are you sure you want to surrender?";
constexpr const char kNoOneToSurrenderTo[] = "There are no fleets to surrender to.";

void ActivateArrival(OriginalUiRoot* root) {
  int32_t d = og_alias_g_shipDestinationTownIndex;
  char title[64] = {};
  if (d > kBeachTownBase)
    OriginalSnprintf(title, sizeof title, "%s %s", "Arrived at", "Beach");
  else if (d >= 0)
    OriginalSnprintf(title, sizeof title, "%s", g_townNames[d]);
  SetOriginalControlTextById(root, kArrivalTitle, title, 0);
  SetOriginalControlTextById(root, 3, "DOCK IN PORT", 0);
  SetOriginalControlTextById(root, 5, "LAND AT BEACH", 0);
  SetOriginalControlTextById(root, 7, "ANCHOR", 0);
  SuspendOriginalSailingUpdatesForModal();
  SelectOriginalCursor(kCursorNormal);
}

void CloseModal(OriginalUiRoot* root) {
  ResumeOriginalSailingUpdatesAfterModal();
  CloseOriginalControlRoot(root);
}

void HoldThenStop(OriginalShip* ship, uint32_t holdDepth, int32_t kind) {
  AddOriginalShipCallbackAction(ship, kReleaseOnComplete, holdDepth, RunOriginalShipAction004c5840, kind);
  AddOriginalShipCallbackAction(ship, kReleaseOnComplete, kLastDepth, RunOriginalShipAction004c4c70, kind);
}

void LandAtBeach(OriginalShip* flagship) {
  const OriginalTownRecord* town = FindOriginalTownRecord(static_cast<uint32_t>(og_alias_g_shipDestinationTownIndex));
  ForEachOriginalShipOfFleet(flagship, [town](OriginalShip* ship) {
    if (town != nullptr) {
      ship->header.x = static_cast<uint32_t>(town->beachX);
      ship->header.y = static_cast<uint32_t>(town->beachY);
    }
    ship->sailCurrent = 0;
    ship->header.flags |= kShipHoveTo;
    AddOriginalEntityCallbackAction(&ship->header, kReleaseOnComplete, 1, RunOriginalShipAction004c5840,
                                    kShipKindTravel);
  });
  SetOriginalFleetFlag400(flagship);
  g_worldMapFlags |= kWorldMapLandingPending;
}

void Anchor(OriginalShip* flagship) {
  ForEachOriginalShipOfFleet(flagship, [](OriginalShip* ship) {
    HoldThenStop(ship, OriginalShipBaseOrderDepth(ship), kShipKindPlain);
    ship->header.speed = 0;
  });
}

bool FleetToSurrenderTo(OriginalShip* flagship) {
  OriginalShip* nearest = FindOriginalNearestFlaggedShip(flagship);
  g_nearbyFlaggedShipInRange =
      nearest != nullptr && ApproximatePointDistance(ShipX(flagship), ShipY(flagship), ShipX(nearest),
                                                     ShipY(nearest)) < kSurrenderRange;
  return g_nearbyFlaggedShipInRange != 0 && (flagship->header.flags & kShipInPort) == 0;
}

void ActivateSurrender(OriginalUiRoot* root) {
  OriginalShip* flagship = OriginalPrimaryShip();
  bool offer = flagship != nullptr && FleetToSurrenderTo(flagship);
  SetControlVisualPayloadAllStates(FindOriginalRootControl(root, kPictureControl),
                                   OriginalBundleFramePayload(g_sailingSprites, kSurrenderPictureEntry,
                                                              kSurrenderPictureFrame));
  const char* text = offer ? kSurrenderAsk : kNoOneToSurrenderTo;
  OriginalControlNode* message = FindOriginalRootControl(root, kMessageControl);
  BindOriginalControlText(message, text);
  if (message != nullptr) PlaceOriginalPromptVertically(root, MeasureOriginalQuitPromptHeight(message, text));
  OriginalControlNode* yes = FindOriginalRootControl(root, kYesButton);
  if (offer) {
    ShowOriginalControl(yes);
    SetOriginalControlText(yes, "Yes", 0);
  } else {
    HideOriginalControl(yes);
  }
  SetOriginalControlTextById(root, kNoButton, offer ? "No" : "OK", 0);
  SuspendOriginalSailingUpdatesForModal();
}

void Surrender(OriginalUiRoot* root) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr) {
    PropagateOriginalFleetFlag40Transitions(flagship);
    ForEachOriginalShipOfFleet(flagship, [](OriginalShip* ship) { HoldThenStop(ship, 1, kShipKindStruck); });
  }
  if (g_sailingFlagRecords[kSignalFlagRecord].currentAnimation != kSignalSurrender)
    FlyOriginalSailingSignal(g_currentUiRoot, FindOriginalRootControl(g_currentUiRoot, kSurrenderControl),
                             kSignalSurrender);
  // Kept: the clock runs again but the screen root stays closed to the pointer.
  g_activeSimState = kSimSailing;
  CloseOriginalControlRoot(root);
}

bool NearATown(const OriginalShip* flagship) {
  for (uint32_t town = 0; town < kTownCount; ++town) {
    const OriginalTownRecord& t = g_townRecords[town];
    if (ApproximatePointDistance(ShipX(flagship), ShipY(flagship), t.worldX, t.worldY) < kNearTownRange) return true;
  }
  return false;
}

void SetAdvised(int32_t id, bool notAdvised) {
  OriginalControlNode* control = FindOriginalRootControl(g_currentUiRoot, id);
  if (notAdvised)
    SetOriginalControlFlag4(control);
  else
    ClearOriginalControlFlag4(control);
}

}  // namespace

void HandleOriginalSailingOnArrival004be700(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    ActivateArrival(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  switch (event->control->id) {
    case kDockButton:
      SetOriginalFleetFlag400(flagship);
      CloseModal(event->root);
      RequestOriginalSailingViewSwitch(kViewFrontPort);
      return;
    case kLandButton:
      LandAtBeach(flagship);
      CloseModal(event->root);
      RequestOriginalSailingViewSwitch(kViewBattle);
      return;
    case kAnchorButton:
      Anchor(flagship);
      CloseModal(event->root);
      return;
    default: return;
  }
}

void HandleOriginalSailingLeavingConfirm004be9c0(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) {
    ActivateSurrender(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  if (event->control->id == kNoButton) CloseModal(event->root);
  if (event->control->id == kYesButton) Surrender(event->root);
}

void RefreshOriginalSailingArrivalControls() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  bool hostile = CountOriginalNearbyHostileFleetShips(flagship, kHostileFleetRange) != 0;
  SetAdvised(kMapControl, hostile);
  SetAdvised(kHarbourControl, hostile || !NearATown(flagship));
}
