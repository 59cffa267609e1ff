// The landing party's selections and cycles by kind over units in the
// scene: the remembered unit of each family, the camera's centring and the
// group selection that reaches the inactive ring.
#include "screens/battle/unit_selection.h"

#include <set>

#include "battle_update_fixture.h"
#include "save/image_vars.h"

namespace {

constexpr uint8_t kCutlass = 25, kMusket = 27;

class UnitSelection : public BattleUpdateTest {
 protected:
  void SetUp() override {
    BattleUpdateTest::SetUp();
    ClearOriginalEntitySelection();
    g_rememberedUnit = g_rememberedGroupUnit = g_rememberedKind = nullptr;
  }
  void TearDown() override {
    ClearOriginalEntitySelection();
    g_rememberedUnit = g_rememberedGroupUnit = g_rememberedKind = nullptr;
    BattleUpdateTest::TearDown();
  }
  // A pirate of the scene; the newest unit heads the unit list.
  static OriginalUnit* Pirate(uint8_t type, uint8_t variant, int32_t x, uint8_t group = 0) {
    OriginalUnit* unit = Unit(type, kAllegiancePlayer, x, kSeaY);
    unit->variant = variant;
    unit->groupNumber = group;
    unit->inScene = 1;
    return unit;
  }
  static std::set<OriginalEntity*> Selection() {
    std::set<OriginalEntity*> out;
    for (auto* e = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead); e != nullptr;
         e = EntityFromLink(e->flaggedNext))
      out.insert(e);
    return out;
  }
  static void ExpectCentredOn(const OriginalUnit* unit) {
    EXPECT_EQ(g_cameraTargetX, static_cast<int32_t>(unit->header.x) - 4768);
    EXPECT_EQ(g_cameraTargetY, static_cast<int32_t>(unit->header.y) - 9184);
  }
};

TEST_F(UnitSelection, ARememberedUnitOfAnotherVariantResetsSoTheCameraGoesToTheSecond) {
  OriginalUnit* musketeer = Pirate(13, kMusket, kSeaX + 9000);
  OriginalUnit* second = Pirate(13, kCutlass, kSeaX + 2000);
  OriginalUnit* first = Pirate(14, kCutlass, kSeaX + 1000);
  g_rememberedUnit = &musketeer->header;
  CycleOriginalBattleUnitsByVariant(kCutlass);
  EXPECT_EQ(g_rememberedUnit, &second->header);
  ExpectCentredOn(second);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&second->header}) << "the unit reached is selected alone";
  CycleOriginalBattleUnitsByVariant(kCutlass);
  EXPECT_EQ(g_rememberedUnit, &first->header) << "past the last the cycle starts again at the first";
}

TEST_F(UnitSelection, ARememberedUnitThatLeftTheKindEndsTheStepWithoutMovingTheCamera) {
  Pirate(13, 0, kSeaX + 2000)->lootCarried = 0;
  OriginalUnit* looter = Pirate(13, 0, kSeaX + 1000);
  looter->lootCarried = 5;
  OriginalUnit* gone = Pirate(13, 0, kSeaX + 3000);
  g_rememberedUnit = &gone->header;  // carries nothing: not selected with the looters
  CentreAt(kSeaX, kSeaY);
  int32_t x = g_cameraTargetX;
  CycleOriginalBattleUnits004167e0();
  EXPECT_EQ(g_rememberedUnit, nullptr);
  EXPECT_EQ(g_cameraTargetX, x);
  CycleOriginalBattleUnits004167e0();
  EXPECT_EQ(g_rememberedUnit, &looter->header) << "the next step starts from the first selected";
  ExpectCentredOn(looter);
}

TEST_F(UnitSelection, NoUnitOfTheKindLeavesTheSelectionEmptyAndTheRememberedUnitNull) {
  OriginalUnit* pirate = Pirate(13, kCutlass, kSeaX + 1000);
  g_rememberedKind = &pirate->header;
  CentreAt(kSeaX, kSeaY);
  int32_t x = g_cameraTargetX, y = g_cameraTargetY;
  CycleOriginalBattleUnitsOfType10Or11();
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(g_rememberedKind, nullptr);
  EXPECT_EQ(g_cameraTargetX, x);
  EXPECT_EQ(g_cameraTargetY, y);
}

TEST_F(UnitSelection, TheGroupSelectionTakesUnitsOnTheInactiveRingAndTheCycleKeepsTheGroup) {
  OriginalUnit* other = Pirate(13, kCutlass, kSeaX + 4000, 2);
  OriginalUnit* aboard = Pirate(15, kMusket, kSeaX + 3000, 3);
  OriginalUnit* ashore = Pirate(13, kCutlass, kSeaX + 1000, 3);
  MoveOriginalEntityToInactiveList(&aboard->header);
  EXPECT_EQ(SelectOriginalBattleUnitsByField324(3), &ashore->header);
  EXPECT_EQ(Selection(), (std::set<OriginalEntity*>{&ashore->header, &aboard->header}));
  EXPECT_EQ(g_rememberedGroupUnit, &ashore->header);
  g_rememberedGroupUnit = &other->header;  // of another group: reset to the first
  CycleOriginalBattleUnitsByField324(3);
  EXPECT_EQ(g_rememberedGroupUnit, &aboard->header);
  ExpectCentredOn(aboard);
  EXPECT_EQ(Selection().size(), 2u) << "the group stays selected whole";
}

}  // namespace
