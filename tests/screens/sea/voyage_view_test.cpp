// The voyage view over its files (written by the shared fixture writer):
// the window names the port of the escort either way round, the flagship
// is placed at the spawn town (or stays without one) with its voyage hold
// released and a wait in its place, saving is refused,
// and the port becomes pending after the 256th update and never again,
// with or without the layout file.
#include "screens/sea/voyage_view.h"

#include <sys/stat.h>

#include "fixtures/voyage_files.h"
#include "map_fixture.h"

namespace {

constexpr uint32_t kSpawnTown = 12;

class VoyageView : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_EQ(mkdir("gfx/voy", 0755) == 0 && mkdir("gfx/ts", 0755) == 0, true);
    Put("gfx/voy/voy.spb", WriteSpriteBundle(VoyageSprites()));
    Put("gfx/voy/voy.qxt", WriteQxtLayout(VoyageLayout()));
    Put("gfx/ts/fonts.fst", VoyageFontTable());
    Put("gfx/ts/fonts.spb", WriteSpriteBundle(VoyageFontSprites()));
    Populate(kSpawnTown, 60000000, 70000000);
    g_voyageSpawnTownIndex = kNoVoyageSpawnTown;
    g_escortRouteTownIndex = static_cast<int32_t>(kSpawnTown);
    og_alias_g_currentTownIndex = static_cast<int16_t>(kPortRoyal);
    g_pendingViewCallback = nullptr;
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownOriginalVoyageView) TeardownOriginalVoyageView(nullptr);
    g_voyageSpawnTownIndex = kNoVoyageSpawnTown;
    MapTest::TearDown();
  }
  static const char* Line() {
    OriginalControlNode* line = g_currentUiRoot != nullptr ? FindOriginalRootControl(g_currentUiRoot, 1) : nullptr;
    return line != nullptr ? line->caption : nullptr;
  }
};

TEST_F(VoyageView, TheWindowNamesThePortOfTheEscortEitherWayRound) {
  struct Case {
    int32_t v;
    std::string line;
  } cases[] = {
      {0, std::string("You are escorted safely into ") + g_townNames[0]},
      {static_cast<int32_t>(kSpawnTown), std::string("You are escorted safely into ") + g_townNames[kSpawnTown]},
      {-1 - static_cast<int32_t>(kSpawnTown), std::string("Your escort brings you safely into ") + g_townNames[kSpawnTown]},
      {-87, "Your escort brings you safely into "},  // past the name table: nobody
  };
  for (const Case& c : cases) {
    g_escortRouteTownIndex = c.v;
    InitializeOriginalVoyageView(nullptr);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(std::string(Line()), c.line) << c.v;
    TeardownOriginalVoyageView(nullptr);
  }
}

TEST_F(VoyageView, TheLoadStopsTheWorldRefusesSavingAndPlacesTheFlagship) {
  g_voyageSpawnTownIndex = kSpawnTown;
  flagship_->voyageWord = 5;
  flagship_->header.flags |= 0x2;
  ASSERT_NE(AddOriginalEntityAction(&flagship_->header.actionRoot, 1, 0, 21), nullptr);  // a voyage hold
  InitializeOriginalVoyageView(nullptr);
  EXPECT_EQ(g_activeViewId, kViewVoyage);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  EXPECT_EQ(g_targetFrameRate, 60u);
  EXPECT_NE(g_presentationFlags & kPresentationNoSave, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationNoAdviserMovies, 0u);
  EXPECT_EQ(g_updateViewCallback, UpdateOriginalVoyageView);
  EXPECT_EQ(og_alias_g_currentTownIndex, static_cast<int16_t>(kSpawnTown));
  EXPECT_EQ(g_voyageSpawnTownIndex, kNoVoyageSpawnTown);
  EXPECT_GE(ShipX(flagship_), 60000000);
  EXPECT_LT(ShipX(flagship_), 60000000 + 8 * 1024);
  EXPECT_NE(flagship_->header.flags & kEntityNew, 0u);
  auto* current = static_cast<OriginalEntityActionNode*>(flagship_->header.actionRoot.current);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c1b50));
  EXPECT_EQ(FindOriginalEntityActionByTag(&flagship_->header.actionRoot, 21), nullptr) << "the hold is released";
  EXPECT_EQ(flagship_->voyageWord, 0);
  EXPECT_EQ(flagship_->header.flags & 0x2u, 0u);
  TeardownOriginalVoyageView(nullptr);
  EXPECT_EQ(g_presentationFlags & kPresentationNoAdviserMovies, 0u);
  EXPECT_EQ(flagship_->header.flags & kEntityNew, 0u);
}

TEST_F(VoyageView, WithoutASpawnTownTheFlagshipStaysWhereItIs) {
  InitializeOriginalVoyageView(nullptr);
  EXPECT_EQ(ShipX(flagship_), kPortRoyalX);
  EXPECT_EQ(ShipY(flagship_), kPortRoyalY);
  EXPECT_EQ(og_alias_g_currentTownIndex, static_cast<int16_t>(kPortRoyal));
}

TEST_F(VoyageView, ThePortIsRequestedAfterThe256thUpdateOnceWithOrWithoutTheLayout) {
  for (bool layout : {true, false}) {
    if (!layout) unlink("gfx/voy/voy.qxt");
    g_pendingViewCallback = nullptr;
    InitializeOriginalVoyageView(nullptr);
    EXPECT_EQ(g_currentUiRoot != nullptr, layout);
    for (int update = 0; update < 256; ++update) UpdateOriginalVoyageView(nullptr);
    EXPECT_EQ(g_pendingViewCallback, nullptr) << "256 updates shown";
    g_presentationFlags &= ~kPresentationFadedOut;
    UpdateOriginalVoyageView(nullptr);
    EXPECT_TRUE(OriginalViewIsPending(kViewFrontPort));
    EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
    EXPECT_EQ(g_activeSimState, kSimStopped);
    g_pendingViewCallback = nullptr;
    for (int update = 0; update < 1000; ++update) UpdateOriginalVoyageView(nullptr);
    EXPECT_EQ(g_pendingViewCallback, nullptr) << "however long the fade takes";
    TeardownOriginalVoyageView(nullptr);
  }
}

}  // namespace
