// The battle view's step: the arrow keys scroll the camera or steer the
// followed ship, Tab walks the fleet every 16th step, a stopped clock
// queues the world unchanged, the upper panel shows date, wind, scores and
// the wind needle, and the pointer names what lies under it or opens the
// ShipInfo panel for an enemy a captain sees.
#include <cstring>

#include "battle_update_fixture.h"
#include "entity/action_tree.h"
#include "entity/draw_queue.h"
#include "entity/object_panels.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/control_geometry.h"
#include "gfx/sprite_bundle.h"
#include "screens/battle/battle_update.h"
#include "shell/panel_controls.h"
#include "runtime/game_thread_start.h"
#include "shell/shortcuts.h"
#include "ships/ship_actions.h"
#include "ships/ship_roster.h"
#include "world/calendar.h"

namespace {

constexpr uint32_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;

using BattleUpdate = BattleUpdateTest;

void Hold(std::initializer_list<uint32_t> keys) {
  memset(g_keyDown, 0, sizeof g_keyDown);
  for (uint32_t key : keys) g_keyDown[key] = 1;
}

void Follow(bool on) {
  if (on)
    g_presentationFlags |= kPresentationSingleSelection;
  else
    g_presentationFlags &= ~kPresentationSingleSelection;
}

struct ScrollCase {
  std::initializer_list<uint32_t> keys;
  int32_t speed;
  int32_t dx, dy;
};

TEST_F(BattleUpdate, ArrowsWithoutFollowMoveTheTargetByTheScrollSpeed) {
  const ScrollCase cases[] = {
      {{kRight}, 512, 512, 0},   {{kLeft}, 512, -512, 0},      {{kUp}, 512, 0, -512},
      {{kDown}, 512, 0, 512},    {{kRight, kLeft}, 512, 512, 0}, {{kUp, kDown}, 512, 0, -512},
      {{kLeft, kDown}, 64, -64, 64}, {{}, 512, 0, 0},
  };
  for (const ScrollCase& c : cases) {
    og_alias_g_scrollSpeedSetting = c.speed;
    g_cameraTargetX = 1000000, g_cameraTargetY = 2000000;
    Hold(c.keys);
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(g_cameraTargetX - 1000000, c.dx) << c.dx << "," << c.dy;
    EXPECT_EQ(g_cameraTargetY - 2000000, c.dy) << c.dx << "," << c.dy;
  }
}

struct SteerCase {
  uint8_t type;
  uint32_t key;
  uint8_t heading;
  uint8_t wanted;
};

TEST_F(BattleUpdate, WithFollowLeftAndRightSteerAPlayersShipByItsTurnStep) {
  // Rates 2, 2, 3, 3, 4, 4 by type; the boat turns by the other rate, 8.
  const SteerCase cases[] = {
      {0, kRight, 100, 102}, {1, kLeft, 100, 98}, {3, kRight, 100, 103}, {5, kLeft, 100, 96},
      {4, kRight, 254, 2},   {2, kLeft, 1, 254},
      {6, kRight, 100, 108},
      // Mended: a type past the table takes the other rate.
      {9, kLeft, 100, 92},
  };
  Follow(true);
  for (const SteerCase& c : cases) {
    OriginalShip* ship = Ship(c.type <= 6 ? c.type : 0, kAllegiancePlayer, kSeaX, kSeaY);
    ship->shipType = c.type;
    ship->header.heading = c.heading;
    ship->header.flags |= 0x20100;
    g_selectedEntity = &ship->header;
    g_cameraTargetX = g_cameraTargetY = 0;
    Hold({c.key});
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(ship->wantedHeading, c.wanted) << int{c.type};
    auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5cc0)) << "sails straight ahead";
    EXPECT_EQ(ship->header.flags & 0x20101, 0x1u);
    EXPECT_EQ(g_cameraTargetX, 0) << "the camera follows, the keys do not scroll it";
  }
}

TEST_F(BattleUpdate, WithFollowUpAndDownDoNothingAndOnlyAPlayersShipSteers) {
  OriginalShip* enemy = Ship(2, 3, kSeaX, kSeaY);
  OriginalUnit* unit = Unit(13, kAllegiancePlayer, kSeaX, kSeaY);
  Follow(true);
  struct {
    OriginalEntity* selected;
    uint32_t key;
  } cases[] = {
      {&flagship_->header, kUp}, {&flagship_->header, kDown}, {&unit->header, kRight},
      {&enemy->header, kLeft},   {nullptr, kRight},
  };
  for (const auto& c : cases) {
    for (OriginalShip* s : {flagship_, enemy}) s->header.heading = 40, s->wantedHeading = 40;
    g_selectedEntity = c.selected;
    g_cameraTargetX = g_cameraTargetY = 0;
    Hold({c.key});
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(flagship_->wantedHeading, 40) << c.key;
    EXPECT_EQ(enemy->wantedHeading, 40) << c.key;
    EXPECT_EQ(g_cameraTargetX, 0) << c.key;
    EXPECT_EQ(g_cameraTargetY, 0) << c.key;
  }
}

TEST_F(BattleUpdate, HeldTabWalksTheFleetEvery16thStepAndShiftGoesBackwards) {
  OriginalShip* second = Ship(1, kAllegiancePlayer, kSeaX + 1000, kSeaY, flagship_);
  OriginalShip* third = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY, flagship_);
  OriginalShip* enemy = Ship(2, 3, kSeaX, kSeaY + 5000);
  ASSERT_NE(flagship_->fleetNext, flagship_->fleetPrev) << "a ring of three";
  auto* next = static_cast<OriginalEntity*>(flagship_->fleetNext);
  auto* previous = static_cast<OriginalEntity*>(flagship_->fleetPrev);
  struct {
    uint64_t cadence;
    bool follow, shift;
    OriginalEntity* from;
    OriginalEntity* to;
  } cases[] = {
      {16, true, false, &flagship_->header, next},
      {32, true, true, &flagship_->header, previous},
      {17, true, false, &flagship_->header, &flagship_->header},  // not a 16th step
      {0, false, false, &second->header, &flagship_->header},     // follow off: the flagship, follow on
      {48, true, false, &enemy->header, &flagship_->header},
      {64, true, false, nullptr, &flagship_->header},
  };
  for (const auto& c : cases) {
    og_pack_g_currentEntityCadence = c.cadence;
    Follow(c.follow);
    g_heldShortcutKeys = kHeldTab | (c.shift ? kHeldShift : 0);
    ClearOriginalEntitySelection();
    SelectOriginalEntity(&third->header);
    g_selectedEntity = c.from;
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(g_selectedEntity, c.to) << c.cadence;
    if (c.cadence % 16 != 0) continue;
    EXPECT_NE(g_presentationFlags & kPresentationSingleSelection, 0u) << c.cadence;
    EXPECT_EQ(og_alias_g_selectedEntityHead, c.to) << "the new one alone is selected";
    if (c.to != &third->header) {
      EXPECT_EQ(third->header.flags & kEntitySelected, 0u) << c.cadence;
    }
  }
  g_heldShortcutKeys = 0;
  og_pack_g_currentEntityCadence = 16;
  g_selectedEntity = &second->header;
  UpdateBattleScreenView(nullptr);
  EXPECT_EQ(g_selectedEntity, &second->header) << "without Tab nothing changes";
}

int g_shipUpdates;
int CountShipUpdate(OriginalEntity*) { return ++g_shipUpdates, 1; }
void DrawNothing(OriginalEntity*, int32_t, int32_t) {}

TEST_F(BattleUpdate, WithTheClockStoppedEveryEntityIsQueuedUnchanged) {
  OriginalShip* drifting = Ship(2, 3, kSeaX + 3200, kSeaY + 3200);
  drifting->header.flags |= kEntityBackground;
  for (OriginalShip* s : {flagship_, drifting}) {
    s->header.updateCallback = reinterpret_cast<void*>(&CountShipUpdate);
    s->header.drawCallback = reinterpret_cast<void*>(&DrawNothing);
    s->header.viewMask = kViewBattle;
    s->header.speed = 4000;
    s->header.heading = 64;
    s->header.flags &= ~kEntityDormant;
  }
  g_cameraOriginX = g_cameraTargetX = kSeaX - 6400, g_cameraOriginY = g_cameraTargetY = kSeaY - 6400;
  g_shipUpdates = 0;
  for (uint32_t state : {kSimStopped, kSimWorld}) {
    g_activeSimState = state;
    ResetOriginalDrawQueues();
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(g_shipUpdates, 0) << "no entity runs";
    EXPECT_EQ(flagship_->header.x, static_cast<uint32_t>(kSeaX));
    EXPECT_EQ(drifting->header.x, static_cast<uint32_t>(kSeaX + 3200));
    ASSERT_EQ(og_ext_g_interactiveDrawQueue.count, 1u);
    EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].entity, &flagship_->header);
    EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].x, 400);
    EXPECT_EQ(og_ext_g_interactiveDrawQueue.entries[0].y, 2 + 200);
    ASSERT_EQ(og_ext_g_backgroundDrawQueue.count, 1u);
    EXPECT_EQ(og_ext_g_backgroundDrawQueue.entries[0].entity, &drifting->header);
  }
  ResetOriginalDrawQueues();
}

// The needle's art: entry 1 of 64 frames of 9 x 5 pixels.
void LoadNeedleArt() {
  SpbBundle bundle;
  bundle.entries.resize(2);
  for (SpbEntry& entry : bundle.entries) {
    entry.name = "needle";
    entry.atlasRowBytes = 9, entry.atlasRows = 5;
    entry.atlas.assign(45, 7);
    for (int i = 0; i < 64; ++i) entry.frames.push_back({0, 0, 9, 5});
  }
  std::vector<uint8_t> bytes = WriteSpriteBundle(bundle);
  FILE* f = fopen("needle.spb", "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  g_shipOverlaySprites = LoadSpriteBundle("needle.spb", 1);
  ASSERT_NE(g_shipOverlaySprites, nullptr);
}

TEST_F(BattleUpdate, TheUpperPanelShowsDateWindAndScores) {
  LoadTrees();
  g_currentDate = {1660, 5, 2};
  og_alias_g_playerScoreTotal = 41, og_alias_g_visitScore = 7, og_alias_g_playerCashOnHand = 12500;
  struct {
    uint8_t strength;
    const char* name;
  } winds[] = {{0, "Calm"}, {0x1f, "Light Air"}, {0x35, "Gentle Breeze"}, {0x9f, "Strong Gale"}, {0xa0, "Storm"},
               // Mended: forces 11 to 15 are storms too.
               {0xb0, "Storm"}, {0xff, "Storm"}};
  for (const auto& w : winds) {
    flagship_->windStrength = w.strength;
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(Text(kBattleWindControl), w.name) << int{w.strength};
  }
  char date[64];
  FormatOriginalViewDate(date, &g_currentDate);
  EXPECT_EQ(Text(kBattleDateControl), date);
  EXPECT_NE(Text(kBattleDateControl).find("1660"), std::string::npos);
  EXPECT_EQ(Text(kBattleFameControl), "41");
  EXPECT_EQ(Text(kBattleInfamyControl), "7");
  EXPECT_EQ(Text(kBattleHoardControl), "$12500");
}

TEST_F(BattleUpdate, TheNeedleStandsOnTheMapsRimWhereTheWindBlowsTo) {
  LoadTrees();
  LoadNeedleArt();
  // The screen root's handler appends the needle at activation.
  OriginalControlNode* needle = AppendOriginalChildToControlId(g_currentUiRoot, kControlIdClient);
  ASSERT_NE(needle, nullptr);
  needle->id = kBattleNeedleControl;
  // The map's centre (694, 116) and half width 70, from its rectangle.
  struct {
    uint8_t wind;
    uint16_t frame;
    RECT rect;  // on the screen
  } cases[] = {
      {0, 0, {690, 184, 698, 188}},   // blows up the screen: the needle below the centre
      {64, 16, {620, 114, 628, 118}},  // blows right: left of it
      {130, 33, {693, 45, 701, 49}},   // a little past down: above it, a little right
  };
  for (const auto& c : cases) {
    flagship_->windDirection = c.wind;
    UpdateBattleScreenView(nullptr);
    RECT r{};
    ASSERT_TRUE(ResolveOriginalControlRectangle(needle, &r));
    EXPECT_EQ(r.left, c.rect.left) << int{c.wind};
    EXPECT_EQ(r.top, c.rect.top) << int{c.wind};
    EXPECT_EQ(r.right, c.rect.right) << int{c.wind};
    EXPECT_EQ(r.bottom, c.rect.bottom) << int{c.wind};
    uint32_t payload = OriginalBundleFramePayload(g_shipOverlaySprites, kWindNeedleEntry, c.frame);
    for (uint32_t p : needle->visualPayloads) EXPECT_EQ(p, payload) << int{c.wind};
  }
}

TEST_F(BattleUpdate, WithoutTheScreenTreeOrTheArtThePanelIsSkipped) {
  flagship_->windStrength = 0x50;
  UpdateBattleScreenView(nullptr);  // no trees
  LoadTrees();
  OriginalControlNode* needle = AppendOriginalChildToControlId(g_currentUiRoot, kControlIdClient);
  needle->id = kBattleNeedleControl;
  needle->left = needle->top = needle->right = needle->bottom = 3;
  UpdateBattleScreenView(nullptr);  // no needle art
  EXPECT_EQ(needle->left, 3);
  EXPECT_EQ(needle->visualPayloads[0], 0u);
  EXPECT_EQ(Text(kBattleWindControl), "Fresh Breeze");
}

}  // namespace

namespace {

int g_preloadStarts;
uintptr_t CountPreloadStart(GameThreadRoutine, uint32_t, void*) { return ++g_preloadStarts, 1; }

TEST_F(BattleUpdate, TheRunningClockRunsTheWorldAndLooksForANewTownEvery256thStep) {
  SetGameThreadServices({CountPreloadStart, nullptr});
  g_preloadStarts = 0;
  g_townPreloadRunning = 0;
  g_activeSimState = kSimBattle;
  flagship_->header.updateCallback = reinterpret_cast<void*>(&CountShipUpdate);
  g_townRecords[12].population = 800;
  g_townRecords[12].worldX = kSeaX + 100000, g_townRecords[12].worldY = kSeaY;
  CentreAt(kSeaX, kSeaY);
  struct {
    uint64_t cadence;
    uint32_t loadedTown;
    int starts;
  } cases[] = {
      {255, 0xffffffff, 0},  // not a 256th step
      {256, 12, 0},          // that town's scene is loaded
      {512, 0xffffffff, 1},
      {768, 3, 1},           // the first worker has not returned yet
  };
  for (const auto& c : cases) {
    og_pack_g_currentEntityCadence = c.cadence;
    og_alias_g_battleTownIndex = c.loadedTown;
    g_shipUpdates = 0;
    g_presentationFlags |= kPresentationBattleRosterChanged;
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(g_shipUpdates, 1) << c.cadence;
    EXPECT_EQ(g_presentationFlags & kPresentationBattleRosterChanged, 0u) << "the right-hand list is rebuilt";
    EXPECT_EQ(g_preloadStarts, c.starts) << c.cadence;
  }
  EnterOriginalNearestTownScene(nullptr);
  EXPECT_EQ(og_alias_g_battleTownIndex, 12u) << "the worker brought in the nearest town's scene";
  og_alias_g_battleTownIndex = 3;
  og_pack_g_currentEntityCadence = 1024;
  UpdateBattleScreenView(nullptr);
  EXPECT_EQ(g_preloadStarts, 2) << "after the worker returned";
  SetGameThreadServices({nullptr, nullptr});
  g_townPreloadRunning = 0;
  og_alias_g_battleTownIndex = 0xffffffff;
}

}  // namespace

namespace {

int NoPanelWork(OriginalEntity*, OriginalControlNode*) { return 0; }

TEST_F(BattleUpdate, SteeringDropsTheChestPanelOnceTheShipTakesTheStraightCourse) {
  LoadTrees();
  ASSERT_NE(Tree("SearchContainer"), nullptr);
  Follow(true);
  g_selectedEntity = &flagship_->header;
  struct {
    uint32_t panelTemplate;
    bool kept;
  } cases[] = {{10, false}, {6, true}};
  for (const auto& c : cases) {
    ASSERT_EQ(CreateOriginalObjectUi(&flagship_->header, c.panelTemplate, &flagship_->objectUi, NoPanelWork, 0), 1);
    PruneOriginalEntityActionsAtDepth(&flagship_->header.actionRoot, 0);
    Hold({kRight});
    UpdateBattleScreenView(nullptr);
    EXPECT_EQ(flagship_->objectUi != nullptr, c.kept) << c.panelTemplate;
    ReleaseOriginalObjectUi(&flagship_->objectUi);
  }
  // Already sailing straight ahead: the course changes, nothing else.
  ASSERT_EQ(CreateOriginalObjectUi(&flagship_->header, 10, &flagship_->objectUi, NoPanelWork, 0), 1);
  flagship_->header.heading = 10;
  UpdateBattleScreenView(nullptr);
  EXPECT_EQ(flagship_->wantedHeading, 13);
  EXPECT_NE(flagship_->objectUi, nullptr);
  ReleaseOriginalObjectUi(&flagship_->objectUi);
}

}  // namespace
