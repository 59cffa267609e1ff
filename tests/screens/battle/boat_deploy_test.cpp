// The rowing-boat deployment over the ship in g_battleTarget: the adds
// within the ship's stock, the boat's load and the byte counts, the
// officer cursor, and the launch that places the boats on water and
// unlinks their records, or keeps a row aboard when no water is found.
#include "screens/battle/boat_deploy.h"

#include <string>
#include <vector>

#include "battle_update_fixture.h"
#include "battle_water_source.h"
#include "save/image_vars.h"
#include "ships/ship_boats.h"

namespace {

class BoatDeploy : public BattleUpdateTest {
 protected:
  void SetUp() override {
    BattleUpdateTest::SetUp();
    source_.Install(kSeaX - BattleWaterSource::kPixels / 2 * 256, kSeaY - BattleWaterSource::kPixels / 2 * 256);
    g_battleTarget = &flagship_->header;
  }
  void TearDown() override {
    g_battleTarget = nullptr;
    source_.Restore();
    BattleUpdateTest::TearDown();
  }
  static void Send(uint32_t code, int32_t id) {
    OriginalControlNode control{};
    control.id = id;
    OriginalControlEvent event{};
    event.code = code;
    event.control = &control;
    HandleOriginalRowingBoatDeploy(&event);
  }
  static void Category(int32_t category) { Send(kUiEventPressed, kBoatFirstCategory + category - 1); }
  static void Add(int32_t row, int times = 1) {
    for (int i = 0; i < times; ++i) Send(kUiEventPressed, 10 * row + kBoatAdd);
  }
  void OpenWithBoats(int boats) {
    for (int i = 0; i < boats; ++i) CreateOriginalShipLinkedRecord(flagship_);
    OriginalControlEvent open{};
    open.code = kUiEventActivated;
    HandleOriginalRowingBoatDeploy(&open);
  }
  // Five sailors a row: enough oarsmen to launch.
  void Man(int32_t row) {
    Category(kBoatSailors);
    Add(row, 5);
  }
  std::vector<std::string> ChainNames() const {
    std::vector<std::string> names;
    for (auto* b = static_cast<OriginalShipLinkedRecord*>(flagship_->boatChain); b != nullptr; b = b->next)
      names.emplace_back(b->name);
    return names;
  }
  BoatDeploymentRow& Row(int r) { return BoatDeploymentRows()[r]; }

  BattleWaterSource source_;
};

TEST_F(BoatDeploy, AShipWithExactlyItsMinimumCrewOfSailorsGivesNone) {
  uint8_t keep = og_alias_g_shipConditionTierTable[flagship_->shipType].conditionTier;
  OpenWithBoats(1);
  for (uint32_t extra : {0u, 1u}) {
    SCOPED_TRACE(extra);
    Row(0).sailors = 0;
    flagship_->sailorCount = keep + extra;
    Category(kBoatSailors);
    Add(0, 3);
    EXPECT_EQ(Row(0).sailors, extra);
  }
}

TEST_F(BoatDeploy, TwoRowsTakeAmmunitionUntilTheyAreWithinOneUnitOfTheShipsStock) {
  OpenWithBoats(2);
  flagship_->shotUnits = 5 * 2048;
  Category(kBoatGunpowder);
  for (int i = 0; i < 6; ++i) Add(i % 2);
  EXPECT_EQ(Row(0).ammunition + Row(1).ammunition, flagship_->shotUnits - 2048);
}

TEST_F(BoatDeploy, ARowCountStopsAt255ThoughTheLoadWouldTakeMore) {
  OpenWithBoats(1);
  flagship_->smallArmsB = 1000;
  Category(6);  // pistols
  Add(0, 300);
  EXPECT_EQ(Row(0).pistols, 255);
  EXPECT_LE(Row(0).load, static_cast<uint32_t>(og_alias_g_rowboatCargoCapacity));
}

TEST_F(BoatDeploy, SteppingTheOfficerCursorBackFromTheFirstShowsTheLast) {
  OpenWithBoats(1);
  Row(0).officerCount = 3;
  Row(0).officerCursor = 0;
  Send(kUiEventPressed, kBoatPrevious);
  EXPECT_EQ(Row(0).officerCursor, 2);
  Send(kUiEventPressed, kBoatNext);
  EXPECT_EQ(Row(0).officerCursor, 0) << "and forward from the last the first";
}

TEST_F(BoatDeploy, LaunchingSeveralUnlinksTheRecordsFromTheEndFirst) {
  OpenWithBoats(3);
  std::vector<std::string> before = ChainNames();
  ASSERT_EQ(before.size(), 3u);
  flagship_->sailorCount = 40;
  Man(1), Man(2);
  Send(kUiEventReleased, kBoatLaunch);
  EXPECT_EQ(ChainNames(), std::vector<std::string>{before[2]}) << "rows 1 and 2 held the second and first records";
  EXPECT_EQ(flagship_->sailorCount, 30u);
}

TEST_F(BoatDeploy, ALandlockedShipKeepsTheRowAboardAfterSixtyFourTurns) {
  source_.pixels.assign(source_.pixels.size(), TerrainPixel(1, 0));
  OpenWithBoats(1);
  flagship_->sailorCount = 40;
  Man(0);
  Send(kUiEventReleased, kBoatLaunch);
  EXPECT_EQ(ChainNames().size(), 1u);
  EXPECT_EQ(flagship_->sailorCount, 40u) << "the men stay aboard";
}

}  // namespace
