// The map's load, update step and teardown: which towns get markers and
// which ships an empty town loses, where treasure markers stand, the
// loyalty and idle adviser movies, the career's end at loyalty 0, and the
// markers released at teardown.
#include "map_fixture.h"
#include "runtime/arena.h"
#include "world/buried_treasure.h"
#include "world/letters_of_marque.h"

namespace {

class MapView : public MapTest {
 protected:
  void TearDown() override {
    g_beachSiteTable = nullptr;
    g_beachSiteCount = 0;
    og_alias_g_buriedTreasureHead = og_alias_g_buriedTreasureCount = 0;
    g_endgameOutcomeCode = 0;
    g_pendingViewCallback = nullptr;
    MapTest::TearDown();
  }
  // The loyalty score made exactly n through the gold balance.
  // The loyalty score made exactly n through the gold balance, which also
  // counts in the fleet's valuation.
  static void SetLoyalty(int32_t n) {
    og_alias_g_playerGoldBalance = 0;
    for (int i = 0; i < 20; ++i) {
      UpdateOriginalLoyaltyScore();
      if (og_alias_g_loyaltyScore == n) return;
      og_alias_g_playerGoldBalance += n - og_alias_g_loyaltyScore;
    }
    FAIL() << "no gold balance gives loyalty " << n;
  }
  static OriginalShip* TownShip(uint32_t town, uint8_t allegiance) {
    OriginalShip* ship = CreateOriginalShip(1, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->homeTown = static_cast<uint8_t>(town);
    return ship;
  }
};

TEST_F(MapView, AnEmptyTownLosesItsShipsButThePlayersAndTownsEightyUpGetNoMarker) {
  Populate(14, 35000000, 65000000);
  Populate(82, 60000000, 60000000);
  OriginalShip* npc = TownShip(20, 2);
  OriginalShip* player = TownShip(20, kAllegiancePlayer);
  OriginalShip* elsewhere = TownShip(14, 2);
  Load();
  EXPECT_NE(npc->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(player->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(elsewhere->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(Marker(20), nullptr);
  EXPECT_EQ(Marker(82), nullptr) << "towns 80-84 are never marked";
  ASSERT_NE(Marker(14), nullptr);
  EXPECT_EQ(Marker(14)->header.x, 35000000u);
  EXPECT_EQ(Marker(14)->markerKind, kMarkerTown);
  ASSERT_NE(Marker(kFlagshipMarkerIndex), nullptr);
  EXPECT_EQ(Marker(kFlagshipMarkerIndex)->header.x, static_cast<uint32_t>(kPortRoyalX));
  EXPECT_EQ(g_entityClassSlots[kSceneryClass].count, 3u) << "the flagship, Port Royal and town 14";
}

TEST_F(MapView, TreasureMarkersStandAtTheirTownOrBeachRowAndOthersAreSkipped) {
  Populate(3, 40000000, 50000000);
  OriginalBeachSite beaches[6]{};
  beaches[5].x = 77000000, beaches[5].y = 88000000;
  g_beachSiteTable = beaches;
  g_beachSiteCount = 6;
  int32_t sites[3] = {3, 90, 85 + 6};  // a town, beach row 5, a row past the table
  // The list links are 32-bit: its records come from the game heap.
  constexpr uint32_t kBytes = 3 * sizeof(OriginalBuriedTreasureRecord);
  auto* treasures = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(kBytes));
  memset(treasures, 0, kBytes);
  for (int i = 0; i < 3; ++i) {
    treasures[i].site = sites[i];
    InsertOriginalBuriedTreasureRecord(&treasures[i]);
  }
  Load();
  ASSERT_NE(Marker(88), nullptr);
  EXPECT_EQ(Marker(88)->header.x, 40000000u);
  EXPECT_EQ(Marker(88)->markerKind, kMarkerTreasure);
  EXPECT_EQ(Marker(88)->markerTreasure, EntityLink(&treasures[0]));
  ASSERT_NE(Marker(175), nullptr);
  EXPECT_EQ(Marker(175)->header.x, 77000000u);
  EXPECT_EQ(Marker(175)->header.y, 88000000u);
  EXPECT_EQ(Marker(176), nullptr) << "outside the beach table";
  TeardownOriginalCaribbeanMapView(nullptr);
  g_teardownViewCallback = nullptr;
  og_alias_g_buriedTreasureHead = og_alias_g_buriedTreasureCount = 0;
  OriginalFree(treasures);
}

TEST_F(MapView, LoyaltyMoviesPlayOnlyAtTheExactScoresOncePerVisit) {
  Load();
  struct Case {
    int32_t score;
    const char* movie;
  };
  const Case cases[] = {{26, "gfx/ad/fm/fmloy0.smk"},   {22, nullptr},
                        {23, "gfx/ad/fm/fmloy1.smk"},   {19, nullptr},
                        {18, "gfx/ad/fm/fmloy15d.smk"}, {3, "gfx/ad/fm/fmloy4.smk"}};
  for (const Case& c : cases) {
    ResetOriginalMovieRequests(1);
    SetLoyalty(c.score);
    UpdateOriginalCaribbeanMapView(nullptr);
    EXPECT_EQ(QueuedMovies(), c.movie == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.movie})
        << c.score;
  }
  ResetOriginalMovieRequests(1);
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_TRUE(QueuedMovies().empty()) << "once per visit";
  Send(kUiEventActivated, 0);  // a new visit
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_EQ(QueuedMovies(), std::vector<std::string>{"gfx/ad/fm/fmloy4.smk"});
  EXPECT_EQ(g_pendingViewCallback, nullptr);
}

TEST_F(MapView, LoyaltyZeroEndsTheCareerEvenUnderWay) {
  Load();
  g_worldMapFlags |= kWorldMapVoyage;
  g_activeSimState = kSimWorld;
  SetLoyalty(0);
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_TRUE(Queued("gfx/ad/fm/fmloy5.smk"));
  EXPECT_EQ(g_endgameOutcomeCode, 4);
  EXPECT_TRUE(OriginalViewIsPending(kViewEndgame));
  EXPECT_EQ(g_presentationFlags & kPresentationFadedOut, 0u) << "no fade to black";
}

TEST_F(MapView, TheIdleMovieComesAtOneHundredThousandStepsAndTheCountRestarts) {
  Load();
  SetLoyalty(30);
  g_mapCutsceneShownFlags = 0xffff;  // the timed and loyalty advice already shown
  g_mapIdleTickCounter = kMapIdleMovieSteps - 1;
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_EQ(g_mapIdleTickCounter, kMapIdleMovieSteps);
  EXPECT_TRUE(QueuedMovies().empty());
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_EQ(g_mapIdleTickCounter, 1);
  std::vector<std::string> queued = QueuedMovies();
  ASSERT_LE(queued.size(), 1u) << "roll 1 queues nothing";
  if (!queued.empty()) {
    EXPECT_EQ(queued[0].rfind("gfx/ad/cnk/cn", 0), 0u) << queued[0];
  }
}

TEST_F(MapView, TheUpdateWritesTheDateAndTeardownReleasesEveryMarker) {
  Populate(14, 35000000, 65000000);
  Load();
  g_currentDate.year = 1650, g_currentDate.month = 2;
  og_alias_g_gameClockDay = 7;
  UpdateOriginalCaribbeanMapView(nullptr);
  EXPECT_STREQ(Control(1001)->caption, "March 7, 1650");
  EXPECT_GT(og_alias_g_activeEntityCount, 1u);
  ASSERT_GT(g_entityClassSlots[kSceneryClass].count, 0u);
  TeardownOriginalCaribbeanMapView(nullptr);
  g_teardownViewCallback = nullptr;
  EXPECT_EQ(g_entityClassSlots[kSceneryClass].count, 0u);
  EXPECT_EQ(g_caribbeanMapSprites, nullptr);
  EXPECT_EQ(g_mapAnimationBundle, nullptr);
  EXPECT_EQ(g_currentUiRoot, nullptr);
  EXPECT_EQ(flagship_->header.flags & kEntityNew, 0u);
}

}  // namespace
