// The main window's set-up whenever it is activated, and the tooltips.
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kBarCount = 5;
constexpr int32_t kSupplyDays = 90;
constexpr uint32_t kActivationCleared =
    kWorldMapListFlags | kWorldMapShowTreasure | kWorldMapShowWind | kWorldMapArrived | kWorldMapStopCruising;
// The ration bytes of g_fleetFoodRationRate behind food, rum, fruit and
// livestock, the order of the bars.
constexpr int kRationByte[4] = {0, 3, 1, 2};
// Alert modes of the buttons 3000-3005.
constexpr uint16_t kAlertModes[kMapAlertControlCount] = {2, 4, 8, 0x10, 0x20, 0x40};

uint32_t PersonsAboard(const OriginalShip* s) {
  return s->sailorCount + s->gunnerCount + s->marineCount + s->officerCount + s->prisonerCount + s->passengerCount;
}

void PressAlertOfMode() {
  OriginalUiRoot* root = g_currentUiRoot;
  for (int32_t i = 0; i < kMapAlertControlCount; ++i) {
    if (g_mapAlertMode != kAlertModes[i]) continue;
    g_selectedAlertControl = FindOriginalRootControl(root, kMapFirstAlertControl + i);
    SetOriginalControlFlag2(g_selectedAlertControl);
    return;
  }
  for (int32_t i = 0; i < kMapAlertControlCount - 1; ++i)
    ClearOriginalControlFlag2(FindOriginalRootControl(root, kMapFirstAlertControl + i));
  g_selectedAlertControl = FindOriginalRootControl(root, kMapFirstAlertControl);
  SetOriginalControlFlag2(g_selectedAlertControl);
  g_mapAlertMode = kMapAlertDefault;
}

void ResetWindowState(OriginalControlEvent* event) {
  if (OriginalControlNode* viewport = FindOriginalRootControl(event->root, kMapViewportControl))
    g_viewportNode = viewport;
  g_mapDragStartX = g_mapDragStartY = g_mapPanOffsetX = g_mapPanOffsetY = 0;
  // A loaded campaign goes on with the saved visit: its movies already shown stay shown.
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationRestoring) == 0) g_mapCutsceneShownFlags = 0;
  g_caribbeanMapRoot = event->root;
  g_mapSelectedIndex = -1;
  g_worldMapFlags = (g_worldMapFlags & ~kActivationCleared) | kWorldMapFlagshipSelected | kWorldMapShowLegend;
  SetOriginalControlFlag2(FindOriginalRootControl(event->root, kMapLegendControl));
  for (float& need : g_fleetSupplyNeeds) need = 0;
  g_dockSupplyExtraTotal = 0;
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) g_cameraOriginX = g_cameraOriginY = 0;
}

}  // namespace

// Kept: the sum over the fleet is formed once per ship of the fleet, so
// each need grows with the square of the fleet's size.
void ComputeOriginalMapSupplyNeeds() {
  OriginalShip* flagship = OriginalPrimaryShip();
  uint32_t persons = 0, members = 0;
  if (flagship != nullptr) {
    ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* s) { persons += PersonsAboard(s), ++members; });
  }
  for (int bar = 0; bar < 4; ++bar)
    g_fleetSupplyNeeds[bar] = static_cast<float>(members) * g_fleetFoodRationRate[kRationByte[bar]] *
                              static_cast<float>(persons) * kSupplyDays;
  g_fleetBarMaxTotal = static_cast<uint16_t>(persons);
}

void ActivateOriginalCaribbeanMapRoot(OriginalControlEvent* event) {
  ResetWindowState(event);
  ComputeOriginalMapSupplyNeeds();
  PressOriginalSetMapFilters();
  for (int32_t i = 0; i < kBarCount; ++i)
    if (OriginalControlNode* bar = FindOriginalRootControl(event->root, kMapFirstBarControl + i))
      SetControlVisualPayloadAllStates(bar, OriginalPayloadOf(reinterpret_cast<void*>(&DrawOriginalCaribbeanFleetBar)));
  PressAlertOfMode();
  g_mapAlertHintCounter = 3;
  MoviesBindOriginalQueuedMovieControl(FindOriginalRootControl(event->root, kMapAdviserControl));
  HideOriginalMapFilterLists();
  if (OriginalControlNode* picture = FindOriginalRootControl(event->root, kMapPictureControlId))
    SetControlVisualPayloadAllStates(picture, OriginalPayloadOf(reinterpret_cast<void*>(&RenderCaribbeanMapScene)));
}

uint16_t OriginalMapAlertModeOf(int32_t index) { return kAlertModes[index]; }

const char* OriginalMapTooltip(int32_t id) {
  static const char* const kCommodities[] = {"Rum",  "Sugar",  "Tobacco", "Cocoa", "Fruit",  "Livestock", "Cotton",
                                             "Salt", "Spices", "Timber",  "Hides", "Jewels", "Luxuries"};
  struct Tip {
    int32_t id;
    const char* text;
  };
  // control id, tooltip
  static const Tip kTips[] = {
      {10, "Major Import"},
      {30, "Major Export"},
      {50, "Wealth"},
      {51, "Medium"},
      {52, "Low"},
      {60, "Attitude"},
      {61, "Very Friendly"},
      {62, "Hostile"},
      {70, "Population"},
      {71, "Medium"},
      {72, "Low"},
      {80, "Nations"},
      {81, "French"},
      {82, "Spanish"},
      {83, "Dutch"},
      {84, "Danish"},
      {85, "Pirate"},
      {87, "Start Voyage"},
      {88, "Stop"},
      {90, "Food supplies"},
      {91, "Rum supplies"},
      {92, "Fruit supplies"},
      {93, "Livestock supplies"},
      {94, "Crew death rate"},
      {190, "Food supplies"},
      {191, "Rum supplies"},
      {192, "Fruit supplies"},
      {193, "Livestock supplies"},
      {194, "Crew death rate"},
      {1002, "Zoom in"},
      {1003, "Zoom out"},
      {1004, "Crows Nest view"},
      {1005, "Battle view"},
      {1006, "Port screen"},
      {1007, "Find town"},
      {1008, "Legends"},
      {1009, "Weather"},
      {1010, "Buried Treasure"},
      {2003, "Log Book"},
      {3000, "Alert me when any ship is within 10 miles"},
      {3001, "Alert me when any ship is within 5 miles"},
      {3002, "Alert me when we out number the enemy."},
      {3003, "Alert me when a fleet out numbers us."},
      {3004, "Alert me when we out number the enemy."},
      {3005, "Alert me when we are attacked."},
      {4000, "Fly English Flag"},
      {4001, "Fly French Flag"},
      {4002, "Fly Spanish Flag"},
      {4003, "Fly Dutch Flag"},
      {4004, "Fly Danish Flag"},
  };
  if (id >= 11 && id <= 23) return kCommodities[id - 11];
  if (id >= 31 && id <= 43) return kCommodities[id - 31];
  for (const Tip& t : kTips)
    if (t.id == id) return t.text;
  return nullptr;
}
