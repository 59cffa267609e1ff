// The main window's handler: dispatch by event code, the tooltips, the
// buttons that lead to other views, and the control range helpers.
#include "screens/sea/caribbean_map_handler.h"

#include "audio/image_vars.h"
#include "entity/image_vars.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"

namespace {

constexpr uint32_t kLeastTownMarker = 86;

struct LeavingChoice {
  int32_t control;
  int32_t destination;
  int32_t message;
};
// control, destination view, message
constexpr LeavingChoice kLeavingChoices[] = {{1004, 2, 8}, {1005, 4, 1}, {1006, 32, 9}};

void PublishTooltip(const OriginalControlEvent* event) {
  const char* text = event->control != nullptr ? OriginalMapTooltip(event->control->id) : nullptr;
  if (text != nullptr) PublishOriginalControlText(text, 0, OriginalPayloadOf(event->control), g_tooltipFontStyle);
}

// A hovered marker below 86 takes its raised frame, any other its first.
void PointerEntered(OriginalControlEvent* event) {
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    PublishTooltip(event);
    return;
  }
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(hovered, kMarkerTown | kMarkerTreasure);
  if (marker == nullptr) return;
  uint32_t frame = static_cast<uint32_t>(marker->markerIndex) < kLeastTownMarker ? 1 : 0;
  uint32_t entry = (marker->markerKind & kMarkerTown) != 0 ? kTownMarkerEntry : kTreasureMarkerEntry;
  SetOriginalMapMarkerFrame(hovered, entry, frame);
}

void ClickDone(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  for (const LeavingChoice& c : kLeavingChoices) {
    if (event->control->id != c.control) continue;
    OpenOriginalLeavingConfirmation(c.destination, c.message, 0);
    PlayOriginalMapClick(event, kClickAccepted);
  }
}

bool Arrived() { return (g_worldMapFlags & kWorldMapArrived) != 0; }

void ForEachInRange(OriginalUiRoot* root, int32_t first, int32_t last, void (*apply)(OriginalControlNode*)) {
  if (root == nullptr) return;
  for (int32_t id = first; id <= last; ++id) apply(FindOriginalRootControl(root, id));
}

}  // namespace

void PlayOriginalMapClick(const OriginalControlEvent* event, int32_t entry) {
  RequestOriginalSound(g_uiClickSounds, entry, event->pointerX, event->pointerY, 1, 0, 255, 0);
}

void HandleOriginalCaribbeanMapScreen(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventRightPressed:
      if (!Arrived()) RightPressOriginalCaribbeanMap(event);
      return;
    case kUiEventEnter:
      if (!Arrived()) PointerEntered(event);
      return;
    case kUiEventReleased:
      if (!Arrived()) ClickDone(event);
      return;
    case kUiEventCloseBox: CloseOriginalControlRoot(g_findTownRoot); return;
    case kUiEventActivated:
      if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationLogBookOpen) == 0)
        ActivateOriginalCaribbeanMapRoot(event);
      return;
    case kUiEventPressed: PressOriginalCaribbeanMapControl(event); return;
    default: return;
  }
}

void RightPressOriginalCaribbeanMap(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  if (const MapFilterGroup* group = FindOriginalMapFilterGroup(event->control->id)) {
    if (event->control->id == group->button) {
      RightPressOriginalMapFilter(group);
      PlayOriginalMapClick(event, kClickOther);
    }
    return;
  }
  if (event->control->id == kMapPictureControlId) RightPressOriginalCaribbeanMapPicture(event);
}

void OpenOriginalMapCruiseAnchorChoice() { ActivateOriginalControlRoot(g_mapOnArrival2Root, kPlaceCentred); }

void ShowOriginalCaribbeanControlRange(OriginalUiRoot* root, int32_t first, int32_t last) {
  ForEachInRange(root, first, last, ShowOriginalControl);
}

void HideOriginalCaribbeanControlRange(OriginalUiRoot* root, int32_t first, int32_t last) {
  ForEachInRange(root, first, last, HideOriginalControl);
}

void ClearOriginalMapAlertFlag4() {
  ForEachInRange(g_currentUiRoot, kMapFirstAlertControl, kMapFirstAlertControl + kMapAlertControlCount - 1,
                 ClearOriginalControlFlag4);
}
