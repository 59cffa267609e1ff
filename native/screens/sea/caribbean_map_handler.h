// What the player does on the map's main window ("MainBackDrop"): its set-up
// at every activation, tooltips, the town filters, alerts, fly flags, the
// find-town, legend, weather, treasure and log-book buttons, zoom and drag,
// travel orders, starting and stopping a voyage; and the departure that sets
// the fleet moving.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// Control ids of the main window.
constexpr int32_t kMapAdviserControl = 86;
constexpr int32_t kMapStartVoyageControl = 87;
constexpr int32_t kMapStopControl = 88;
constexpr int32_t kMapFirstBarControl = 90;
constexpr int32_t kMapViewportControl = 999;
constexpr int32_t kMapPictureControlId = 1000;
constexpr int32_t kMapZoomInControl = 1002;
constexpr int32_t kMapZoomOutControl = 1003;
constexpr int32_t kMapPortScreenControl = 1006;
constexpr int32_t kMapFindTownControl = 1007;
constexpr int32_t kMapLegendControl = 1008;
constexpr int32_t kMapWeatherControl = 1009;
constexpr int32_t kMapTreasureControl = 1010;
constexpr int32_t kMapLogBookControl = 2003;
constexpr int32_t kMapFirstAlertControl = 3000;
constexpr int32_t kMapAlertControlCount = 6;
constexpr int32_t kMapFirstFlagControl = 4000;
// A town this near the flagship lights the "Port screen" button.
constexpr uint32_t kMapTownProximity = 81920;

void HandleOriginalCaribbeanMapScreen(OriginalControlEvent* event);
// The root's handler while a right-button drag pans the zoomed map.
void HandleOriginalCaribbeanMapDrag(OriginalControlEvent* event);
// Opens "OnArrival2" centred.
void OpenOriginalMapCruiseAnchorChoice();
void ShowOriginalCaribbeanControlRange(OriginalUiRoot* root, int32_t first, int32_t last);
void HideOriginalCaribbeanControlRange(OriginalUiRoot* root, int32_t first, int32_t last);
// Lights control 1006 (clears its flag 4) when a town lies near the flagship.
void RefreshOriginalCaribbeanTownProximityControl();
// Sets the fleet moving along its planned route; nothing without one.
void ResumeOriginalMapDeparture00483010();

// The handler's parts.
void ActivateOriginalCaribbeanMapRoot(OriginalControlEvent* event);
void PressOriginalCaribbeanMapControl(OriginalControlEvent* event);
void RightPressOriginalCaribbeanMap(OriginalControlEvent* event);
void PressOriginalCaribbeanMapPicture(OriginalControlEvent* event);
// A right press on the picture: a drag of the zoomed map, town information.
void RightPressOriginalCaribbeanMapPicture(OriginalControlEvent* event);
void StartOriginalCaribbeanVoyage();
// A ship with fewer sailors than its type needs to sail, and their number
// in the flagship's fleet.
bool OriginalShipShortOfSailors(const OriginalShip* ship);
uint32_t CountOriginalFleetShipsShortOfSailors(OriginalShip* flagship);
// A town filter: its button and choices, the list flag, the value, the
// mask bit, and the sprite entries of its look (A state 0, B states 1, 2).
struct MapFilterGroup {
  int32_t button;
  int32_t firstChoice;
  int32_t lastChoice;
  uint32_t listFlag;
  int8_t* value;
  uint16_t bit;
  uint16_t entryA;
  uint16_t entryB;
};
// The filter group whose button or choice the id is, or null.
const MapFilterGroup* FindOriginalMapFilterGroup(int32_t id);
void PressOriginalMapFilter(const MapFilterGroup* group, int32_t id);
void RightPressOriginalMapFilter(const MapFilterGroup* group);
// Gives every filter button whose value is set and is not pressed the look
// of its value and presses it (the activation's step).
void PressOriginalSetMapFilters();
void HideOriginalMapFilterLists();
// The supply needs and the crew-bar maximum over the flagship's fleet.
void ComputeOriginalMapSupplyNeeds();
// The click sounds' entries: a click that does something, and any other.
constexpr int32_t kClickAccepted = 3;
constexpr int32_t kClickOther = 4;
// Plays one of the click sounds at the pointer.
void PlayOriginalMapClick(const OriginalControlEvent* event, int32_t entry);
// The alert buttons' flag 4 cleared; the tooltip of a control id.
void ClearOriginalMapAlertFlag4();
const char* OriginalMapTooltip(int32_t id);
// The alert mode of button 3000 + index.
uint16_t OriginalMapAlertModeOf(int32_t index);
