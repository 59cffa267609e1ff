// The signal flags and the navigation markers: a flag rises in 25 draws with
// its sound's volume climbing from 5 to 245, a new flag first lowers the old
// one, lowering releases the sound; block 25 round-trips and a restore drops
// the sound references of the saving run; the markers list only towns beyond
// 573,440 units, the closest fleet only between 614,400 and 2,457,600, and
// sit on the rim of the sea area by their bearings.
#include "fixtures/sailing_flag_writer.h"
#include "gfx/control_geometry.h"
#include "gfx/ui_root.h"
#include "sailing_screen_fixture.h"

namespace {

class SailingFlags : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Load();  // the map's animation bundle serves as the flags' bundle
    g_flagAnimationBundle = g_mapAnimationBundle;
    memset(g_sailingFlagRecords, 0, sizeof g_sailingFlagRecords);
    for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) r.currentAnimation = r.pendingAnimation = -1;
    control_.id = kFirstFlagControl + kSignalFlagRecord;
    g_activeSimState = kSimSailing;
  }
  void TearDown() override {
    g_flagAnimationBundle = nullptr;
    memset(g_sailingFlagRecords, 0, sizeof g_sailingFlagRecords);
    MapTest::TearDown();
  }
  void Draw() {
    RECT rect{500, 100, 560, 170};
    DrawOriginalSailingFlagControl(&control_, &rect, &rect);
  }
  static OriginalSailingFlagRecord& Flag() { return g_sailingFlagRecords[kSignalFlagRecord]; }

  OriginalControlNode control_{};
};

TEST_F(SailingFlags, AFlagRisesInTwentyFiveDrawsWithItsSoundRampingUp) {
  Flag().pendingAnimation = 8;
  Draw();  // selects the flag and starts its sound, silent
  EXPECT_EQ(Flag().currentAnimation, 8);
  EXPECT_EQ(Flag().pendingAnimation, kFlagNothingPending);
  EXPECT_EQ(Flag().flagSound.volume, 0);
  EXPECT_EQ(Flag().flagSound.table, g_flagSoundTable);
  EXPECT_LT(Flag().flagSound.entry, 3);
  EXPECT_EQ(Flag().flagSound.x, 530);
  for (int32_t call = 1; call <= 25; ++call) {
    Draw();
    EXPECT_EQ(Flag().raiseHeight, 2 * call);
    EXPECT_EQ(Flag().flagSound.volume, 10 * call - 5);
  }
  EXPECT_EQ(Flag().flagSound.volume, 245);
  Draw();
  EXPECT_EQ(Flag().raiseHeight, kFlagFullHeight) << "stays up";
}

TEST_F(SailingFlags, ANewFlagFirstLowersTheOldOneAndLoweringEndsTheSound) {
  Flag().pendingAnimation = 5;
  for (int i = 0; i < 26; ++i) Draw();
  ASSERT_EQ(Flag().raiseHeight, kFlagFullHeight);
  Flag().pendingAnimation = 6;
  for (int i = 0; i < 25; ++i) Draw();
  EXPECT_EQ(Flag().raiseHeight, 0);
  EXPECT_EQ(Flag().currentAnimation, 5) << "the old flag until it is down";
  Draw();
  EXPECT_EQ(Flag().currentAnimation, 6);

  for (int i = 0; i < 25; ++i) Draw();
  Flag().pendingAnimation = kFlagLower;
  Draw();
  EXPECT_EQ(Flag().raiseHeight, 48);
  EXPECT_EQ(Flag().flagSound.volume, 235);
  for (int i = 0; i < 25; ++i) Draw();
  EXPECT_EQ(Flag().currentAnimation, kFlagNone);
  EXPECT_EQ(Flag().flagAnimation.node, nullptr);
  EXPECT_EQ(Flag().flagSound.voice, nullptr);
  EXPECT_EQ(Flag().pendingAnimation, kFlagLower) << "stays asked down";
}

TEST_F(SailingFlags, NothingMovesWhilePausedAndTheBannerOnlyScrolls) {
  Flag().pendingAnimation = 8;
  g_presentationFlags |= kPresentationPaused;
  Draw();
  EXPECT_EQ(Flag().pendingAnimation, 8);
  g_presentationFlags &= ~kPresentationPaused;

  OriginalSailingFlagRecord& banner = g_sailingFlagRecords[kBannerOnlyRecord];
  banner.bannerWidth = 100;
  banner.pendingAnimation = 3;
  control_.id = kFirstFlagControl + kBannerOnlyRecord;
  og_pack_g_currentEntityCadence = 1;
  Draw();
  EXPECT_EQ(banner.scrollOffset, 100) << "wrapped to the width + 1, then one step";
  og_pack_g_currentEntityCadence = 2;
  Draw();
  EXPECT_EQ(banner.scrollOffset, 100) << "only on odd steps";
  EXPECT_EQ(banner.pendingAnimation, 3) << "the banner has no flag";
}

TEST_F(SailingFlags, BlockTwentyFiveRoundTripsAndARestoreClearsTheOldSounds) {
  SailingFlagFixture records[5];
  for (int32_t i = 0; i < kFlagRecordCount; ++i) {
    SailingFlagFixture& r = records[i];
    r.raiseHeight = 10 * i, r.scrollOffset = i + 3, r.currentAnimation = i, r.pendingAnimation = -2;
    r.ownerEntity = 0x1000u + i, r.soundX = 7 * i;
    r.volume = 200, r.entry = i % 3, r.voice = 0x5000000u + i, r.table = 0x6000000u;
    r.reservedFill = static_cast<uint8_t>(i + 1);
  }
  std::vector<uint8_t> block = WriteSailingFlagBlock(records);
  ASSERT_EQ(block.size(), kSailingFlagBlockSize);
  EXPECT_EQ(RestoreOriginalSailingFlagRecords(block.data(), kSailingFlagBlockSize - 1), 0) << "short";
  EXPECT_EQ(RestoreOriginalSailingFlagRecords(nullptr, kSailingFlagBlockSize), 0);
  ASSERT_EQ(RestoreOriginalSailingFlagRecords(block.data(), kSailingFlagBlockSize), 1);
  for (int32_t i = 0; i < kFlagRecordCount; ++i) {
    const OriginalSailingFlagRecord& r = g_sailingFlagRecords[i];
    EXPECT_EQ(r.raiseHeight, 10 * i);
    EXPECT_EQ(r.scrollOffset, i + 3);
    EXPECT_EQ(r.currentAnimation, i);
    EXPECT_EQ(r.ownerEntity, 0x1000u + i);
    EXPECT_EQ(r.flagSound.x, 7 * i);
    EXPECT_EQ(r.flagSound.entry, i % 3);
    EXPECT_EQ(r.reserved[127], i + 1);
    EXPECT_EQ(r.flagSound.voice, nullptr) << "no voice of the saving run";
    EXPECT_EQ(r.flagSound.table, nullptr);
    EXPECT_EQ(r.flagSound.volume, 0);
  }
  std::vector<uint8_t> again(kSailingFlagBlockSize);
  SaveOriginalSailingFlagRecords(again.data());
  for (size_t at = 0; at < again.size(); ++at) {
    size_t offset = at % kFileSize_OriginalSailingFlagRecord;
    bool sound = offset == 56 || (offset >= 60 && offset < 68);  // volume, voice, table
    if (!sound) {
      EXPECT_EQ(again[at], block[at]) << at;
    }
  }
}

class SailingMarkers : public SailingScreenTest {
 protected:
  static constexpr int32_t kX = 20000000, kY = 20000000;
  void SetUp() override {
    SailingScreenTest::SetUp();
    for (uint32_t t = 0; t < kTownCount; ++t) g_townRecords[t].population = 0;
    flagship_->header.x = kX, flagship_->header.y = kY;
  }
  static SailingNavigationRecord& Nav(int32_t i) { return g_navigationRecords[i]; }
  static OriginalControlNode* MarkerControl(int32_t i) { return static_cast<OriginalControlNode*>(Nav(i).control); }
};

TEST_F(SailingMarkers, OnlyTownsBeyondTheLimitAreListedNearestFirst) {
  // town, distance east of the flagship
  const int32_t towns[][2] = {{3, 573440}, {4, 900000}, {5, 600000}, {6, 3000000}, {7, 700000}, {8, 2000000}};
  for (const auto& t : towns) Populate(static_cast<uint32_t>(t[0]), kX + t[1], kY);
  RefreshOriginalSailingNavigationTargets();
  const uint32_t expected[] = {5, 7, 4, 8};
  for (int32_t i = 0; i < kTownMarkerCount; ++i) EXPECT_EQ(Nav(i).target, expected[i]) << i;
  EXPECT_EQ(Nav(0).distance, 600000u);
  EXPECT_EQ(Nav(0).targetHeading, 64) << "east";
  EXPECT_EQ(std::string(Nav(0).text), std::string(g_townNames[5]) + ", approx. 7 miles");
  EXPECT_TRUE(Shown(MarkerControl(3)));

  for (uint32_t t = 0; t < kTownCount; ++t) g_townRecords[t].population = 0;
  Populate(9, kX, kY + 800000);
  RefreshOriginalSailingNavigationTargets();
  EXPECT_EQ(Nav(0).target, 9u);
  EXPECT_EQ(Nav(0).targetHeading, 128) << "south";
  EXPECT_TRUE(Shown(MarkerControl(0)));
  EXPECT_FALSE(Shown(MarkerControl(1))) << "free slots hide";
}

TEST_F(SailingMarkers, TheClosestFleetLiesStrictlyBetweenTheTwoBounds) {
  struct Row {
    int32_t distance;
    bool dormant;
    bool listed;
  };
  // distance west of the flagship, dormant, becomes the closest fleet
  const Row rows[] = {{614400, false, false}, {614401, false, true}, {2457599, false, true},
                      {2457600, false, false}, {1000000, true, false}};
  for (const Row& r : rows) {
    OriginalShip* other = OtherFleet(kX - r.distance, kY);
    if (r.dormant) other->header.flags |= kEntityDormant;
    RefreshOriginalSailingNavigationTargets();
    SCOPED_TRACE(r.distance);
    EXPECT_EQ(Nav(kFleetMarkerRecord).target != 0, r.listed);
    EXPECT_EQ(Shown(MarkerControl(kFleetMarkerRecord)), r.listed);
    if (r.listed) {
      EXPECT_EQ(Nav(kFleetMarkerRecord).target, EntityLink(&other->header));
      EXPECT_EQ(Nav(kFleetMarkerRecord).targetHeading, 192) << "west";
      char text[64];
      snprintf(text, sizeof text, "Closest fleet, approx. %d miles", r.distance / 81920);
      EXPECT_STREQ(Nav(kFleetMarkerRecord).text, text);
    }
    ReleaseOriginalEntity(&other->header);
  }
}

TEST_F(SailingMarkers, MarkersSitOnTheRimByBearingAndTheOthersTurnOneStep) {
  RECT client{}, sea{};
  ASSERT_TRUE(ResolveOriginalControlRectangle(FindOriginalRootClient(g_currentUiRoot), &client));
  ASSERT_TRUE(ResolveOriginalRootControlRectangle(g_currentUiRoot, kSeaAreaControl, &sea));
  int32_t cx = (sea.left + sea.right + 1) >> 1, cy = (sea.top + sea.bottom + 1) >> 1;
  int32_t r = (sea.right - sea.left + 1) >> 1;
  Nav(0).targetHeading = 64;
  Nav(1).targetHeading = 128;
  Nav(kFleetMarkerRecord).shownHeading = 0, Nav(kFleetMarkerRecord).targetHeading = 64;
  Nav(kHeadingMarkerRecord).shownHeading = 10, Nav(kHeadingMarkerRecord).targetHeading = 250;
  UpdateOriginalSailingNavigationMarkers();
  EXPECT_EQ(MarkerControl(0)->left + client.left, cx + r) << "east on the rim";
  EXPECT_EQ(MarkerControl(0)->top + client.top, cy);
  EXPECT_EQ(MarkerControl(1)->left + client.left, cx);
  EXPECT_EQ(MarkerControl(1)->top + client.top, cy + r) << "south on the rim";
  EXPECT_EQ(Nav(kFleetMarkerRecord).shownHeading, 1) << "one step toward 64";
  EXPECT_EQ(Nav(kHeadingMarkerRecord).shownHeading, 9) << "the short way round";
  struct Turn {
    uint8_t shown, target, next;
  };
  // shown, target, next shown
  const Turn turns[] = {{0, 0, 0}, {0, 128, 255}, {0, 129, 255}, {0, 127, 1}, {200, 10, 201}, {10, 200, 9}};
  for (const Turn& t : turns) EXPECT_EQ(TurnOriginalMarkerHeading(t.shown, t.target), t.next) << int{t.shown};
}

}  // namespace
