// Ship creation (defaults by type and view, the flagship, the two draws and
// the name), boat numerals and the ship types' bundles.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "../gfx/gfx_fixture.h"
#include "fixtures/ship_bundle_writer.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/ship_names.h"
#include "ships/ship_setup.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

class ShipCreation : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    g_activeViewId = kViewBattle;
  }
  void TearDown() override {
    g_activeViewId = 0;
    TownShipWorld::TearDown();
  }
};

std::string Conditions(const OriginalShip* ship) {
  std::string out;
  for (const OriginalShipMarkerGroup& mast : ship->mastGroups) out += mast.condition == 255 ? 'M' : '-';
  out += ' ';
  for (const OriginalShipSideGroup& side : ship->sideGroups) out += side.condition == 255 ? 'S' : '-';
  return out;
}

}  // namespace

TEST_F(ShipCreation, DefaultsByTypeAndView) {
  struct Case {
    uint8_t type;
    uint32_t view;
    const char* parts;
    uint8_t sailCurrent;
    uint32_t flags;  // besides the allocation's new flag and the leader flag
  } cases[] = {
      {0, kViewBattle, "MMM SSSSSS", 0, 0x8000},
      {1, kViewCaribbeanMap, "MMM SSSSSS", 0, 0x4008000},
      {2, 0x20, "MMM SSSSSS", 0, 0x8000},
      {3, kViewBattle, "-MM SSSSSS", 0, 0x8000},
      {4, kViewCaribbeanMap, "MMM SSSSSS", 0, 0x4008000},
      {5, kViewBattle, "-M- SS--SS", 0, 0x8000},
      {6, kViewBattle, "MMM SSSSSS", 255, 0x8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.type});
    g_activeViewId = c.view;
    OriginalShip* ship = CreateOriginalShip(c.type, 2);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(Conditions(ship), c.parts);
    EXPECT_EQ(ship->sailCurrent, c.sailCurrent);
    EXPECT_EQ(ship->header.flags, c.flags | kEntityNew | kShipFleetLeader);
    EXPECT_EQ(ship->mastCondition, 255);
    EXPECT_EQ(ship->sideCondition, 255);
    EXPECT_EQ(ship->overallCondition, 255);
    EXPECT_EQ(ship->speedBand, 100);
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(ship->sideGroups[i].pairIndex, i / 2);
    EXPECT_EQ(ship->header.updateCallback, reinterpret_cast<void*>(&UpdateOriginalShipVisualState));
    EXPECT_EQ(ship->header.drawCallback, reinterpret_cast<void*>(&RenderShipForActiveView));
    EXPECT_EQ(ship->header.actionRoot.callback, reinterpret_cast<void*>(2));
    EXPECT_EQ(ship->header.cadenceMask, 255);
    EXPECT_EQ(ship->battleSlot, -1);
    EXPECT_EQ(ship->sailSetting, 255);
    EXPECT_EQ(ship->sailOverride, 255);
    EXPECT_EQ(ship->speedCap, INT_MAX);
    EXPECT_EQ(ship->encounterOffer, 255);
    EXPECT_EQ(ship->f1497, 255);
    EXPECT_EQ(ship->attackOrder, -1);
    EXPECT_EQ(ship->statusMode, 37);
    EXPECT_EQ(ship->f1482, 2);
    EXPECT_EQ(ship->f1260, 10240);
    EXPECT_EQ(ship->header.viewMask, 6u);
    EXPECT_EQ(OriginalFleetMemberCount(ship), 1u);
    EXPECT_EQ(ship->fleetNext, ship);
  }
  EXPECT_EQ(CreateOriginalShip(7, 2), nullptr);
  EXPECT_EQ(CreateOriginalShip(255, 5), nullptr);
  EXPECT_EQ(og_alias_g_activeShipCount, 7u);
  EXPECT_EQ(OriginalPrimaryShip(), nullptr);
}

TEST_F(ShipCreation, OnlyTheFirstPlayerShipBecomesTheFlagship) {
  OriginalShip* first = CreateOriginalShip(0, kAllegiancePlayer);
  OriginalShip* second = CreateOriginalShip(1, kAllegiancePlayer);
  EXPECT_EQ(OriginalPrimaryShip(), first);
  EXPECT_EQ(first->header.viewMask, 7u);
  EXPECT_EQ(second->header.viewMask, 6u);
  EXPECT_NE(second->header.flags & kShipFleetLeader, 0u);
}

TEST_F(ShipCreation, TwoDrawsAndTheNameOfTheAllegiancesList) {
  struct Case {
    uint8_t allegiance;
    const char* const* list;
    uint32_t count;
  } cases[] = {
      {1, g_shipNamesAllegiance1, 381}, {2, g_shipNamesAllegiance2, 433}, {3, g_shipNamesAllegiance3, 339},
      {4, g_shipNamesAllegiance4, 339}, {5, g_shipNamesGeneric, 850},     {0, g_shipNamesGeneric, 850},
      {7, g_shipNamesGeneric, 850},
  };
  for (uint32_t seed : {1u, 4242u, 0x7fffffffu})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " allegiance " << int{c.allegiance});
      OriginalSrand(seed);
      uint32_t r1 = static_cast<uint32_t>(OriginalRandom()), r2 = static_cast<uint32_t>(OriginalRandom());
      uint32_t after = static_cast<uint32_t>(OriginalRandom());
      OriginalSrand(seed);
      OriginalShip* ship = CreateOriginalShip(2, c.allegiance);
      ASSERT_NE(ship, nullptr);
      EXPECT_EQ(ship->f1483, 8 + r1 % 16);
      EXPECT_STREQ(ship->shipName, c.list[r2 % c.count]);
      EXPECT_EQ(static_cast<uint32_t>(OriginalRandom()), after);
    }
}

TEST(ShipNames, EachListHoldsDistinctNames) {
  const std::pair<const char* const*, uint32_t> lists[] = {
      {g_shipNamesAllegiance1, kShipNamesAllegiance1Count}, {g_shipNamesAllegiance2, kShipNamesAllegiance2Count},
      {g_shipNamesAllegiance3, kShipNamesAllegiance3Count}, {g_shipNamesAllegiance4, kShipNamesAllegiance4Count},
      {g_shipNamesGeneric, kShipNamesGenericCount}};
  for (const auto& [names, count] : lists) {
    std::set<std::string> seen;
    for (uint32_t i = 0; i < count; ++i) {
      ASSERT_NE(names[i], nullptr) << i;
      EXPECT_TRUE(seen.insert(names[i]).second) << names[i];
    }
  }
}

TEST(ShipNumerals, RomanNumeralsUpTo999) {
  struct Case {
    uint32_t number;
    const char* numeral;
  } cases[] = {{0, ""},         {1, "I"},           {9, "VIIII"},         {10, "X"}, {11, "XI"}, {14, "XIV"},
               {49, "XLVIIII"}, {999, "CMXCVIIII"}, {888, "DCCCLXXXVIII"}};
  for (const Case& c : cases) {
    char out[16];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(GenerateOriginalShipNameFromTables(c.number, out), 1u) << c.number;
    EXPECT_STREQ(out, c.numeral) << c.number;
  }
  char kept[16] = "Boat";
  uint32_t sentinel = GenerateOriginalShipNameFromTables(1000, kept);
  EXPECT_NE(sentinel, 0u);
  EXPECT_NE(sentinel, 1u);
  EXPECT_EQ(sentinel, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&g_shipNameOverflowSentinel)));
  EXPECT_STREQ(kept, "Boat");
}

class ShipBundles : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    Clear();
    mkdir("gfx", 0755);
    mkdir("gfx/ships", 0755);
  }
  void TearDown() override {
    ReleaseOriginalOrdinaryShipResources();
    ReleaseAnimationBundleHandle(&g_shipAnimations[6]);
    ReleaseSpriteBundleHandle(&g_shipSpriteBundles[6]);
    GfxTest::TearDown();
  }
  static void Clear() {
    for (uint32_t t = 0; t < 7; ++t) g_shipSpriteBundles[t] = nullptr, g_shipAnimations[t] = nullptr;
  }
  static void WriteTypes(uint32_t skip) {
    for (uint32_t t = 0; t < kShipBundleTypes; ++t) {
      if (t == skip) continue;
      ShipBundleFiles files = WriteShipBundleFiles(t);
      std::string stem = std::string("gfx/ships/") + kShipBundleStems[t];
      Put(stem + ".spb", files.sprites);
      Put(stem + ".anb", files.animations);
    }
  }
};

TEST_F(ShipBundles, LoadReleaseLoadKeepsTheRowingBoatsPair) {
  WriteTypes(kShipBundleTypes);
  LoadOriginalShipResources();
  for (uint32_t t = 0; t < 7; ++t) {
    ASSERT_NE(g_shipSpriteBundles[t], nullptr) << t;
    ASSERT_NE(g_shipAnimations[t], nullptr) << t;
    EXPECT_EQ(g_shipAnimations[t]->animationCount, kShipBundleDirections) << t;
  }
  SpriteBundle* boatSprites = g_shipSpriteBundles[6];
  AnimationBundle* boatAnimations = g_shipAnimations[6];
  AnimationBundle* galleonAnimations = g_shipAnimations[0];
  // A second load keeps the loaded animation bundles.
  LoadOriginalShipResources();
  EXPECT_EQ(g_shipAnimations[0], galleonAnimations);
  ReleaseOriginalOrdinaryShipResources();
  for (uint32_t t = 0; t < 6; ++t) EXPECT_EQ(g_shipSpriteBundles[t], nullptr) << t;
  for (uint32_t t = 0; t < 6; ++t) EXPECT_EQ(g_shipAnimations[t], nullptr) << t;
  EXPECT_EQ(g_shipSpriteBundles[6], boatSprites);
  EXPECT_EQ(g_shipAnimations[6], boatAnimations);
  LoadOriginalShipResources();
  for (uint32_t t = 0; t < 6; ++t) EXPECT_NE(g_shipAnimations[t], nullptr) << t;
  EXPECT_EQ(g_shipSpriteBundles[6], boatSprites);
  EXPECT_EQ(g_shipAnimations[6], boatAnimations);
}

TEST_F(ShipBundles, AMissingBundleLeavesItsSlotNullAndShipsAreStillMade) {
  WriteTypes(3);
  LoadOriginalShipResources();
  EXPECT_EQ(g_shipSpriteBundles[3], nullptr);
  EXPECT_EQ(g_shipAnimations[3], nullptr);
  EXPECT_NE(g_shipSpriteBundles[4], nullptr);
  TownShipWorld::Reset();
  InitializeOriginalGameplayTuningDefaults();
  EXPECT_NE(CreateOriginalShip(3, 1), nullptr);
  TownShipWorld::Reset();
}
