// What the pointer shows over the battle world: an enemy warship within a
// captain's sight opens ShipInfo, other ships show their name, land units
// their name or label by type, buildings and the chest their label; off
// the screen root or over nothing the tooltip and ShipInfo close.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "battle_update_fixture.h"
#include "screens/battle/battle_update.h"
#include "ships/ship_roster.h"

namespace {

using BattlePointer = BattleUpdateTest;

std::string Tooltip() { return g_tooltipTextBuffer; }

// A name field filled as the records hold it: text, then zeros.
template <size_t N, typename Char>
void SetName(Char (&field)[N], const char* name) {
  memset(field, 0, N);
  memcpy(field, name, std::min(strlen(name), N));
}

OriginalShip* Named(OriginalShip* ship, const char* name) {
  if (ship == nullptr) std::abort();
  SetName(ship->shipName, name);
  return ship;
}

// A captain of sight profile byte `sight` (x 2,048 world units) aboard.
void Captain(OriginalShip* ship, uint8_t sight) {
  auto* captain = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  ASSERT_NE(captain, nullptr);
  captain->unitType = 17;
  captain->header.flags |= kUnitCaptain;
  captain->profileBytes[1] = sight;
  AttachOriginalUnitToShipRoster(ship, captain);
}

struct SightCase {
  uint8_t type;
  uint8_t allegiance;
  int32_t dx;  // from the flagship, whose captain sees 10 x 2,048
  bool shipInfo;
  const char* label;
};

TEST_F(BattlePointer, AnEnemyWarshipWithinACaptainsSightOpensShipInfoOtherShipsShowTheirName) {
  LoadTrees();
  Named(flagship_, "Revenge");
  Captain(flagship_, 10);
  const SightCase cases[] = {
      {2, 3, 20000, true, "within sight"},
      {2, 3, 22527, true, "22,527 / 2,048 is 10"},
      {2, 3, 22528, false, "just beyond"},
      {5, 6, 1000, true, "a sloop of another side"},
      {6, 3, 1000, false, "a rowing boat is named"},
      {2, kAllegiancePlayer, 1000, false, "an own ship is named"},
  };
  for (const SightCase& c : cases) {
    OriginalShip* ship = Named(Ship(c.type, c.allegiance, kSeaX + c.dx, kSeaY), "Santa Ana");
    ship->shipType = c.type;
    g_hoveredEntity = &ship->header;
    g_tooltipTextBuffer[0] = 0;
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(Open(g_shipInfoPanelRoot), c.shipInfo) << c.label;
    EXPECT_EQ(Tooltip(), c.shipInfo ? "" : "Santa Ana") << c.label;
    ReleaseOriginalEntity(&ship->header);
  }
  g_hoveredEntity = &flagship_->header;
  UpdateBattleScreenView(nullptr);
  EXPECT_EQ(Tooltip(), "Revenge") << "the flagship is named";
}

TEST_F(BattlePointer, WithoutACaptainTheEnemyIsNamed) {
  LoadTrees();
  OriginalShip* enemy = Named(Ship(1, 3, kSeaX + 100, kSeaY), "Intruder");
  g_hoveredEntity = &enemy->header;
  UpdateBattleScreenView(nullptr);
  EXPECT_FALSE(Open(g_shipInfoPanelRoot));
  EXPECT_EQ(Tooltip(), "Intruder");
}

struct LabelCase {
  uint8_t type;
  const char* name;
  uint8_t group;
  bool missionPerson;
  const char* label;
};

TEST_F(BattlePointer, ALandUnitShowsItsNameOrItsLabelByType) {
  const LabelCase cases[] = {
      {3, "Don Diego", 0, false, "Don Diego"},  {3, "", 0, false, "Gentry man"},
      {16, "", 0, false, "Officer"},            {17, "Morgan", 0, false, "Morgan"},
      {4, "Pedro", 0, false, "Peasant man"},    {9, "Padre", 0, false, "Priest"},
      {18, "", 0, false, "Cannon"},             {20, "", 0, false, "Powder barrel"},
      {1, "Juan", 9, false, "Soldier"},         {10, "", 12, false, "Native"},
      // Groups below 9 have no labels of their own: the type's label.
      {2, "", 3, false, "Soldier officer"},     {13, "Jack", 0, false, "Pirate"},
      {11, "Nobody", 9, false, ""},             {14, "Bob", 9, false, ""},
      // The mission's person shows its name, or its label without one.
      {14, "Isabel", 0, true, "Isabel"},        {1, "", 0, true, "Soldier"},
  };
  for (const LabelCase& c : cases) {
    OriginalUnit* unit = Unit(c.type, 2, kSeaX, kSeaY);
    SetName(unit->unitName, c.name);
    unit->groupNumber = c.group;
    og_alias_g_missionEntity.linkedUnit = c.missionPerson ? EntityLink(unit) : 0;
    char text[80] = "stale";
    FormatOriginalBattleUnitLabel(unit, text, sizeof text);
    EXPECT_STREQ(text, c.label) << int{c.type} << " " << c.name;
    ReleaseOriginalEntity(&unit->header);
  }
  og_alias_g_missionEntity.linkedUnit = 0;
}

TEST_F(BattlePointer, BuildingsTheChestAndUnitsAreShownAsTooltips) {
  LoadTrees();
  auto building = [](uint32_t kind) {
    auto* b = reinterpret_cast<OriginalBuilding*>(AllocateOriginalEntityByClass(kBuildingClass));
    if (b == nullptr) std::abort();
    b->kind = kind;
    return b;
  };
  OriginalBuilding* governor = building(5);
  g_activeBuilding = EntityLink(governor);
  auto* chest = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(kTownObjectClass));
  chest->kind = 20;
  auto* bell = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(kTownObjectClass));
  bell->kind = 5;
  OriginalUnit* officer = Unit(16, kAllegiancePlayer, kSeaX, kSeaY);
  SetName(officer->unitName, "Lt. Hale");
  struct {
    OriginalEntity* hovered;
    const char* tooltip;
  } cases[] = {
      {&governor->header, "Governor"},
      {&building(9)->header, "Mansion"},
      {&building(178)->header, "Dock"},
      {&building(186)->header, "Dock"},
      {&building(1)->header, g_buildingKindNames[1]},
      {&building(187)->header, ""},  // Mended: past the name table, no label
      {&chest->header, "Treasure Chest"},
      {&bell->header, ""},
      {&officer->header, "Lt. Hale"},
  };
  for (const auto& c : cases) {
    g_tooltipTextBuffer[0] = 0;
    g_hoveredEntity = c.hovered;
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(Tooltip(), c.tooltip);
  }
  g_activeBuilding = 0;
}

TEST_F(BattlePointer, OverNothingOrOffTheScreenRootTheTooltipAndShipInfoClose) {
  LoadTrees();
  ActivateOriginalControlRoot(g_shipInfoPanelRoot, kPlaceCentred);
  strcpy(g_tooltipTextBuffer, "old");
  g_hoveredEntity = nullptr;
  g_uiCurrentNode = Control(kBattleFameControl);
  UpdateBattleScreenView(nullptr);
  EXPECT_FALSE(Open(g_shipInfoPanelRoot));
  EXPECT_EQ(Tooltip(), "old") << "over a control of the panel the tooltip stays";
  g_uiCurrentNode = Control(kBattleViewportControl);
  ASSERT_NE(g_uiCurrentNode, nullptr);
  UpdateBattleScreenView(nullptr);
  EXPECT_EQ(Tooltip(), "") << "over the empty world it closes";

  // Another root under the pointer: ShipInfo closes and nothing is named.
  Captain(flagship_, 10);
  OriginalShip* enemy = Named(Ship(1, 3, kSeaX + 100, kSeaY), "Intruder");
  g_hoveredEntity = &enemy->header;
  ActivateOriginalControlRoot(g_shipInfoPanelRoot, kPlaceCentred);
  g_topmostUiRoot = g_shipInfoPanelRoot;
  UpdateBattleScreenView(nullptr);
  EXPECT_FALSE(Open(g_shipInfoPanelRoot));
  EXPECT_EQ(Tooltip(), "");
}

}  // namespace
