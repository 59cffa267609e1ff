// The BattleScreen root's handler: activation, tooltips, the buttons, the
// overview map and the ticker; the viewport's events are in
// battle_handler_viewport.cpp.
#include "screens/battle/battle_handler.h"

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "hires/shadow_battle.h"
#include "runtime/log.h"
#include "screens/battle/battle_overview.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "terrain/view_caches.h"
#include "town/image_vars.h"
#include "world/fleet_walk.h"

// control, tooltip
const BattleTooltip g_shipOrderTooltips[kBattleTooltipCount] = {{10, "Zoom In"},
                                                                {11, "Zoom Out"},
                                                                {12, "Go To Map View"},
                                                                {13, "Go To Crows Nest View"},
                                                                {14, "Go To Harbor Screen"},
                                                                {20, "Show More Information"},
                                                                {21, "Select All Ships"},
                                                                {22, "Select All Troops"},
                                                                {23, "Center View and Follow"}};

namespace {

constexpr int32_t kZoomIn = 10, kZoomOut = 11;
constexpr int32_t kShipsButton = 21, kTroopsButton = 22, kFollowButton = 23, kLogBookButton = 24;
constexpr int32_t kMovieControl = 30, kFillControl = 31;
constexpr int32_t kFirstPanelCommand = 5001;
constexpr uint32_t kNeedleFlags = 0x80000;
constexpr int32_t kClickSound = 3;
constexpr uint32_t kAddKey = 0x6b, kSubtractKey = 0x6d;
constexpr uint8_t kEdgeDragReleased = 0x40, kButtonDragging = 0x10;
constexpr int32_t kViewCentreX = 4768, kViewCentreY = 9184;
constexpr uint32_t kUnitAboardShip = 0x2;
constexpr uint8_t kFirstPartyType = 13, kLastPartyType = 18;

struct Caption {
  int32_t id;
  const char* text;
};
// control id, caption
constexpr Caption kCaptions[] = {{kBattleDetailsButton, "DETAILS"},
                                 {kShipsButton, "SHIPS"},
                                 {kTroopsButton, "TROOPS"},
                                 {kFollowButton, "FOLLOW"},
                                 {500, "FAME"},
                                 {501, "INFAMY"},
                                 {502, "HOARD"}};

struct LeaveButton {
  int32_t id;
  uint32_t destination;
  int32_t message;
};
// button, view it leads to, confirmation message
constexpr LeaveButton kLeaveButtons[] = {{kBattleMapButton, kViewCaribbeanMap, 11},
                                         {kBattleSailingButton, kViewSailing, 8},
                                         {kBattlePortButton, kViewFrontPort, 9}};

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
bool Following() { return (Flags() & kPresentationSingleSelection) != 0; }
int32_t IdOf(const OriginalControlEvent* event) { return event->control != nullptr ? event->control->id : 0; }
bool OnViewport(const OriginalControlEvent* event) { return IdOf(event) == kBattleViewportControl; }

void Click(const OriginalControlEvent* event) {
  RequestOriginalSound(g_uiClickSounds, kClickSound, event->pointerX, event->pointerY, 1, 0, 255, 0);
}

void ShowPressed(OriginalUiRoot* root, int32_t id, bool pressed) {
  OriginalControlNode* control = FindOriginalRootControl(root, id);
  if (control == nullptr) return;
  if (pressed)
    SetOriginalControlFlag2(control);
  else
    ClearOriginalControlFlag2(control);
}

void SetFollowing(OriginalUiRoot* root, bool on) {
  if (on)
    __atomic_or_fetch(&g_presentationFlags, kPresentationSingleSelection, __ATOMIC_ACQ_REL);
  else
    __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
  ShowPressed(root, kFollowButton, on);
}

void SetPayload(OriginalUiRoot* root, int32_t id, void* callback) {
  if (OriginalControlNode* control = FindOriginalRootControl(root, id))
    SetControlVisualPayloadAllStates(control, OriginalPayloadOf(callback));
}

void Activate(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  for (const Caption& c : kCaptions) SetOriginalControlTextById(root, c.id, c.text, 0);
  MoviesBindOriginalQueuedMovieControl(FindOriginalRootControl(root, kMovieControl));
  SetPayload(root, kFillControl, reinterpret_cast<void*>(&DrawOriginalBattleControl31Fill));
  SetPayload(root, kBattleOverviewControl, reinterpret_cast<void*>(&RenderBattleOverviewMap));
  SetPayload(root, kBattleTickerControl, reinterpret_cast<void*>(&DrawOriginalBattleMessageTicker));
  SetPayload(root, kBattleViewportControl, reinterpret_cast<void*>(&RenderBattleViewportOverlay));
  if (OriginalControlNode* needle = AppendOriginalChildNode(FindOriginalRootClient(root))) {
    SetControlVisualKindAllStates(needle, kVisualSpriteFrame);
    needle->flags |= kNeedleFlags;
    needle->id = kBattleNeedleControl;
  }
  ShowPressed(root, kFollowButton, Following());
}

// The diagnostic line of a viewport release or leave around a drag.
void LogDragRelease(const OriginalControlEvent* event) {
  if (!OnViewport(event) || (event->code != kUiEventReleased && event->code != kUiEventLeave)) return;
  if ((g_pointerEdges & kEdgeDragReleased) == 0 && (g_pointerButtons & kButtonDragging) == 0) return;
  if (g_battleViewportReleaseLogCount >= kBattleReleaseLogLimit) return;
  ++g_battleViewportReleaseLogCount;
  ReferenceLog(
      "battle-select release #%u event=%08x edges=%02x buttons=%02x origin=(%d,%d) pointer=(%d,%d) view=%u "
      "active=%u before=%p",
      g_battleViewportReleaseLogCount, event->code, g_pointerEdges, g_pointerButtons, g_leftDragOriginX,
      g_leftDragOriginY, g_pointerPositionX, g_pointerPositionY, g_activeViewId, og_alias_g_activeEntityCount,
      static_cast<void*>(FirstSelectedEntity()));
}

void Entered(OriginalControlEvent* event) {
  int32_t id = IdOf(event);
  if (id == kBattleViewportControl) {
    event->root->flags |= kUiEventPointerPoll;
    return;
  }
  for (const BattleTooltip& t : g_shipOrderTooltips)
    if (t.id == id) PublishOriginalControlText(t.text, 0, 0, g_tooltipFontStyle);
}

void Left(OriginalControlEvent* event) {
  if (!OnViewport(event)) return;
  if ((g_pointerEdges & kEdgeDragReleased) != 0) SelectOriginalBattleDragRectangle();
  event->root->flags &= ~kUiEventPointerPoll;
  SelectOriginalCursor(kCursorNormal);
  CloseOriginalControlRoot(g_shipInfoPanelRoot);
}

void ToggleFollow(OriginalControlEvent* event) {
  bool on = !Following();
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered != nullptr && (hovered->entityClass == kShipClass || hovered->entityClass == kUnitClass)) {
    g_selectedEntity = hovered;
    on = true;
  } else {
    OriginalEntity* first = FirstSelectedEntity();
    OriginalShip* flagship = OriginalPrimaryShip();
    g_selectedEntity = first != nullptr ? first : flagship != nullptr ? &flagship->header : nullptr;
  }
  SetFollowing(event->root, on);
}

void ToggleDetails(OriginalControlEvent* event) {
  uint32_t flags = __atomic_xor_fetch(&g_presentationFlags, kPresentationBattlePanelMode, __ATOMIC_ACQ_REL);
  __atomic_or_fetch(&g_presentationFlags, kPresentationBattleRosterChanged, __ATOMIC_ACQ_REL);
  ShowPressed(event->root, kBattleDetailsButton, (flags & kPresentationBattlePanelMode) != 0);
}

// The clicked point of the map becomes the view centre.
void PressOverview(OriginalControlEvent* event) {
  SetFollowing(event->root, false);
  RECT r{};
  ResolveOriginalControlRectangle(event->control, &r);
  g_cameraTargetX = (event->pointerX - r.left) * g_overviewScale - kViewCentreX + g_overviewOriginX;
  g_cameraTargetY = (event->pointerY - r.top) * g_overviewScale - kViewCentreY + g_overviewOriginY;
}

void PressTicker(OriginalControlEvent* event) {
  OriginalBattleMessageRecord* message = QueryOriginalBattleMessageByHorizontalPosition(event->pointerX);
  if (message == nullptr) return;
  Click(event);
  SetFollowing(event->root, false);
  if (message->entity == nullptr) return;
  CenterOriginalCameraOnEntity(static_cast<OriginalEntity*>(message->entity));
  UpdateWorldViewCaches(0);
}

void Pressed(OriginalControlEvent* event) {
  switch (IdOf(event)) {
    case kZoomIn:
      Click(event);
      HandleOriginalGameShortcut(kAddKey);
      return;
    case kZoomOut:
      Click(event);
      HandleOriginalGameShortcut(kSubtractKey);
      return;
    case kBattleDetailsButton:
      Click(event);
      ToggleDetails(event);
      return;
    case kFollowButton:
      Click(event);
      ToggleFollow(event);
      return;
    case kLogBookButton:
      Click(event);
      OpenOverlayPanel(0, 0);
      return;
    case kBattleOverviewControl: PressOverview(event); return;
    case kBattleTickerControl: PressTicker(event); return;
    case kBattleViewportControl: PressOriginalBattleViewport(event); return;
    default: return;
  }
}

void Leave(const LeaveButton& button) {
  if (g_battleCrewEventActive != 0) {
    SumOriginalBattleMoraleEventTotals();
    if (g_civilianCount != 0 || g_capturedFightingMen != 0) {
      ActivateOriginalControlRoot(g_pressMenRoot, kPlaceCentred);
      return;
    }
  }
  OpenOriginalLeavingConfirmation(static_cast<int32_t>(button.destination), button.message, 0);
}

void SelectFleet() {
  ClearOriginalEntitySelection();
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  uint32_t count = OriginalFleetMemberCount(OriginalFleetLeaderOf(flagship)) & 0xff;
  OriginalShip* ship = flagship;
  for (uint32_t n = 0; n < count && ship != nullptr; ++n) {
    SelectOriginalEntity(&ship->header);
    ship = static_cast<OriginalShip*>(ship->fleetNext);
  }
  if (Following())
    g_selectedEntity = &flagship->header;
  else
    CenterOriginalCameraOnEntity(&flagship->header);
}

void SelectTroops() {
  ClearOriginalEntitySelection();
  if (OriginalPrimaryShip() == nullptr) return;
  auto* unit = static_cast<OriginalUnit*>(og_alias_g_unitListHead);
  for (uint32_t guard = 0; unit != nullptr && guard < 65536; ++guard) {
    auto* next = static_cast<OriginalUnit*>(unit->header.classNext);
    const OriginalEntity& h = unit->header;
    if ((h.flags & (kEntityInactive | kUnitAboardShip)) == 0 && h.allegiance == kAllegiancePlayer &&
        unit->unitType >= kFirstPartyType && unit->unitType <= kLastPartyType)
      SelectOriginalEntity(&unit->header);
    unit = next;
  }
}

void Released(OriginalControlEvent* event) {
  int32_t id = IdOf(event);
  for (const LeaveButton& b : kLeaveButtons)
    if (id == b.id) return Leave(b);
  if (id == kShipsButton) {
    Click(event);
    SelectFleet();
  } else if (id == kTroopsButton) {
    Click(event);
    SelectTroops();
  } else if (id == kBattleViewportControl) {
    ReleaseOriginalBattleViewport(event);
  }
}

}  // namespace

void HandleBattleScreenEvent(OriginalControlEvent* event) {
  if (event == nullptr || event->root == nullptr) return;
  LogDragRelease(event);
  // Ids 5001 and above are the object panels' commands, answered by their
  // own handler.
  if (IdOf(event) >= kFirstPanelCommand) return;
  switch (event->code) {
    case kUiEventActivated:
      if ((Flags() & kPresentationLogBookOpen) == 0) Activate(event);
      return;
    case kUiEventEnter: Entered(event); return;
    case kUiEventLeave: Left(event); return;
    case kUiEventPointerPoll:
      if (OnViewport(event)) PollOriginalBattleViewportPointer(event);
      return;
    case kUiEventPressed: Pressed(event); return;
    case kUiEventRightPressed:
      if (OnViewport(event)) RightPressOriginalBattleViewport(event);
      return;
    case kUiEventReleased: Released(event); return;
    default: return;
  }
}
