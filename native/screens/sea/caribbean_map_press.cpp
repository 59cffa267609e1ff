// Presses on the main window's controls: alerts, filters, fly flags, the
// find-town, legend, weather, treasure and log-book buttons, and zoom.
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAttackedAlert = kMapFirstAlertControl + 5;
constexpr uint8_t kNoFlag = 7;
constexpr const char* kAcknowledgements[6] = {"gfx/ad/cnk/cnack.smk",  "gfx/ad/cnk/cnack1.smk",
                                              "gfx/ad/cnk/cnack2.smk", "gfx/ad/cnk/cnack3.smk",
                                              "gfx/ad/cnk/cnack4.smk", "gfx/ad/cnk/cnack3.smk"};

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }

bool Pressed(const OriginalControlNode* c) { return c != nullptr && (c->flags & kControlPressed) != 0; }

void UnpressAlerts() {
  for (int32_t id = kMapFirstAlertControl; id < kAttackedAlert; ++id) ClearOriginalControlFlag2(Control(id));
}

// Radio buttons, but the chosen one pressed again clears the mode and
// lights "attacked".
void PressAlert(OriginalControlNode* button) {
  int32_t index = button->id - kMapFirstAlertControl;
  g_mapAlertButtonIndex = static_cast<uint8_t>(index);
  g_mapAlertMode = OriginalMapAlertModeOf(index);
  RequestOriginalQueuedMovie(kAcknowledgements[OriginalRand() % 6], 0, 1, nullptr, 0);
  OriginalControlNode* remembered = g_selectedAlertControl;
  if (remembered == nullptr) {
    SetOriginalControlFlag2(button);
  } else if (remembered != button || !Pressed(button)) {
    UnpressAlerts();
    ClearOriginalControlFlag2(remembered);
    SetOriginalControlFlag2(button);
  } else {
    ClearOriginalControlFlag2(button);
    g_mapAlertMode = kMapAlertNone;
    SetOriginalControlFlag2(Control(kAttackedAlert));
  }
  g_selectedAlertControl = button;
}

void PressFlag(OriginalControlNode* button) {
  for (int32_t id = kMapFirstFlagControl; id < kMapFirstFlagControl + 5; ++id)
    if (id != button->id) ClearOriginalControlFlag2(Control(id));
  if (Pressed(button))
    ClearOriginalControlFlag2(button);
  else
    SetOriginalControlFlag2(button);
  og_alias_g_currentNationality = Pressed(button) ? static_cast<uint8_t>(button->id - kMapFirstFlagControl) : kNoFlag;
}

void Toggle(OriginalControlNode* button, uint32_t flag) {
  g_worldMapFlags ^= flag;
  if (button == nullptr) return;
  if (Pressed(button))
    ClearOriginalControlFlag2(button);
  else
    SetOriginalControlFlag2(button);
}

void ZoomIn() {
  if ((g_worldMapFlags & kWorldMapZoomed) != 0) return;
  g_worldMapFlags |= kWorldMapZoomed;
  __atomic_or_fetch(&g_presentationFlags, kPresentationMapZoomed, __ATOMIC_ACQ_REL);
  RECT v = OriginalViewportRectangle();
  OriginalShip* flagship = OriginalPrimaryShip();
  int32_t fx = flagship != nullptr ? EntityX(&flagship->header) : 0;
  int32_t fy = flagship != nullptr ? EntityY(&flagship->header) : 0;
  g_cameraOriginX = fx - (v.right / 2) * kZoomedMapScaleX;
  g_cameraOriginY = fy - (v.bottom / 2) * kZoomedMapScaleY;
  g_mapPanOffsetX = g_cameraOriginX / kZoomedMapScaleX - v.left;
  g_mapPanOffsetY = g_cameraOriginY / kZoomedMapScaleY - v.top;
}

void ZoomOut() {
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) return;
  g_worldMapFlags &= ~kWorldMapZoomed;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationMapZoomed, __ATOMIC_ACQ_REL);
  g_cameraOriginX = g_cameraOriginY = 0;
}

// The presses that end with the accepted click; false for the others.
bool PressWithClick(OriginalControlEvent* event, OriginalControlNode* c) {
  int32_t id = c->id;
  if (id >= kMapFirstAlertControl && id < kMapFirstAlertControl + kMapAlertControlCount)
    PressAlert(c);
  else if (const MapFilterGroup* group = FindOriginalMapFilterGroup(id))
    PressOriginalMapFilter(group, id);
  else if (id >= kMapFirstFlagControl && id < kMapFirstFlagControl + 5)
    PressFlag(c);
  else if (id == kMapZoomInControl)
    ZoomIn();
  else if (id == kMapZoomOutControl)
    ZoomOut();
  else
    return false;
  PlayOriginalMapClick(event, kClickAccepted);
  return true;
}

}  // namespace

void PressOriginalCaribbeanMapControl(OriginalControlEvent* event) {
  OriginalControlNode* c = event->control;
  if (c == nullptr || PressWithClick(event, c)) return;
  switch (c->id) {
    case kMapFindTownControl:
      g_mapFilterMask = 0;
      ActivateOriginalControlRoot(g_findTownRoot, kPlaceCentred);
      ClearOriginalControlFlag2(c);
      return;
    case kMapLegendControl: Toggle(c, kWorldMapShowLegend); return;
    case kMapWeatherControl: Toggle(c, kWorldMapShowWind); return;
    case kMapTreasureControl: Toggle(c, kWorldMapShowTreasure); return;
    case kMapLogBookControl:
      PlayOriginalMapClick(event, kClickAccepted);
      OpenOverlayPanel(0, 0);
      return;
    case kMapStartVoyageControl: StartOriginalCaribbeanVoyage(); return;
    case kMapStopControl:
      ClearOriginalMapAlertFlag4();
      if ((g_worldMapFlags & kWorldMapVoyage) == 0) return;
      g_sailAmbientPlayed = 0;
      g_activeSimState = kSimStopped;
      OpenOriginalMapCruiseAnchorChoice();
      SetOriginalControlFlag2(c);
      ClearOriginalControlFlag2(Control(kMapStartVoyageControl));
      return;
    case kMapPictureControlId: PressOriginalCaribbeanMapPicture(event); return;
    default: return;
  }
}
