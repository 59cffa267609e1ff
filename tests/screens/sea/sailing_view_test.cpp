// The sailing view's load, step, modal pause and teardown over the demo
// sailing files: the trees and surfaces, the spiral off the land, steering,
// the nearby fleets with Tab and their description, thunder, and the flag
// sounds faded before everything is released.
#include <filesystem>
#include <vector>

#include "entity/entity_update.h"
#include "fixtures/sailing_flag_writer.h"
#include "gfx/control_geometry.h"
#include "sailing_view_fixture.h"
#include "screens/sea/caribbean_map_view.h"
#include "audio/image_vars.h"
#include "fixtures/audio_files.h"
#include "fixtures/dummy_audio.h"

namespace {

constexpr uint32_t kTab = 0x9, kShift = 0x10, kRight = 0x27;

using SailingView = SailingViewTest;

TEST_F(SailingView, LoadBuildsTheEightRootsTheSurfacesAndSelectsTheFlagship) {
  for (int visit = 0; visit < 2; ++visit) {
    Load();
    for (OriginalUiRoot* root : {g_currentUiRoot, g_rightHandInfoRoot, g_foodPopupRoot, g_escortPopupRoot,
                                 g_infoPopupRoot, g_leavingConfirmRoot, g_arrivalPopupRoot, g_surrenderedUnitsRoot})
      EXPECT_NE(root, nullptr);
    EXPECT_NE(g_leavingConfirmRoot, g_surrenderedUnitsRoot) << "two trees of one window";
    EXPECT_EQ(g_viewportNode, Control(kSailingViewportControl));
    EXPECT_NE(g_sailingCacheSurface, nullptr);
    EXPECT_NE(g_terrainSourceSurface, nullptr);
    EXPECT_EQ(g_selectedEntity, &flagship_->header);
    EXPECT_EQ(g_activeViewId, kViewSailing);
    EXPECT_EQ(g_activeSimState, kSimSailing);
    EXPECT_EQ(g_mapTileScale, kSailingMapTileScale);
    EXPECT_EQ(g_drawClipRect.left, demo_sailing::kSeaArea.left);
    EXPECT_EQ(g_drawClipRect.bottom, demo_sailing::kSeaArea.bottom);
    // Not advised until the first arrival refresh; the flown nation pressed
    // and hoisted on record 2.
    EXPECT_NE(Control(kSailingMapButton)->flags & kControlDisabled, 0u);
    EXPECT_NE(Control(kSailingHarbourButton)->flags & kControlDisabled, 0u);
    EXPECT_NE(Control(31)->flags & kControlPressed, 0u);
    EXPECT_EQ(Control(30)->flags & kControlPressed, 0u);
    EXPECT_EQ(Pending(2), 1);
    EXPECT_EQ(flagship_->encounterOffer, 255);
    EXPECT_EQ(flagship_->sailSetting, 255);

    TeardownSailingView(nullptr);
    g_teardownViewCallback = nullptr;
    EXPECT_EQ(g_currentUiRoot, nullptr);
    EXPECT_EQ(g_sailingCacheSurface, nullptr);
    EXPECT_EQ(g_terrainSourceSurface, nullptr);
    EXPECT_EQ(g_sailingSprites, nullptr);
    EXPECT_EQ(g_sailMainAnimations, nullptr);
    EXPECT_EQ(g_spriteBundleCount, 1) << "only the fonts stay, for the next view to replace them";
  }
}

// Mended: a restored flag record's voice and sound table come from a
// former run; the load clears them with the rest of its sound state.
TEST_F(SailingView, ARestoredGameKeepsItsShipsButNoFormerVoices) {
  flagship_->encounterOffer = 9;
  static uint8_t stale[16];
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    r.flagSound.voice = r.flagSound.table = stale;
    r.flagSound.volume = 200;
    r.currentAnimation = 3;
  }
  g_presentationFlags |= kPresentationRestoring;
  Load();
  EXPECT_EQ(flagship_->encounterOffer, 9);
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    EXPECT_EQ(r.flagSound.voice, nullptr);
    EXPECT_EQ(r.flagSound.table, nullptr);
    EXPECT_EQ(r.flagSound.volume, 0);
    EXPECT_EQ(r.currentAnimation, -1);
  }
}

// A saved game's flag animations and banners point into the saving run's
// bundles: entering the view on the restored block starts every flag from
// no animation, with this run's banner.
TEST_F(SailingView, TheRestoredFlagBlocksAnimationsAndBannersGiveWayOnEntry) {
  SailingFlagFixture records[5];
  for (uint32_t i = 0; i < 5; ++i) {
    records[i].bannerFrame = 0x7100000u + i;
    records[i].animation[0] = 0x7200000u + i, records[i].animation[1] = 0x7300000u + i;
    records[i].animation[4] = 9;
  }
  std::vector<uint8_t> block = WriteSailingFlagBlock(records);
  ASSERT_EQ(RestoreOriginalSailingFlagRecords(block.data(), static_cast<uint32_t>(block.size())), 1);
  ASSERT_NE(g_sailingFlagRecords[0].flagAnimation.node, nullptr) << "the block carries the stale references";
  g_presentationFlags |= kPresentationRestoring;
  Load();
  const void* banner = g_sailingFlagRecords[0].bannerFrame;
  EXPECT_NE(banner, nullptr);
  for (const OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    EXPECT_EQ(r.flagAnimation.node, nullptr);
    EXPECT_EQ(r.flagAnimation.stepNode, nullptr);
    EXPECT_EQ(r.flagAnimation.countdown, 0u);
    EXPECT_EQ(r.bannerFrame, banner) << "one banner of this run's bundle for all";
  }
}

// Mended: without the layout there is no screen root, so the view does not
// run: its first step makes the map pending again.
TEST_F(SailingView, WithoutTheLayoutTheFirstStepGoesBackToTheMap) {
  ASSERT_EQ(remove("gfx/ss/ss.qxt"), 0);
  InitializeSailingView(nullptr);
  EXPECT_EQ(g_currentUiRoot, nullptr);
  UpdateSailingView(nullptr);
  EXPECT_EQ(g_pendingViewCallback, InitializeCaribbeanMapView);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  g_pendingViewCallback = nullptr;
}

TEST_F(SailingView, RightTurnsTheWantedHeadingAndClearsTheCourse) {
  Load();
  flagship_->header.heading = 250;
  g_presentationFlags |= kPresentationSailingCourseSet;
  g_activeSimState = kSimStopped;  // the world stands: only the keys act
  g_keyDown[kRight] = 1;
  UpdateSailingView(nullptr);
  EXPECT_EQ(flagship_->wantedHeading, 10);
  EXPECT_EQ(g_presentationFlags & kPresentationSailingCourseSet, 0u);
  EXPECT_NE(flagship_->header.flags & 0x1, 0u);
}

TEST_F(SailingView, NothingNearReadsNoCloseFleetsAndTabStaysAtZero) {
  Load();
  g_selectedNearbyIndex = 0;
  for (bool shift : {false, true}) {
    g_keyDown[kShift] = shift;
    Tap(kTab);
    UpdateOriginalSailingNearbyFleets();
    EXPECT_EQ(g_selectedNearbyIndex, 0u);
  }
  EXPECT_EQ(Text(1001), "No Close Fleets");
  for (int32_t id = 1002; id <= 1009; ++id) EXPECT_EQ(Text(id), "") << id;
  EXPECT_EQ(Text(kSailingSignalControl), "");
  EXPECT_EQ(Pending(0), -2);
  EXPECT_EQ(Pending(1), -2);
}

struct TabCase {
  bool town;
  bool shift;
  uint32_t from;
  uint32_t to;
};

TEST_F(SailingView, TabCyclesThroughTheFleetsAndTheNearTown) {
  Load();
  for (int i = 0; i < 3; ++i) Fleet(1, 2);
  const TabCase cases[] = {
      {true, false, 0, 1}, {true, false, 2, 3}, {true, false, 3, 0}, {true, true, 0, 3}, {true, true, 3, 2},
      // Mended: from beyond a list that shrank, Shift+Tab folds back to 0
      // instead of stepping onto the stale slots past its end.
      {true, true, 6, 0},
      {false, false, 2, 0}, {false, true, 0, 2}, {false, false, 0, 1},
  };
  for (const TabCase& c : cases) {
    g_townRecords[7] = {};
    if (c.town) g_townRecords[7].population = 500, g_townRecords[7].worldX = kSeaX, g_townRecords[7].worldY = kSeaY;
    g_selectedNearbyIndex = c.from;
    g_keyDown[kShift] = c.shift;
    Tap(kTab);
    UpdateOriginalSailingNearbyFleets();
    EXPECT_EQ(g_nearbyEntityCount, 3u);
    EXPECT_EQ(g_selectedNearbyIndex, c.to) << "town " << c.town << " shift " << c.shift << " from " << c.from;
  }
  // The town slot without a town folds back to 0.
  g_selectedNearbyIndex = 3;
  UpdateOriginalSailingNearbyFleets();
  EXPECT_EQ(g_selectedNearbyIndex, 0u);
}

TEST_F(SailingView, TheDescriptionShowsOnlyWhatIsKnownOfTheFleet) {
  Load();
  OriginalShip* leader = Fleet(0, 2);
  OriginalShip* second = CreateOriginalShip(0, 2);
  AttachOriginalShipToFleet(second, leader);
  leader->encounterOffer = 255;
  leader->encounterFlags = 0x800;  // the size only
  g_selectedNearbyIndex = 0;
  UpdateOriginalSailingNearbyFleets();
  EXPECT_EQ(Text(1001), "2 Ships");
  EXPECT_EQ(Text(1002), "");
  EXPECT_EQ(Pending(0), -2) << "the nation unknown lowers the other national flag";

  leader->encounterFlags = 0x800 | 0x400 | 0x2000;
  leader->encounterOffer = 9;
  UpdateOriginalSailingNearbyFleets();
  EXPECT_EQ(Text(1002), "2 Galleons");
  EXPECT_EQ(Text(1003), "");
  EXPECT_EQ(Pending(0), 2);
  EXPECT_EQ(Pending(1), 9);
  EXPECT_EQ(Text(kSailingSignalControl), "Request Food");
}

TEST_F(SailingView, TheStepShowsTheCashAndThundersOnlyAboveWind128) {
  std::filesystem::create_directories("Audio/Ambient");
  for (const char* thunder : g_sailAmbientAudioChoices) Put(thunder, MusicWav(MusicSamples(1, 2205)));
  DummyAudio audio([] { return 1; });
  ASSERT_TRUE(audio.Up());
  Load();
  og_alias_g_playerCashOnHand = 1234;
  flagship_->header.updateCallback = nullptr;  // the wind stays as set
  struct Case {
    uint8_t wind;
    uint64_t cadence;
    bool thunder;
  } cases[] = {{128, 256, false}, {129, 256, true}, {200, 384, true}, {200, 385, false}};
  for (const Case& c : cases) {
    ReleaseOriginalAudioStream(g_audioEngineOwner, g_secondaryAudioStreamId);
    g_secondaryAudioStreamId = -1;
    flagship_->windStrength = c.wind;
    og_pack_g_currentEntityCadence = c.cadence;
    g_activeSimState = kSimSailing;
    UpdateSailingView(nullptr);
    EXPECT_EQ(IsOriginalAudioStreamPlaying(g_audioEngineOwner, g_secondaryAudioStreamId), c.thunder ? 1 : 0)
        << int{c.wind} << " at " << c.cadence;
  }
  EXPECT_EQ(Text(kSailingCashControl), "$1234");
}

TEST_F(SailingView, AModalPanelPausesOnlyFromTheSailingState) {
  Load();
  ResumeOriginalSailingUpdatesAfterModal();
  EXPECT_EQ(g_activeSimState, kSimSailing) << "a resume without a suspend does nothing";
  SuspendOriginalSailingUpdatesForModal();
  EXPECT_EQ(g_activeSimState, kSimStopped);
  EXPECT_NE(g_currentUiRoot->flags & kRootInputBlocked, 0u);

  // Meanwhile entities are queued for drawing but not updated.
  static int updates;
  updates = 0;
  OriginalEntity* e = AllocateOriginalEntityByClass(2);
  ASSERT_NE(e, nullptr);
  e->x = kSeaX, e->y = kSeaY;
  e->viewMask = 0x2;
  e->updateCallback = reinterpret_cast<void*>(+[](OriginalEntity*) { return ++updates, 1; });
  og_ext_g_interactiveDrawQueue.count = 0;
  UpdateSailingView(nullptr);
  EXPECT_EQ(updates, 0);

  g_activeSimState = 1;
  ResumeOriginalSailingUpdatesAfterModal();
  EXPECT_EQ(g_activeSimState, 1u) << "resume only from 0";
  g_activeSimState = kSimStopped;
  ResumeOriginalSailingUpdatesAfterModal();
  EXPECT_EQ(g_activeSimState, kSimSailing);
  EXPECT_EQ(g_currentUiRoot->flags & kRootInputBlocked, 0u);
}

TEST_F(SailingView, TeardownFadesEveryFlagSoundAndZeroesTheRecords) {
  Load();
  const uint8_t volumes[5] = {0, 3, 12, 245, 5};
  for (uint32_t i = 0; i < 5; ++i) {
    g_sailingFlagRecords[i].flagSound.volume = volumes[i];
    g_sailingFlagRecords[i].raiseHeight = 50;
  }
  TeardownSailingView(nullptr);
  g_teardownViewCallback = nullptr;
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    EXPECT_EQ(r.flagSound.volume, 0);
    EXPECT_EQ(r.raiseHeight, 0);
    EXPECT_EQ(r.pendingAnimation, -1);
    EXPECT_EQ(r.currentAnimation, -1);
  }
}

// Mended: the wind force indexes 11 names and banner frames.
TEST_F(SailingView, TheWindForceStopsAtStorm) {
  EXPECT_EQ(OriginalSailingWindForce(0), 0u);
  EXPECT_EQ(OriginalSailingWindForce(175), 10u);
  EXPECT_EQ(OriginalSailingWindForce(255), 10u);
  Load();
  flagship_->windStrength = 250;
  UpdateOriginalSailingWeatherControls();
  EXPECT_EQ(Text(kSailingWindNameControl), "Storm");
  EXPECT_EQ(g_sailingFlagRecords[4].bannerWidth, 56);
}

// The needle stands on the sea area's rim opposite to the wind's bearing.
TEST_F(SailingView, TheWindNeedleSitsOnTheRimAgainstTheWind) {
  Load();
  // The screen's handler appends the needle when the root opens.
  OriginalControlNode* needle = Control(kSailingNeedleControl);
  ASSERT_NE(needle, nullptr);
  const demo_sailing::Rect& sea = demo_sailing::kSeaArea;
  const int32_t cx = (sea.left + sea.right + 1) / 2, cy = (sea.top + sea.bottom + 1) / 2, r = 280;
  struct Case {
    uint8_t direction;
    int32_t x, y;  // the needle's centre on the screen
  } cases[] = {{0, cx, cy + r}, {64, cx - r, cy}, {128, cx, cy - r}};
  for (const Case& c : cases) {
    flagship_->windDirection = c.direction;
    UpdateOriginalSailingWeatherControls();
    RECT at{};
    ASSERT_TRUE(ResolveOriginalControlRectangle(needle, &at));
    EXPECT_NEAR((at.left + at.right + 1) / 2, c.x, 1) << int{c.direction};
    EXPECT_NEAR((at.top + at.bottom + 1) / 2, c.y, 1) << int{c.direction};
  }
}

}  // namespace
