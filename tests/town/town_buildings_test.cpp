// The building kinds' table and groups, the box lookups over the building
// list, and the building and decoration records' file forms.
#include "town/town_buildings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "town/land_world.h"
#include "world/building_kinds.h"
#include "world/image_vars.h"

namespace {

class Buildings : public LandWorld {
 protected:
  static OriginalBuilding* Building(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    auto* building = reinterpret_cast<OriginalBuilding*>(Make(kBuildingClass));
    building->kind = kind;
    building->boxLeft = left, building->boxTop = top, building->boxRight = right, building->boxBottom = bottom;
    return building;
  }
  static OriginalEntity* At(int32_t x, int32_t y) {
    static OriginalEntity entity;
    entity = OriginalEntity{};
    entity.x = static_cast<uint32_t>(x), entity.y = static_cast<uint32_t>(y);
    return &entity;
  }
};

}  // namespace

TEST(BuildingKinds, RowsCarryTheKindsValues) {
  struct Case {
    int32_t kind;
    int16_t orderGate;
    int8_t bonusWeight;
    uint8_t destructible;
    int16_t damageLimit;
    int8_t sizeClass;
  } cases[] = {
      {0, 0, 2, 1, 125, 3},     // Barn
      {9, 0, 10, 1, 300, 4},    // Governor
      {20, -1, 2, 1, 200, 1},   // Shipwright
      {22, -1, 0, 0, 0, 1},     // Cotton: takes no damage
      {48, -1, 10, 1, 500, 1},  // the gun turret
      {55, -1, 0, 1, 25, 1},    // TurretWall_NE_SW
      {62, -1, 0, 1, 20, 1},    // LogPile
      {88, 0, 20, 1, 600, 4},   // TreasuryBig
      {169, -1, 0, 1, 100, 1},  // BridgeEndSE
      {181, -1, 0, 0, 0, 1},    // the last kind with a fixed row
      {182, 0, 0, 0, 0, 0},     // rows of zeros from here
      {187, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const BuildingKindRecord* row = OriginalBuildingKindRecord(c.kind);
    ASSERT_NE(row, nullptr) << c.kind;
    EXPECT_EQ(row->orderGate, c.orderGate) << c.kind;
    EXPECT_EQ(row->destroyBonusWeight, c.bonusWeight) << c.kind;
    EXPECT_EQ(row->destructible, c.destructible) << c.kind;
    EXPECT_EQ(row->damageLimit, c.damageLimit) << c.kind;
    EXPECT_EQ(row->sizeClass, c.sizeClass) << c.kind;
  }
  EXPECT_EQ(OriginalBuildingKindRecord(188), nullptr);
  EXPECT_EQ(OriginalBuildingKindRecord(-1), nullptr);
}

TEST(BuildingKinds, EveryKindThatTakesNoDamageIsNoTargetAndTheRepairFlagsReadDestructible) {
  for (int32_t kind = 0; kind < static_cast<int32_t>(kBuildingKindCount); ++kind) {
    const BuildingKindRecord* row = OriginalBuildingKindRecord(kind);
    if (row->destructible == 0 && kind < 182) {
      EXPECT_EQ(row->orderGate, -1) << kind;
    }
    EXPECT_EQ(g_buildingKindRepairFlags[kind * kBuildingKindRowBytes], row->destructible) << kind;
  }
}

TEST(BuildingKinds, GroupsOfKinds) {
  std::vector<int32_t> walls, fourWay;
  for (int32_t kind = -1; kind <= 188; ++kind) {
    if (IsOriginalBuildingVariantKind(kind)) walls.push_back(kind);
    if (IsOriginalBuildingFourWayKind(kind)) fourWay.push_back(kind);
  }
  EXPECT_EQ(walls, (std::vector<int32_t>{45, 46, 47, 49, 50, 51, 52, 53, 54}));
  EXPECT_EQ(fourWay, (std::vector<int32_t>{37, 38, 45, 49, 74, 75, 76, 77, 78, 79}));
}

TEST_F(Buildings, BoxEdgesAreInsideAndOnlyTheBoxCounts) {
  OriginalBuilding* house = Building(12, 100, 200, 300, 400);
  struct Case {
    int32_t x, y;
    bool inside;
  } cases[] = {
      {100, 200, true}, {300, 400, true},  {100, 400, true},  {200, 300, true},
      {99, 300, false}, {301, 300, false}, {200, 199, false}, {200, 401, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindOriginalBuildingContainingEntity(At(c.x, c.y)), c.inside ? house : nullptr) << c.x << "," << c.y;
  EXPECT_EQ(FindOriginalBuildingContainingEntity(nullptr), nullptr);
}

TEST_F(Buildings, OfOverlappingBoxesTheFirstInTheListIsFound) {
  Building(46, 0, 0, 0, 0);
  Building(46, 0, 0, 0, 0);
  auto* first = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  auto* second = static_cast<OriginalBuilding*>(first->header.classNext);
  first->boxRight = first->boxBottom = 1000;
  second->boxLeft = second->boxTop = 500;
  second->boxRight = second->boxBottom = 1500;
  EXPECT_EQ(FindOriginalBuildingContainingEntity(At(700, 700)), first);
  EXPECT_EQ(FindOriginalVariantBuildingAtPoint(700, 700), first);
  first->kind = kGunTurretKind;
  EXPECT_EQ(FindOriginalVariantBuildingAtPoint(700, 700), second);
  EXPECT_EQ(FindOriginalKind30BuildingAtPoint(700, 700), first);
  EXPECT_EQ(FindOriginalKind30BuildingAtPoint(1200, 1200), nullptr);
  EXPECT_EQ(FindOriginalVariantBuildingAtPoint(1200, 1200), second);
}

TEST_F(Buildings, LookupsKeepToTheirKindsAndTheListsCount) {
  OriginalBuilding* house = Building(12, 0, 0, 100, 100);
  EXPECT_EQ(FindOriginalVariantBuildingAtPoint(50, 50), nullptr);
  EXPECT_EQ(FindOriginalKind30BuildingAtPoint(50, 50), nullptr);
  EXPECT_EQ(FindOriginalBuildingContainingEntity(At(50, 50)), house);
  uint32_t count = og_alias_g_buildingListCount;
  og_alias_g_buildingListCount = 0;
  EXPECT_EQ(FindOriginalBuildingContainingEntity(At(50, 50)), nullptr);
  og_alias_g_buildingListCount = count;
}

// The named fields sit at their file offsets: each is set alone and found
// at its place in the packed record, and comes back through the unpacker.
TEST(BuildingRecords, NamedFieldsLieAtTheirFileOffsets) {
  struct Case {
    uint32_t offset;
    void (*set)(OriginalBuilding*);
  } cases[] = {
      {0xa0, [](OriginalBuilding* b) { b->extentLeftX = 0x11; }},
      {0xb4, [](OriginalBuilding* b) { b->extentMaxY = 0x11; }},
      {0xb8, [](OriginalBuilding* b) { b->headingIndex = 0x11; }},
      {0xbc, [](OriginalBuilding* b) { b->ownerTown = 0x11; }},
      {0xd0, [](OriginalBuilding* b) { b->lastYear = 0x11; }},
      {0xd4, [](OriginalBuilding* b) { b->nation = 0x11; }},
      {0xe0, [](OriginalBuilding* b) { b->kind = 0x11; }},
      {0xec, [](OriginalBuilding* b) { b->lootTaken = 0x11; }},
      {0xf4, [](OriginalBuilding* b) { b->panelCountdown = 0x11; }},
      {0xfc, [](OriginalBuilding* b) { b->spotCount = 0x11; }},
      {0x108, [](OriginalBuilding* b) { b->blockCount = 0x11; }},
      {0x110, [](OriginalBuilding* b) { b->anchorX = 0x11; }},
      {0x120, [](OriginalBuilding* b) { b->centreY = 0x11; }},
      {0x128, [](OriginalBuilding* b) { b->boxLeft = 0x11; }},
      {0x134, [](OriginalBuilding* b) { b->boxBottom = 0x11; }},
      {0x150, [](OriginalBuilding* b) { b->unitCount = 0x11; }},
      {0x151, [](OriginalBuilding* b) { b->statusFlag = 0x11; }},
      {0x15c, [](OriginalBuilding* b) { b->objectFlags = 0x11; }},
      {0x15f, [](OriginalBuilding* b) { b->recordByte52 = 0x11; }},
      {0x184, [](OriginalBuilding* b) { b->markerOriginY = 0x11; }},
      {0x18c, [](OriginalBuilding* b) { b->damage = 0x11; }},
      {0x18e, [](OriginalBuilding* b) { b->damagedAtLoad = 0x11; }},
      {0x194, [](OriginalBuilding* b) { b->damageLimit = 0x11; }},
      {0x196, [](OriginalBuilding* b) { b->markersState = 0x11; }},
      {0x1ac, [](OriginalBuilding* b) { b->destroyed = 0x11; }},
      {0x1ad, [](OriginalBuilding* b) { b->wallBreak = 0x11; }},
      {0x1b0, [](OriginalBuilding* b) { b->frameCode = 0x11; }},
      {0x1bd, [](OriginalBuilding* b) { b->wallNeighbourBFixed = 0x11; }},
      {0x1ca, [](OriginalBuilding* b) { b->markerCount = 0x11; }},
      {0x1d0, [](OriginalBuilding* b) { b->ambientCountdown = 0x11; }},
      {0x1d3, [](OriginalBuilding* b) { b->destroyMovieShown = 0x11; }},
      {0x1d5, [](OriginalBuilding* b) { b->garrisonVariant = 0x11; }},
  };
  for (const Case& c : cases) {
    OriginalBuilding building{};
    c.set(&building);
    uint8_t file[kFileSize_OriginalBuilding] = {};
    Pack_OriginalBuilding(file, &building);
    for (uint32_t at = 0; at < sizeof file; ++at)
      EXPECT_EQ(file[at], at == c.offset ? 0x11 : 0) << c.offset << " " << at;
    OriginalBuilding back{};
    Unpack_OriginalBuilding(&back, file);
    EXPECT_EQ(std::memcmp(&back, &building, sizeof back), 0) << c.offset;
  }
}

TEST(BuildingRecords, FloatsPointersAndTheDecorationsKind) {
  OriginalBuilding building{};
  building.angle = -0.78539816339744828;
  building.buildingValueB = 2.5f;
  building.markers = reinterpret_cast<void*>(uintptr_t{0x50001234});
  uint8_t file[kFileSize_OriginalBuilding] = {};
  Pack_OriginalBuilding(file, &building);
  double angle;
  float value;
  uint32_t markers;
  std::memcpy(&angle, file + 0xd8, 8), std::memcpy(&value, file + 0x158, 4), std::memcpy(&markers, file + 0x1cc, 4);
  EXPECT_EQ(angle, building.angle);
  EXPECT_EQ(value, 2.5f);
  EXPECT_EQ(markers, 0x50001234u);

  OriginalTownDecoration decoration{};
  decoration.kind = 140;
  uint8_t small[kFileSize_OriginalTownDecoration] = {};
  Pack_OriginalTownDecoration(small, &decoration);
  EXPECT_EQ(small[0xa0], 140);
  EXPECT_EQ(sizeof small, 164u);
}
