// The sailing screen's handlers over a small screen: the sail steps, clicks
// into the sea that steer, pursue, answer, route or are refused, the signals
// with their movies, the arrival panel's three ways, the surrender
// confirmation's offer, the twelve leaving requests and the shared
// confirmation's "Yes" and "No".
#include "entity/point_distance.h"
#include "sailing_screen_fixture.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/leaving_confirm.h"
#include "screens/sea/sailing_view.h"
#include "shell/view.h"
#include "ships/battle_update.h"
#include "ships/ship_actions.h"

namespace {

class SailingHandler : public SailingScreenTest {
 protected:
  static constexpr int32_t kCentreX = 300, kCentreY = 250;
  void SetUp() override {
    SailingScreenTest::SetUp();
    g_drawClipRect = {kCentreX - 200, kCentreY - 200, kCentreX + 200, kCentreY + 200};
  }
};

TEST_F(SailingHandler, SailButtonsStepBySettingAndNeverBelowOneStep) {
  struct Row {
    uint8_t from;
    int32_t control;
    int clicks;
    uint8_t expected;
  };
  // from, control, clicks, expected
  const Row rows[] = {{26, kMoreSailControl, 1, 52},  {26, kMoreSailControl, 2, 78}, {26, kMoreSailControl, 3, 104},
                      {240, kMoreSailControl, 1, 255}, {52, kLessSailControl, 1, 26}, {52, kLessSailControl, 3, 26}};
  OriginalShip* follower = CreateOriginalShip(1, kAllegiancePlayer);
  AttachOriginalShipToFleet(follower, flagship_);
  for (const Row& r : rows) {
    flagship_->sailSetting = follower->sailSetting = r.from;
    for (int i = 0; i < r.clicks; ++i) PressScreen(r.control);
    EXPECT_EQ(flagship_->sailSetting, r.expected) << int{r.from} << " " << r.control << " x" << r.clicks;
    EXPECT_EQ(follower->sailSetting, r.expected) << "every ship of the fleet";
  }
}

TEST_F(SailingHandler, ALeftClickOnOpenSeaSteersTowardTheClickedSide) {
  PressScreen(kSeaAreaControl, kCentreX + 100, kCentreY);
  EXPECT_EQ(flagship_->wantedHeading, 64) << "right of the centre";
  OriginalEntityActionNode* node = Current(flagship_);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5cc0));
  EXPECT_NE(flagship_->header.flags & kShipUnderWay, 0u);
  EXPECT_EQ(g_navigationRecords[kHeadingMarkerRecord].targetHeading, 64);
  EXPECT_TRUE(Shown(static_cast<OriginalControlNode*>(g_navigationRecords[kHeadingMarkerRecord].control)));
  PressScreen(kSeaAreaControl, kCentreX, kCentreY + 100);
  EXPECT_EQ(flagship_->wantedHeading, 128) << "below the centre";
}

TEST_F(SailingHandler, LandAndMountainsAreRefusedWithSoundFourAndNothingElse) {
  Sea(false);
  uint8_t heading = flagship_->wantedHeading;
  PressScreen(kSeaAreaControl, kCentreX + 100, kCentreY);
  EXPECT_EQ(g_lastSoundRequestEntry, kRefusedSound);
  EXPECT_EQ(flagship_->wantedHeading, heading);
  EXPECT_EQ(Current(flagship_), nullptr);
  Screen(kUiEventRightPressed, kSeaAreaControl, kCentreX, kCentreY);
  EXPECT_EQ(g_lastSoundRequestEntry, kRefusedSound);
  EXPECT_EQ(g_presentationFlags & kPresentationSailingCourseSet, 0u);

  Sea(true);
  OriginalSceneryEntity mountain{};
  mountain.header.entityClass = kEntityClassScenery;
  mountain.placementFlags = kSceneryMountain;
  g_hoveredEntity = &mountain.header;
  g_lastSoundRequestEntry = 0;
  PressScreen(kSeaAreaControl, kCentreX, kCentreY);
  EXPECT_EQ(g_lastSoundRequestEntry, kRefusedSound);
  EXPECT_EQ(Current(flagship_), nullptr);
}

TEST_F(SailingHandler, ALeftClickOnAFleetPursuesItWithAMovieAndMarksItsLeader) {
  OriginalShip* other = OtherFleet(kPortRoyalX + 200000, kPortRoyalY);
  other->encounterFlags = 0x100000;
  other->encounterStats[7] = 3, other->encounterStats[8] = 250;
  g_hoveredEntity = &other->header;
  PressScreen(kSeaAreaControl, kCentreX, kCentreY);
  OriginalEntityActionNode* node = Current(flagship_);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5a30));
  EXPECT_EQ(*OriginalActionParameter(node, 0), EntityLink(&other->header));
  EXPECT_EQ(other->encounterFlags & 0x100000, 0u);
  EXPECT_EQ(other->encounterStats[7], 0) << "saturates at 0";
  EXPECT_EQ(other->encounterStats[8], 255) << "saturates at 255";
  EXPECT_EQ(QueuedMovies().size(), 1u) << "one of the five pursuit movies";
}

TEST_F(SailingHandler, UnderTruceAFleetAskingForFoodIsAnsweredWithoutAMovie) {
  flagship_->encounterOffer = kSignalAcceptTruce;
  OriginalShip* other = OtherFleet(kPortRoyalX + 200000, kPortRoyalY, kSignalRequestFood);
  g_hoveredEntity = &other->header;
  PressScreen(kSeaAreaControl, kCentreX, kCentreY);
  OriginalEntityActionNode* node = Current(flagship_);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c4430));
  EXPECT_EQ(static_cast<int32_t>(node->value), kShipKindSailingPursuit);
  EXPECT_EQ(*OriginalActionParameter(node, 0), EntityLink(&other->header));
  EXPECT_TRUE(QueuedMovies().empty());
}

TEST_F(SailingHandler, ARightClickOnSeaRoutesThereAndOnAShipSelectsIt) {
  Screen(kUiEventRightPressed, kSeaAreaControl, kCentreX, kCentreY);
  EXPECT_NE(g_presentationFlags & kPresentationSailingCourseSet, 0u);
  EXPECT_TRUE(Shown(static_cast<OriginalControlNode*>(g_navigationRecords[kHeadingMarkerRecord].control)));

  OriginalShip* a = OtherFleet(1, 1);
  OriginalShip* b = OtherFleet(2, 2);
  g_nearbyEntities[0] = &a->header, g_nearbyEntities[1] = &b->header;
  g_nearbyEntityCount = 2;
  g_hoveredEntity = &b->header;
  Screen(kUiEventRightPressed, kSeaAreaControl);
  EXPECT_EQ(g_selectedNearbyIndex, 1u);
  g_hoveredEntity = &flagship_->header;
  Screen(kUiEventRightPressed, kSeaAreaControl);
  EXPECT_EQ(g_selectedNearbyIndex, 2u) << "a ship not listed selects the count";
  g_nearbyEntityCount = 0;
  g_nearbyEntities[0] = g_nearbyEntities[1] = nullptr;
}

TEST_F(SailingHandler, SignalsFlyWithTheirMoviesAndAnAnswerAlreadyUpOnlyClicks) {
  PressScreen(kFirstRequestControl);  // Request Food
  EXPECT_EQ(g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation, kSignalRequestFood);
  EXPECT_EQ(flagship_->encounterOffer, kSignalRequestFood);
  EXPECT_TRUE(IsPressed(g_currentUiRoot, kFirstRequestControl));
  EXPECT_STREQ(TextOf(g_currentUiRoot, kSignalTextControl), "Request Food");
  EXPECT_TRUE(Queued("gfx/ad/sm/smaye.smk"));

  PressScreen(43);  // Accept Truce
  EXPECT_FALSE(IsPressed(g_currentUiRoot, kFirstRequestControl));
  EXPECT_TRUE(IsPressed(g_currentUiRoot, 43));
  EXPECT_EQ(flagship_->encounterOffer, kSignalAcceptTruce);
  EXPECT_TRUE(Queued("gfx/ad/sm/smtruflag.smk"));

  ResetOriginalMovieRequests(1);
  g_sailingFlagRecords[kSignalFlagRecord].currentAnimation = kSignalAcceptTruce;
  g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation = kFlagNothingPending;
  uint32_t sounds = g_soundRequestCount;
  PressScreen(43);
  EXPECT_EQ(g_soundRequestCount, sounds + 1) << "the click";
  EXPECT_EQ(g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation, kFlagNothingPending);
  EXPECT_TRUE(QueuedMovies().empty());

  PressScreen(12);  // lower the signal
  EXPECT_EQ(g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation, kFlagLower);
  EXPECT_EQ(flagship_->encounterOffer, kSignalNone);
  EXPECT_FALSE(IsPressed(g_currentUiRoot, 43));
  EXPECT_STREQ(TextOf(g_currentUiRoot, kSignalTextControl), "");
}

TEST_F(SailingHandler, NationColoursFlyOnceAndStrikingThemLowersTheFlag) {
  PressScreen(31);  // French
  EXPECT_EQ(g_sailingFlagRecords[kNationalFlagRecord].pendingAnimation, 1);
  EXPECT_EQ(og_alias_g_currentNationality, 1);
  EXPECT_TRUE(Queued("gfx/ad/sm/smfre.smk"));
  ResetOriginalMovieRequests(1);
  g_sailingFlagRecords[kNationalFlagRecord].currentAnimation = 1;
  PressScreen(31);
  EXPECT_TRUE(QueuedMovies().empty()) << "the French flag is already up";
  PressScreen(11);
  EXPECT_EQ(g_sailingFlagRecords[kNationalFlagRecord].pendingAnimation, kFlagLower);
  EXPECT_EQ(og_alias_g_currentNationality, kNoColours);
  EXPECT_FALSE(IsPressed(g_currentUiRoot, 31));
  EXPECT_TRUE(Queued("gfx/ad/sm/smnocol.smk"));
}

TEST_F(SailingHandler, TheArrivalPanelDocksLandsOrAnchors) {
  constexpr uint32_t kTown = 12;
  g_townRecords[kTown].beachX = 4000, g_townRecords[kTown].beachY = 5000;
  og_alias_g_shipDestinationTownIndex = kTown;
  OriginalShip* follower = CreateOriginalShip(1, kAllegiancePlayer);
  AttachOriginalShipToFleet(follower, flagship_);
  auto open = [] {
    g_activeSimState = kSimSailing;
    g_pendingViewCallback = nullptr;
    SendTo(g_arrivalPopupRoot, HandleOriginalSailingOnArrival004be700, kUiEventActivated, 0);
  };
  open();
  EXPECT_STREQ(TextOf(g_arrivalPopupRoot, 1), g_townNames[kTown]);
  EXPECT_EQ(g_activeSimState, kSimStopped) << "the view is suspended";
  SendTo(g_arrivalPopupRoot, HandleOriginalSailingOnArrival004be700, kUiEventReleased, 2);
  EXPECT_TRUE(OriginalViewIsPending(kViewFrontPort));
  EXPECT_NE(flagship_->header.flags & kShipInPort, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);

  open();
  SendTo(g_arrivalPopupRoot, HandleOriginalSailingOnArrival004be700, kUiEventReleased, 4);
  EXPECT_TRUE(OriginalViewIsPending(kViewBattle));
  EXPECT_NE(g_worldMapFlags & kWorldMapLandingPending, 0u);
  EXPECT_EQ(ShipX(follower), 4000);
  EXPECT_EQ(ShipY(follower), 5000);

  open();
  flagship_->header.speed = 900;
  SendTo(g_arrivalPopupRoot, HandleOriginalSailingOnArrival004be700, kUiEventReleased, 6);
  EXPECT_EQ(g_pendingViewCallback, nullptr) << "the fleet stays at sea";
  EXPECT_EQ(flagship_->header.speed, 0u);
  EXPECT_EQ(g_activeSimState, kSimSailing) << "resumed";

  og_alias_g_shipDestinationTownIndex = 90;
  open();
  EXPECT_STREQ(TextOf(g_arrivalPopupRoot, 1), "Arrived at Beach");
}

TEST_F(SailingHandler, SurrenderIsOfferedOnlyWithAFleetNearAndNotInPort) {
  auto open = [] {
    g_activeSimState = kSimSailing;
    SendTo(g_surrenderedUnitsRoot, HandleOriginalSailingLeavingConfirm004be9c0, kUiEventActivated, 0);
  };
  struct Row {
    int32_t distance;
    bool inPort;
    bool offered;
  };
  // distance of the other fleet (0 none), in port, "Yes"/"No" offered
  const Row rows[] = {{0, false, false}, {491520, false, false}, {491000, false, true}, {491000, true, false}};
  for (const Row& r : rows) {
    TownWorld::Reset();
    flagship_ = CreateOriginalShip(3, kAllegiancePlayer);
    SetOriginalPrimaryShip(flagship_);
    flagship_->header.x = 10000000, flagship_->header.y = 10000000;
    if (r.inPort) flagship_->header.flags |= kShipInPort;
    if (r.distance != 0) OtherFleet(10000000 + r.distance, 10000000);
    open();
    SCOPED_TRACE(r.distance);
    EXPECT_EQ(Shown(In(g_surrenderedUnitsRoot, 3)), r.offered);
    EXPECT_STREQ(TextOf(g_surrenderedUnitsRoot, 4), r.offered ? "No" : "OK");
    EXPECT_STREQ(TextOf(g_surrenderedUnitsRoot, 2),
                 r.offered ? "Are you sure you want to surrender?" : "There are no fleets to surrender to.");
  }
  SendTo(g_surrenderedUnitsRoot, HandleOriginalSailingLeavingConfirm004be9c0, kUiEventReleased, 4);
  EXPECT_EQ(g_activeSimState, kSimSailing) << "OK resumes";

  OtherFleet(10000000 + 1000, 10000000);
  flagship_->header.flags &= ~kShipInPort;
  open();
  SendTo(g_surrenderedUnitsRoot, HandleOriginalSailingLeavingConfirm004be9c0, kUiEventReleased, 3);
  EXPECT_EQ(flagship_->encounterOffer, kSignalSurrender);
  EXPECT_EQ(g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation, kSignalSurrender);
  EXPECT_TRUE(IsPressed(g_currentUiRoot, kSurrenderControl));
  EXPECT_EQ(g_activeSimState, kSimSailing);
}

TEST_F(SailingHandler, EachLeavingMessageIsStoredAndOpensTheConfirmationCentred) {
  g_leavingConfirmRoot = Tree("LeavingConfirm", HandleOriginalLeavingConfirm0041c990, &g_leavingConfirmRoot);
  ASSERT_NE(g_leavingConfirmRoot, nullptr);
  for (int32_t m = 0; m < kLeavingMessageCount; ++m) {
    CloseOriginalControlRoot(g_leavingConfirmRoot);
    g_activeSimState = kSimSailing;
    OpenOriginalLeavingConfirmation(4, m, m & 1);
    EXPECT_EQ(g_leavingConfirmDestination, 4);
    EXPECT_EQ(g_leavingConfirmMessageIndex, m);
    EXPECT_EQ(g_leavingConfirmFlag, m & 1);
    EXPECT_NE(g_leavingConfirmRoot->flags & kRootOpen, 0u) << m;
    EXPECT_STREQ(TextOf(g_leavingConfirmRoot, 2), g_leavingConfirmMessages[m]);
    int32_t width = g_leavingConfirmRoot->right - g_leavingConfirmRoot->left + 1;
    EXPECT_EQ(g_leavingConfirmRoot->left, (800 - width) / 2) << "centred";
  }
  EXPECT_STREQ(g_leavingConfirmMessages[3], "A ship has been sighted.\nDo you wish to go to Crow's Nest View?");
  EXPECT_STREQ(g_leavingConfirmMessages[11], "Are you sure you want to go to The Map?");

  Screen(kUiEventReleased, kMapControl);
  EXPECT_EQ(g_leavingConfirmDestination, 1);
  EXPECT_EQ(g_leavingConfirmMessageIndex, 11);
  EXPECT_EQ(g_activeSimState, kSimStopped) << "the sailing view waits for the answer";
  SendTo(g_leavingConfirmRoot, HandleOriginalLeavingConfirm0041c990, kUiEventReleased, 4);
  EXPECT_EQ(g_activeSimState, kSimSailing) << "No resumes";
  EXPECT_EQ(g_leavingConfirmRoot->flags & kRootOpen, 0u);
  g_leavingConfirmRoot = nullptr;
}

TEST_F(SailingHandler, YesOnTheConfirmationMakesTheRequestedViewPendingWithTheFade) {
  g_leavingConfirmRoot = Tree("LeavingConfirm", HandleOriginalLeavingConfirm0041c990, &g_leavingConfirmRoot);
  struct Row {
    int32_t destination;
    OriginalViewCallback* initializer;
  };
  // destination view, the initializer made pending
  const Row rows[] = {{1, InitializeCaribbeanMapView},
                      {2, InitializeSailingView},
                      {4, OriginalViewInitializer(kViewBattle)},
                      {32, OriginalViewInitializer(kViewFrontPort)}};
  for (const Row& r : rows) {
    g_pendingViewCallback = nullptr;
    g_presentationFlags &= ~kPresentationFadedOut;
    OpenOriginalLeavingConfirmation(r.destination, 8, 0);
    SendTo(g_leavingConfirmRoot, HandleOriginalLeavingConfirm0041c990, kUiEventReleased, 3);
    EXPECT_EQ(g_pendingViewCallback, r.initializer) << r.destination;
    EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  }
  g_pendingViewCallback = nullptr;
  g_leavingConfirmRoot = nullptr;
}

TEST_F(SailingHandler, HostileFleetsAndTownsSetTheMapAndHarbourButtonsAdvice) {
  auto notAdvised = [](int32_t id) { return (Screen(id)->flags & kControlDisabled) != 0; };
  RefreshOriginalSailingArrivalControls();
  EXPECT_FALSE(notAdvised(kMapControl));
  EXPECT_FALSE(notAdvised(kHarbourControl)) << "at Port Royal";
  flagship_->header.x = kPortRoyalX + 81920;
  RefreshOriginalSailingArrivalControls();
  EXPECT_TRUE(notAdvised(kHarbourControl)) << "81,920 units off the town";
  EXPECT_FALSE(notAdvised(kMapControl));
}

}  // namespace

namespace {

class MapLeaving : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Load();
  }
};

TEST_F(MapLeaving, TheCrowsNestButtonAsksAndYesMakesTheSailingViewPending) {
  Send(kUiEventReleased, 1004);
  ASSERT_NE(g_leavingConfirmRoot, nullptr);
  EXPECT_NE(g_leavingConfirmRoot->flags & kRootOpen, 0u);
  OriginalControlNode* message = FindOriginalRootControl(g_leavingConfirmRoot, 2);
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(OriginalPayloadTarget<const char>(message->value), "Are you sure you want to go to Crow's Nest View?");
  OriginalControlEvent yes{};
  yes.code = kUiEventReleased;
  yes.root = g_leavingConfirmRoot;
  yes.control = FindOriginalRootControl(g_leavingConfirmRoot, 3);
  ASSERT_NE(yes.control, nullptr);
  g_leavingConfirmRoot->handler(&yes);
  EXPECT_EQ(g_pendingViewCallback, &InitializeSailingView);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  EXPECT_EQ(g_leavingConfirmRoot->flags & kRootOpen, 0u);
  g_pendingViewCallback = nullptr;
}

}  // namespace
