// The Caribbean map loaded for real over the demo map's files (written by
// the shared fixture writer into the scratch directory, with small flat
// pictures): a display context without surfaces, a memory back buffer,
// the entity world, the tuning defaults, the ship tables, an empty dock,
// and a player's flagship at Port Royal's point; fades end at once.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "entity/action_tree.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/demo_map_controls.h"
#include "fixtures/map_files.h"
#include "gfx/control.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sea_registered.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/screen_display_fixture.h"
#include "ships/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class MapTest : public ScreenDisplayTest {
 protected:
  static constexpr uint8_t kSea = kDemoMapDeepSea;
  static constexpr uint32_t kPortRoyal = 48;
  static constexpr int32_t kPortRoyalX = 150000000, kPortRoyalY = 100000000;

  void SetUp() override {
    ScreenDisplayTest::SetUp();
    TownWorld::Reset();
    RegisterSeaForTest();
    ASSERT_NO_FATAL_FAILURE(OpenScreenDisplay());
    ASSERT_EQ(mkdir("gfx", 0755) == 0 && mkdir("gfx/ms2", 0755) == 0, true);
    DemoMapPicture picture{721, 481, std::vector<uint8_t>(721 * 481, kSea)};
    DemoMapPicture zoomed{64, 64, std::vector<uint8_t>(64 * 64, kSea)};
    Put("gfx/ms2/ms2.spb", WriteSpriteBundle(DemoMapSprites(picture, zoomed)));
    Put("gfx/ms2/ms2Animation.spb", WriteSpriteBundle(DemoMapAnimationSprites()));
    Put("gfx/ms2/ms2Animation.anb", DemoMapAnimations());
    Put("gfx/ms2/ms2.qxt", WriteQxtLayout(DemoMapLayout()));
    Put("gfx/ms2/ms.fst", DemoMapFontTable());
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ConstructOriginalPostBattleRecord(&og_pack_g_dockBattleRecord.record);
    ResetOriginalMovieRequests(1);
    memset(og_block_g_mapAlertMode, 0, sizeof og_block_g_mapAlertMode);
    g_mapAlertMode = kMapAlertDefault;
    g_mapFilterMajorImport = g_mapFilterMajorExport = g_mapFilterWealthButtonIndex = -1;
    g_mapFilterAttitudeTier = g_mapFilterPopulationTier = g_mapFilterNation = -1;
    g_selectedAlertControl = nullptr;
    og_alias_g_currentNationality = 7;
    og_alias_g_loyaltyScore = 50;
    og_alias_g_shipDestinationTownIndex = -1;
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
    Populate(kPortRoyal, kPortRoyalX, kPortRoyalY);
    flagship_ = CreateOriginalShip(3, kAllegiancePlayer);
    ASSERT_NE(flagship_, nullptr);
    SetOriginalPrimaryShip(flagship_);
    flagship_->header.x = kPortRoyalX, flagship_->header.y = kPortRoyalY;
    flagship_->sailorCount = 40;
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownOriginalCaribbeanMapView) TeardownOriginalCaribbeanMapView(nullptr);
    CloseScreenDisplay();
    ReleaseSpriteBundleHandle(&g_caribbeanMapSprites);
    ReleaseSpriteBundleHandle(&g_mapAnimationSprites);
    ReleaseAnimationBundleHandle(&g_mapAnimationBundle);
    g_hoveredEntity = nullptr;
    ResetOriginalMovieRequests(1);
    OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
    OriginalFunction0041f990(&og_pack_g_dockBattleRecord.record);
    // The markers an update queued are released with the world: no later
    // test may draw them.
    ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
    ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
    TownWorld::Reset();
    ForgetSeaForTest();
    ScreenDisplayTest::TearDown();
  }

  static void Populate(uint32_t town, int32_t x, int32_t y) {
    g_townRecords[town].population = 900;
    g_townRecords[town].worldX = x, g_townRecords[town].worldY = y;
  }
  // The map's load, with the main window activated.
  static void Load() {
    InitializeCaribbeanMapView(nullptr);
    ASSERT_NE(g_currentUiRoot, nullptr);
  }
  static OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static bool Pressed(int32_t id) {
    OriginalControlNode* c = Control(id);
    return c != nullptr && (c->flags & kControlPressed) != 0;
  }
  static void Send(uint32_t code, int32_t id, int32_t x = 0, int32_t y = 0) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = g_currentUiRoot;
    event.control = id == 0 ? nullptr : Control(id);
    ASSERT_TRUE(id == 0 || event.control != nullptr) << id;
    event.pointerX = x, event.pointerY = y;
    HandleOriginalCaribbeanMapScreen(&event);
  }
  static void Press(int32_t id, int32_t x = 0, int32_t y = 0) { Send(kUiEventPressed, id, x, y); }
  static void RightPress(int32_t id) { Send(kUiEventRightPressed, id); }
  static std::vector<std::string> QueuedMovies() {
    std::vector<std::string> paths;
    for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }
  static bool Queued(const std::string& path) {
    for (const std::string& p : QueuedMovies())
      if (p == path) return true;
    return false;
  }
  // The markers by index.
  static OriginalSceneryEntity* Marker(int32_t index) {
    auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[kSceneryClass].head);
    for (uint32_t i = 0; i < g_entityClassSlots[kSceneryClass].count && e != nullptr;
         ++i, e = static_cast<OriginalEntity*>(e->classNext))
      if (reinterpret_cast<OriginalSceneryEntity*>(e)->markerIndex == index)
        return reinterpret_cast<OriginalSceneryEntity*>(e);
    return nullptr;
  }
  static bool RoutePlanned() {
    return FindOriginalEntityActionByTag(&OriginalPrimaryShip()->header.actionRoot, kKindPlayerRoute) != nullptr;
  }

  OriginalShip* flagship_ = nullptr;
};
