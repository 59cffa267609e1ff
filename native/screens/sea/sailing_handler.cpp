// The sailing screen's handler: dispatch by event code, the activation, the
// tooltips and the pointer shapes over the sea area.
#include "screens/sea/sailing_handler.h"

#include <iterator>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "shell/software_cursor.h"
#include "ships/ship.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kWindNeedleControl = 76;
constexpr uint32_t kNeedleFlags = 0x80000;
constexpr int32_t kSceneryWorldSize = 1200;
constexpr int32_t kMovieControl = 14;
constexpr int32_t kLastFlagControl = 13;

struct ControlText {
  int32_t id;
  const char* text;
};
// control id, tooltip
constexpr ControlText kTooltips[] = {
    {9, "Other Fleet's National Flag"}, {10, "Other Fleet's Communication Flag"}, {11, "Your National Flag"},
    {12, "Your Communication Flag"},    {15, "Open Your Logbook"},                {23, "Request Food"},
    {24, "Exchange Information"},       {25, "Request Escort"},                   {30, "English"},
    {31, "French"},                     {32, "Spanish"},                          {33, "Dutch"},
    {34, "Danish"},                     {40, "No Quarter"},                       {41, "Defy"},
    {42, "Surrender"},                  {43, "Accept Truce"},                     {76, "Wind Direction"},
    {77, "Wind Speed"},                 {80, "Your Location In The Caribbean"},   {81, "Your Location In The Caribbean"},
    {82, "Go to Battle View"},          {83, "Go to Safe Harbor"},                {84, "Go to Map Screen"},
    {90, "Level of Sails"},             {92, "Increase Sails"},                   {93, "Decrease Sails"},
};

const char* FindText(const ControlText* table, size_t count, int32_t id) {
  for (size_t i = 0; i < count; ++i)
    if (table[i].id == id) return table[i].text;
  return nullptr;
}

void Activate(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  SetOriginalControlTextById(root, 5, "FAME", 0);
  SetOriginalControlTextById(root, 6, "INFAMY", 0);
  SetOriginalControlTextById(root, 7, "HOARD", 0);
  for (int32_t id = kFirstFlagControl; id <= kLastFlagControl; ++id)
    SetOriginalControlVisualPayloadById(root, id, OriginalPayloadOf(reinterpret_cast<void*>(&DrawOriginalSailingFlagControl)));
  MoviesBindOriginalQueuedMovieControl(FindOriginalRootControl(root, kMovieControl));
  if (OriginalControlNode* sea = FindOriginalRootControl(root, kSeaAreaControl)) {
    g_worldRectLeft = g_worldRectTop = 0;
    g_worldRectRight = g_worldRectBottom = kSceneryWorldSize;
    SetControlVisualPayloadAllStates(sea, OriginalPayloadOf(reinterpret_cast<void*>(&RenderSailingScene)));
  }
  if (OriginalControlNode* needle = AppendOriginalChildNode(FindOriginalRootClient(root))) {
    SetControlVisualKindAllStates(needle, kVisualSpriteFrame);
    needle->flags |= kNeedleFlags;
    needle->id = kWindNeedleControl;
  }
}

void PointerEntered(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  int32_t id = event->control->id;
  if (id == kSeaAreaControl && event->root != nullptr) event->root->flags |= kUiEventPointerPoll;
  if (id >= kFirstMarkerControl && id < kFirstMarkerControl + kHeadingMarkerRecord) {
    ShowOriginalControlText(g_navigationRecords[id - kFirstMarkerControl].text, 0, 0, g_tooltipFontStyle);
    SelectOriginalCursor(kCursorOverMarker);
    return;
  }
  if (id == kFirstMarkerControl + kHeadingMarkerRecord) {
    SelectOriginalCursor(kCursorOverLand);
    return;
  }
  if (const char* text = FindText(kTooltips, std::size(kTooltips), id))
    PublishOriginalControlText(text, 0, 0, g_tooltipFontStyle);
}

void PointerLeft(OriginalControlEvent* event) {
  if (event->control != nullptr && event->control->id == kSeaAreaControl && event->root != nullptr)
    event->root->flags &= ~kUiEventPointerPoll;
  SelectOriginalCursor(kCursorNormal);
}

void CloseTooltip() {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
}

void PollShip(OriginalShip* ship) {
  if (ship->header.allegiance == kAllegiancePlayer) {
    SelectOriginalCursor(kCursorOverLand);
    return;
  }
  SelectOriginalCursor(OriginalSailingShipAnswerable(ship) || (ship->header.flags & kShipStruck) != 0
                           ? kCursorAnswer
                           : kCursorPursue);
}

void PollScenery(const OriginalSceneryEntity* scenery) {
  if (scenery->placementFlags == kSceneryTownIcon) {
    // Mended: the icon's index names a town only when it is one.
    if (static_cast<uint32_t>(scenery->markerIndex) >= kTownCount) return;
    SelectOriginalCursor(kCursorOverMarker);
    ShowOriginalControlText(g_townNames[scenery->markerIndex], 0, 0, g_tooltipFontStyle);
  } else if (scenery->placementFlags == kSceneryBeach) {
    SelectOriginalCursor(kCursorOverMarker);
    ShowOriginalControlText("Beach", 0, 0, g_tooltipFontStyle);
  }
}

void PointerPoll(OriginalControlEvent* event) {
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    int32_t x = 0, y = 0;
    ScreenToWorld(event->pointerX, event->pointerY, &x, &y);
    SelectOriginalCursor(OriginalSailingSeaAt(x, y) ? kCursorOverSea : kCursorOverLand);
    CloseTooltip();
  } else if (hovered->entityClass == kEntityClassShip) {
    PollShip(reinterpret_cast<OriginalShip*>(hovered));
  } else if (hovered->entityClass == kEntityClassScenery) {
    PollScenery(reinterpret_cast<OriginalSceneryEntity*>(hovered));
  } else {
    CloseTooltip();
  }
}

}  // namespace

void PlayOriginalSailingClick(const OriginalControlEvent* event, int32_t entry) {
  RequestOriginalSound(g_uiClickSounds, entry, event->pointerX, event->pointerY, 1, 0, 255, 0);
}

const char* OriginalSailingTooltip(int32_t controlId) { return FindText(kTooltips, std::size(kTooltips), controlId); }

bool OriginalSailingSeaAt(int32_t x, int32_t y) {
  uint8_t terrainClass = ReadOriginalTerrainClassAtWorld(x, y, 0);
  return terrainClass >= kFirstWaterClass && terrainClass <= kLastWaterClass;
}

bool OriginalSailingShipAnswerable(OriginalShip* ship) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr || flagship->encounterOffer != kSignalAcceptTruce) return false;
  uint8_t offer = OriginalFleetLeaderOf(ship)->encounterOffer;
  return offer >= kSignalRequestFood && offer <= kSignalRequestEscort;
}

void HandleOriginalSailingScreen(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated:
      if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationLogBookOpen) == 0) Activate(event);
      return;
    case kUiEventEnter: PointerEntered(event); return;
    case kUiEventLeave: PointerLeft(event); return;
    case kUiEventPointerPoll: PointerPoll(event); return;
    case kUiEventPressed: PressOriginalSailingControl(event); return;
    case kUiEventReleased: ClickOriginalSailingControl(event); return;
    case kUiEventRightPressed:
      if (event->control != nullptr && event->control->id == kSeaAreaControl) RightPressOriginalSailingSea(event);
      return;
    default: return;
  }
}
