// What the pointer shows over the battle world: a ship's name, or the
// ShipInfo panel for an enemy a captain of the nearest own ship can see;
// a land unit's name or label; a building's label; the chest; a carried
// object's name.
#include <cstring>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "gfx/image_vars.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_update.h"
#include "screens/battle/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship_contact_chance.h"
#include "town/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kLastWarshipType = 5;
constexpr uint32_t kSightUnit = 2048;  // world units per step of a captain's sight
constexpr uint32_t kMansionKind = 9;
constexpr uint32_t kFirstDockKind = 178, kLastDockKind = 186;
constexpr uint32_t kLabelSize = 80;

void CloseTooltip() {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
}

void ShowTooltip(const char* text) {
  if (text != nullptr && text[0] != 0) ShowOriginalControlText(text, 0, 0, g_tooltipFontStyle);
}

const char* TypeLabel(uint32_t type) { return type < kUnitTypeCount ? g_unitTypeNames[type] : ""; }

// True when a captain of the player's ship nearest the enemy sees it.
bool SightedByOwnCaptain(OriginalShip* enemy) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return false;
  int32_t x = EntityX(&enemy->header), y = EntityY(&enemy->header);
  OriginalShip* nearest = FindOriginalNearestFleetShip(flagship, x, y, nullptr);
  if (nearest == nullptr) return false;
  auto* captain = reinterpret_cast<const OriginalUnit*>(FindOriginalShipFlag1Unit(&nearest->header));
  if (captain == nullptr) return false;
  uint32_t distance = ApproximatePointDistance(EntityX(&nearest->header), EntityY(&nearest->header), x, y);
  return distance / kSightUnit <= captain->profileBytes[1];
}

// An enemy a captain sees opens the ShipInfo panel in place of the name.
void ShowShip(OriginalShip* ship) {
  bool enemy = ship->shipType <= kLastWarshipType && ship->header.allegiance != kAllegiancePlayer &&
               ship != OriginalPrimaryShip();
  if (enemy && SightedByOwnCaptain(ship)) {
    ActivateOriginalControlRoot(g_shipInfoPanelRoot, kPlaceBelowPointer);
    CloseTooltip();
    return;
  }
  char name[sizeof ship->shipName + 1];
  CopyFieldText(name, sizeof name, ship->shipName, sizeof ship->shipName);
  ShowTooltip(name);
}

const char* BuildingLabel(const OriginalBuilding* building) {
  if (EntityLink(building) == g_activeBuilding) return "Governor";
  // A negative kind reads as one past the name table.
  const auto kind = static_cast<uint32_t>(building->kind);
  if (kind == kMansionKind) return "Mansion";
  if (kind >= kFirstDockKind && kind <= kLastDockKind) return "Dock";
  // Mended: kinds past the name table have no label.
  return kind < kBuildingKindNameCount ? g_buildingKindNames[kind] : "";
}

}  // namespace

void FormatOriginalBattleUnitLabel(const OriginalUnit* unit, char* text, uint32_t size) {
  text[0] = 0;
  uint32_t type = unit->unitType;
  bool named = EntityLink(unit) == og_alias_g_missionEntity.linkedUnit || type == 3 || type == 16 || type == 17;
  if (named) {
    CopyFieldText(text, size, unit->unitName, sizeof unit->unitName);
    if (text[0] == 0) OriginalSnprintf(text, size, "%s", TypeLabel(type));
    return;
  }
  // Soldiers, officers, natives and pirates in groups below 9 show their
  // label too, as the groups have no labels of their own.
  bool labelled = (type >= 4 && type <= 9) || (type >= 18 && type <= 20) || type == 1 || type == 2 || type == 10 ||
                  type == 13;
  if (labelled) OriginalSnprintf(text, size, "%s", TypeLabel(type));
}

void UpdateOriginalBattlePointerInfo() {
  CloseOriginalControlRoot(g_shipInfoPanelRoot);
  if (g_currentUiRoot == nullptr || g_topmostUiRoot != g_currentUiRoot) return;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr) {
    if (g_uiCurrentNode != nullptr && g_uiCurrentNode->id == kBattleViewportControl) {
      CloseTooltip();
      CloseOriginalControlRoot(g_shipInfoPanelRoot);
    }
    return;
  }
  char text[kLabelSize];
  switch (hovered->entityClass) {
    case kShipClass:
      ShowShip(reinterpret_cast<OriginalShip*>(hovered));
      return;
    case kUnitClass:
      FormatOriginalBattleUnitLabel(reinterpret_cast<const OriginalUnit*>(hovered), text, sizeof text);
      ShowTooltip(text);
      return;
    case kBuildingClass:
      ShowTooltip(BuildingLabel(reinterpret_cast<const OriginalBuilding*>(hovered)));
      return;
    case kTownObjectClass:
      if (reinterpret_cast<const OriginalClass7Entity*>(hovered)->kind == kTownObjectChestKind)
        ShowTooltip("Treasure Chest");
      return;
    case kCarriedMarkerClass: {
      const auto* marker = reinterpret_cast<const OriginalClass16Entity*>(hovered);
      CopyFieldText(text, sizeof text, marker->f164, sizeof marker->f164);
      ShowTooltip(text);
      return;
    }
    default:
      return;
  }
}
