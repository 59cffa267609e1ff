// Travel orders from a left press on the map picture: the sea, the
// flagship, its marker, a buried treasure or a town.
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/random.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kTownDiscovered = 0x1;
constexpr uint32_t kLastOrderTown = 80;
constexpr const char* kSailsSounds[3] = {"Audio/Ambient/Sails1.wav", "Audio/Ambient/Sails2.wav",
                                         "Audio/Ambient/Sails3.wav"};

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
bool Has(uint32_t flag) { return (g_worldMapFlags & flag) != 0; }
void ClearLandingSitePort() {
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationLandingSitePort, __ATOMIC_ACQ_REL);
}

void ResetAlertToDefault() {
  g_mapAlertMode = kMapAlertDefault;
  SetOriginalControlFlag2(Control(kMapFirstAlertControl));
}

void SeaPress(const OriginalControlEvent* event, OriginalShip* flagship) {
  if (!Has(kWorldMapFlagshipSelected)) return;
  int32_t x = 0, y = 0;
  ScreenToWorld(event->pointerX, event->pointerY, &x, &y);
  if (QueryOriginalMapCellBitAtWorld(x, y) == 0) return;
  ClearOriginalMapAlertFlag4();
  if (g_mapAlertMode == kMapAlertCruise || Has(kWorldMapAnchored)) ResetAlertToDefault();
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapStopCruising | kWorldMapCruiseEnded);
  g_worldMapFlags |= kWorldMapVoyage | kWorldMapCruising;
  ScheduleOriginalShipWorldRoute(flagship, x, y);
  g_mapSelectedTown = -1;
  g_mapSelectedIndex = -1;
  ClearLandingSitePort();
  ClearOriginalMapAlertFlag4();
}

// Selecting the flagship enables the travel orders.
void FlagshipPress(OriginalShip* flagship) {
  AnimationInstance* icon = &flagship->header.animation;
  if (Has(kWorldMapFlagshipSelected)) {
    RequestOriginalAmbientStream(nullptr, kSailsSounds[OriginalRand() % 3], nullptr, 0, 1);
    SelectAnimationStepByIndex(icon, g_mapAnimationBundle, flagship->shipType, 0);
    g_worldMapFlags &= ~kWorldMapFlagshipSelected;
  } else {
    SelectAnimationStepByIndex(icon, g_mapAnimationBundle, flagship->shipType, 1);
    g_worldMapFlags |= kWorldMapFlagshipSelected;
  }
}

void TownSiteTreasure(int32_t site, OriginalShip* flagship) {
  RequestOriginalSound(g_caribbeanMapSoundTable, 0, 0, 0, 1, 0, 255, 0);
  if (g_mapAlertMode == kMapAlertCruise) g_mapAlertMode = kMapAlertNone;
  g_mapSelectedTown = static_cast<int16_t>(site);
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapCruiseEnded);
  og_alias_g_shipDestinationTownIndex = static_cast<int16_t>(site);
  ScheduleOriginalShipTownRoute(flagship, static_cast<uint32_t>(site));
  ClearLandingSitePort();
  auto town = static_cast<uint32_t>(site);
  if (site != 0 && (g_townRecords[town].townFlags & kTownDiscovered) != 0 && QueryOriginalTownStatusTier(town) == 0)
    RequestOriginalQueuedMovie("gfx/ad/fm/fmrest1.smk", 0, 1, nullptr, 0);
  WorldToScreen(EntityX(&flagship->header), EntityY(&flagship->header), &g_mapPanOffsetX, &g_mapPanOffsetY);
  ClearOriginalMapAlertFlag4();
}

void BeachSiteTreasure(int32_t site, OriginalSceneryEntity* marker, OriginalShip* flagship) {
  RequestOriginalSound(g_caribbeanMapSoundTable, 0, 0, 0, 1, 0, 255, 0);
  g_worldMapFlags = (g_worldMapFlags & ~kWorldMapCruiseEnded) | kWorldMapCruising | kWorldMapBeachTarget;
  __atomic_or_fetch(&g_presentationFlags, kPresentationLandingSitePort, __ATOMIC_ACQ_REL);
  og_alias_g_shipDestinationTownIndex = static_cast<int16_t>(site);
  IssueOriginalShipTravelOrder(flagship, EntityX(&marker->header), EntityY(&marker->header));
  og_alias_g_pendingTownIndex = static_cast<int16_t>(site);
  g_worldMapFlags &= ~kWorldMapAnchored;
  ClearOriginalMapAlertFlag4();
  if (g_mapAlertMode == kMapAlertCruise) ResetAlertToDefault();
}

void TownPress(OriginalSceneryEntity* marker, OriginalShip* flagship) {
  int32_t index = marker->markerIndex;
  if (index == og_alias_g_currentTownIndex && (flagship->header.flags & kShipInPort) != 0) return;
  g_mapSelectedIndex = -1;
  if (index > static_cast<int32_t>(kLastOrderTown)) return;
  g_mapSelectedTown = static_cast<int16_t>(index);
  if (!Has(kWorldMapFlagshipSelected)) {
    ActivateOriginalControlRoot(g_townInfoRoot, kPlaceOnPointer);
    return;
  }
  if (g_mapAlertMode == kMapAlertCruise || Has(kWorldMapAnchored | kWorldMapStopCruising)) {
    g_mapAlertMode = kMapAlertDefault;
    for (int32_t i = 0; i < kMapAlertControlCount; ++i) {
      ClearOriginalControlFlag2(Control(kMapFirstAlertControl + i));
      ClearOriginalControlFlag4(Control(kMapFirstAlertControl + i));
    }
    SetOriginalControlFlag2(Control(kMapFirstAlertControl));
  }
  g_worldMapFlags &= ~(kWorldMapAnchored | kWorldMapCruising | kWorldMapStopCruising | kWorldMapCruiseEnded);
  og_alias_g_shipDestinationTownIndex = static_cast<int16_t>(index);
  ScheduleOriginalShipTownRoute(flagship, static_cast<uint32_t>(index));
  ClearLandingSitePort();
}

void MarkerPress(OriginalSceneryEntity* marker, OriginalShip* flagship) {
  if ((marker->markerKind & kMarkerFlagship) != 0) {
    if (!Has(kWorldMapCruising | kWorldMapAnchored)) return;
    g_activeSimState = kSimStopped;
    OpenOriginalMapCruiseAnchorChoice();
  } else if ((marker->markerKind & kMarkerTreasure) != 0) {
    int32_t site = marker->markerIndex - kTreasureMarkerBase;
    if (site < kTreasureMarkerBase)
      TownSiteTreasure(site, flagship);
    else
      BeachSiteTreasure(site, marker, flagship);
  } else if ((marker->markerKind & kMarkerTown) != 0) {
    TownPress(marker, flagship);
  }
}

}  // namespace

void PressOriginalCaribbeanMapPicture(OriginalControlEvent* event) {
  CloseOriginalControlRoot(g_mapOnArrivalRoot);
  CloseOriginalControlRoot(g_mapOnArrival2Root);
  ClearOriginalControlFlag2(Control(kMapStopControl));
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    SeaPress(event, flagship);
  } else if (hovered->entityClass == kShipClass) {
    if (hovered == &flagship->header) FlagshipPress(flagship);
  } else if (OriginalSceneryEntity* marker = OriginalMapMarkerOf(hovered, 0)) {
    MarkerPress(marker, flagship);
  }
}
