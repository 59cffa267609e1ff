// "OnArrival" and "OnArrival2": what the fleet does at its destination and
// after a stop or the end of a cruise; the panels' shared steps.
#include "audio/audio_streams.h"
#include "entity/action_tree.h"
#include "extras/map_pins.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/front_port_strings.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/map_panels.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/software_cursor.h"
#include "shell/view.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kHoldFlags = 0x8, kHoldDepth = 1;
constexpr int32_t kKindHold = 22;
constexpr uint32_t kWaitFlags = 0x8, kTopDepth = 0xffffffff;
constexpr int32_t kKindPlain = 0;

OriginalControlNode* MapControl(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }

void SetTexts(OriginalUiRoot* root, const char* const* texts, int32_t count) {
  for (int32_t i = 0; i < count; ++i) SetOriginalControlTextById(root, i + 1, texts[i], 0);
}

void UnpressRange(OriginalUiRoot* root, int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) ClearOriginalControlFlag2(FindOriginalRootControl(root, id));
}

void SetFlagshipCurrentCallback(OriginalEntityActionCallback callback) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  if (auto* current = static_cast<OriginalEntityActionNode*>(flagship->header.actionRoot.current))
    current->callback = reinterpret_cast<void*>(callback);
}

// Mended: the title names a town only for 0-85; the -1 a sea press stores
// takes "Beach" rather than reading before the name table.
void SetArrivalTitle(OriginalUiRoot* root) {
  int32_t town = g_mapSelectedTown;
  const char* place = town >= 0 && town <= static_cast<int32_t>(kEuropeNameIndex) && g_townNames[town] != nullptr
                          ? g_townNames[town]
                          : "Beach";
  char title[128];
  OriginalSnprintf(title, sizeof title, "%s %s", "Arrived at", place);
  SetOriginalControlTextById(root, kControlIdTitle, title, 0);
}

void ActivateArrival(OriginalControlEvent* event) {
  static const char* const kTexts[] = {"LAND AT BEACH", "DOCK IN PORT", "CRUISE", "ANCHOR"};
  PrepareOriginalMapPanel();
  SetArrivalTitle(event->root);
  SetTexts(event->root, kTexts, 4);
  g_worldMapFlags |= kWorldMapArrived;
  g_arrivalChoiceControl = nullptr;
  TakeOriginalMapHandlerAway();
  UnpressRange(event->root, kArrivalLandControl, kArrivalAnchorControl);
}

void CloseArrival(OriginalControlEvent* event) {
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapCruising);
  UnpressRange(event->root, kArrivalLandControl, kArrivalCruiseControl);
  ClearOriginalMapAlertFlag4();
  CloseOriginalControlRoot(event->root);
  GiveOriginalMapHandlerBack();
}

// Every ship of the fleet onto the destination town's beach point, held.
void LandAtBeach(OriginalControlEvent* event) {
  SetOriginalControlFlag2(event->control);
  PlayOriginalMapClick(event, kClickOther);
  g_worldMapFlags |= kWorldMapLandingPending;
  OriginalShip* flagship = OriginalPrimaryShip();
  // Mended: a destination outside the town records (a beach site, none)
  // moves nobody rather than reading beside the table.
  const OriginalTownRecord* town =
      FindOriginalTownRecord(static_cast<uint32_t>(static_cast<uint16_t>(og_alias_g_shipDestinationTownIndex)));
  if (flagship != nullptr) {
    ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* ship) {
      if (town != nullptr) ship->header.x = town->beachX, ship->header.y = town->beachY;
      ship->sailCurrent = 0;
      ship->header.flags |= kShipHoveTo;
      AddOriginalShipCallbackAction(ship, kHoldFlags, kHoldDepth, RunOriginalShipAction004c5840, kKindHold);
    });
  }
  CloseOriginalControlRoot(event->root);
  GiveOriginalMapHandlerBack();
  RequestOriginalViewById(kViewBattle);
  g_worldMapFlags &= ~kWorldMapVoyage;
  g_sailAmbientPlayed = 0;
  if (flagship != nullptr) SetOriginalFleetFlag400(flagship);
}

void DockInPort(OriginalControlEvent* event) {
  SetOriginalControlFlag2(event->control);
  PlayOriginalMapClick(event, kClickOther);
  GiveOriginalMapHandlerBack();
  g_worldMapFlags &= ~kWorldMapLandingPending;
  RequestOriginalViewById(kViewFrontPort);
}

// CRUISE and ANCHOR of "OnArrival": the panel stays open (a press on the
// map closes it).
void CruiseOrAnchor(OriginalControlEvent* event, bool cruise) {
  ClearOriginalControlFlag2(g_arrivalChoiceControl);
  g_arrivalChoiceControl = event->control;
  SetOriginalControlFlag2(event->control);
  PlayOriginalMapClick(event, kClickOther);
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapCruising);
  g_worldMapFlags |= cruise ? kWorldMapCruising : kWorldMapAnchored;
  g_mapAlertMode = cruise ? kMapAlertCruise : kMapAlertNone;
  g_activeSimState = kSimWorld;
  RestartOriginalMapFleet();
  SetFlagshipCurrentCallback(RunOriginalShipAction004c1b50);
  DisableOriginalMapAlerts();
  if (cruise) RequestOriginalQueuedMovie(kCruiseMovie, 0, 0, nullptr, 0);
  GiveOriginalMapHandlerBack();
}

void ActivateChoice(OriginalControlEvent* event) {
  const char* const texts[] = {"CRUISE", "ANCHOR", OriginalMapPortText(kPortTextContinueVoyage)};
  TakeOriginalMapHandlerAway();
  PrepareOriginalMapPanel();
  SetTexts(event->root, texts, 3);
  OriginalControlNode* resume = FindOriginalRootControl(event->root, kChoiceContinueControl);
  if ((g_worldMapFlags & kWorldMapCruiseEnded) != 0)
    SetOriginalControlFlag4(resume);
  else
    ClearOriginalControlFlag4(resume);
}

// The wait: a new top action unless the fleet already cruises or lies at
// anchor, whose current action then waits.
void Wait() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if ((g_worldMapFlags & (kWorldMapAnchored | kWorldMapStopCruising)) == 0) {
    if (flagship != nullptr)
      AddOriginalShipCallbackAction(flagship, kWaitFlags, kTopDepth, RunOriginalShipAction004c1b50, kKindPlain);
  } else {
    SetFlagshipCurrentCallback(RunOriginalShipAction004c1b50);
  }
}

void ChooseCruiseOrAnchor(OriginalControlEvent* event, bool cruise) {
  PlayOriginalMapClick(event, kClickOther);
  CloseOriginalControlRoot(event->root);
  g_mapAlertMode = cruise ? kMapAlertCruise : kMapAlertNone;
  g_activeSimState = kSimWorld;
  Wait();
  if (cruise)
    g_worldMapFlags = (g_worldMapFlags & ~kWorldMapAnchored) | kWorldMapStopCruising;
  else
    g_worldMapFlags = (g_worldMapFlags & ~kWorldMapStopCruising) | kWorldMapAnchored;
  RestartOriginalMapFleet();
  DisableOriginalMapAlerts();
  if (cruise) RequestOriginalQueuedMovie(kCruiseMovie, 0, 0, nullptr, 0);
  GiveOriginalMapHandlerBack();
}

void ContinueVoyage(OriginalControlEvent* event) {
  if ((g_worldMapFlags & kWorldMapCruiseEnded) != 0) return;
  PlayOriginalMapClick(event, kClickOther);
  CloseOriginalControlRoot(event->root);
  g_mapAlertMode = kMapAlertNone;
  g_activeSimState = kSimWorld;
  RestartOriginalMapFleet();
  ClearOriginalMapAlertFlag4();
  ClearOriginalControlFlag2(MapControl(kMapStopControl));
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr && (g_worldMapFlags & (kWorldMapAnchored | kWorldMapStopCruising)) != 0)
    PruneOriginalEntityActionsAtDepth(&flagship->header.actionRoot, flagship->header.actionRoot.depth);
  g_sailAmbientPlayed = 0;
  g_worldMapFlags = (g_worldMapFlags & ~(kWorldMapAnchored | kWorldMapStopCruising)) | kWorldMapVoyage;
  g_mapAlertMode = kMapAlertDefault;
  SetOriginalControlFlag2(MapControl(kMapFirstAlertControl));
  GiveOriginalMapHandlerBack();
}

}  // namespace

const char* OriginalMapPortText(int index) {
  const char* text = index >= 0 && index < kFrontPortStringCount ? g_frontPortStringTable[index] : nullptr;
  return text != nullptr ? text : "";
}

void TakeOriginalMapHandlerAway() {
  if (g_currentUiRoot != nullptr) g_currentUiRoot->handler = nullptr;
}

void GiveOriginalMapHandlerBack() {
  if (g_currentUiRoot != nullptr) g_currentUiRoot->handler = MapPinsHandleOriginalCaribbeanMapScreen;
}

void PrepareOriginalMapPanel() {
  SelectOriginalCursor(kCursorNormal);
  StopOriginalFourAudioChannels();
}

void RestartOriginalMapFleet() {
  SetOriginalActiveShipsNewFlag(1);
  ClearOriginalControlFlag2(g_selectedAlertControl);
  if (OriginalShip* flagship = OriginalPrimaryShip()) ClearOriginalFleetFlag400(flagship);
}

void DisableOriginalMapAlerts() {
  for (int32_t i = 0; i < kMapAlertControlCount; ++i) {
    OriginalControlNode* alert = MapControl(kMapFirstAlertControl + i);
    SetOriginalControlFlag4(alert);
    ClearOriginalControlFlag2(alert);
  }
}

void HandleOriginalMapOnArrival00482560(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventActivated: ActivateArrival(event); return;
    case kUiEventCloseBox: CloseArrival(event); return;
    case kUiEventPressed: break;
    default: return;
  }
  if (event->control == nullptr) return;
  switch (event->control->id) {
    case kArrivalLandControl: LandAtBeach(event); return;
    case kArrivalDockControl: DockInPort(event); return;
    case kArrivalCruiseControl: CruiseOrAnchor(event, true); return;
    case kArrivalAnchorControl: CruiseOrAnchor(event, false); return;
    default: return;
  }
}

void DismissOriginalMapCruiseAnchorChoice() {
  if (g_activeViewId != kViewCaribbeanMap || (g_worldMapFlags & kWorldMapCruiseEnded) != 0) return;
  CloseOriginalControlRoot(g_mapOnArrival2Root);
  GiveOriginalMapHandlerBack();
  ClearOriginalControlFlag2(MapControl(kMapStopControl));
  g_activeSimState = kSimWorld;
}

void HandleOriginalMapOnArrival2_00482b50(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventActivated: ActivateChoice(event); return;
    case kUiEventCloseBox: DismissOriginalMapCruiseAnchorChoice(); return;
    case kUiEventPressed: break;
    default: return;
  }
  if (event->control == nullptr) return;
  switch (event->control->id) {
    case kChoiceCruiseControl: ChooseCruiseOrAnchor(event, true); return;
    case kChoiceAnchorControl: ChooseCruiseOrAnchor(event, false); return;
    case kChoiceContinueControl: ContinueVoyage(event); return;
    default: return;
  }
}
