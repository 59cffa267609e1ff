// The sailing view loaded for real over the demo sailing files (written by
// the shared fixture writer into the scratch directory): a display context
// without surfaces, a memory back buffer, the game's DirectDraw device for
// the cache and terrain source, the entity world, the tuning defaults and
// ship tables, the sine table, and a player's flagship at sea.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/glyph_font_writer.h"
#include "fixtures/sailing_view_files.h"
#include "gfx/control.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/window_state.h"
#include "runtime/arena.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_view.h"
#include "screens/sea/sea_registered.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/screen_display_fixture.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "terrain/image_vars.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class SailingViewTest : public ScreenDisplayTest {
 protected:
  static constexpr int32_t kSeaX = 120000000, kSeaY = 80000000;

  void SetUp() override {
    ScreenDisplayTest::SetUp();
    TownWorld::Reset();
    RegisterSeaForTest();
    ASSERT_NO_FATAL_FAILURE(OpenScreenDisplay());
    g_directDrawDevice = draw_;
    WriteFiles();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ResetOriginalMovieRequests(1);
    g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
    og_alias_g_currentNationality = 1;
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;  // fades end at once
    flagship_ = CreateOriginalShip(3, kAllegiancePlayer);
    ASSERT_NE(flagship_, nullptr);
    SetOriginalPrimaryShip(flagship_);
    flagship_->header.x = kSeaX, flagship_->header.y = kSeaY;
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyLatch, 0, sizeof g_keyLatch);
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownSailingView) TeardownSailingView(nullptr);
    CloseScreenDisplay();
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    OriginalFree(g_sinCosineTable);
    g_sinCosineTable = nullptr;
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyLatch, 0, sizeof g_keyLatch);
    ResetOriginalMovieRequests(1);
    TownWorld::Reset();
    ForgetSeaForTest();
    ScreenDisplayTest::TearDown();
  }

  static void WriteFiles() {
    for (const char* dir : {"gfx", "gfx/ss", "data"}) ASSERT_EQ(mkdir(dir, 0755), 0) << dir;
    Put("gfx/ss/ss.spb", WriteSpriteBundle(DemoSailingSprites()));
    Put("gfx/ss/flags.spb", WriteSpriteBundle(DemoSailingFlagSprites()));
    Put("gfx/ss/flags.anb", DemoSailingFlagAnimations());
    Put("gfx/ss/ships.spb", WriteSpriteBundle(DemoSailingShipSprites()));
    Put("gfx/ss/ships.anb", DemoSailingShipAnimations());
    Put("gfx/ss/main.spb", WriteSpriteBundle(DemoSailingMainSprites()));
    Put("gfx/ss/main.anb", DemoSailingMainAnimations());
    Put("gfx/ss/mountains.spb", WriteSpriteBundle(DemoSailingScenerySprites(100)));
    Put("gfx/ss/mountains.anb", DemoSailingSceneryAnimations());
    Put("gfx/ss/town icons.spb", WriteSpriteBundle(DemoSailingScenerySprites(170)));
    Put("gfx/ss/town icons.anb", DemoSailingSceneryAnimations());
    Put("gfx/ss/ss.qxt", WriteQxtLayout(DemoSailingLayout()));
    Put("gfx/ss/ss.fst", DemoSailingFontTable());
    SpbBundle fonts;
    fonts.entries.push_back(GlyphFontEntry(GlyphFontShape{}, "small"));
    Put("gfx/ss/fonts.spb", WriteSpriteBundle(fonts));
  }

  static void Load() {
    InitializeSailingView(nullptr);
    ASSERT_NE(g_currentUiRoot, nullptr);
  }
  static OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static std::string Text(int32_t id) {
    OriginalControlNode* c = Control(id);
    return c != nullptr ? std::string(c->caption) : std::string("<no control>");
  }
  // A key reported as pressed since the last query (and held while down).
  static void Tap(uint32_t key) { g_keyLatch[key] = 1; }
  static int32_t Pending(uint32_t record) { return g_sailingFlagRecords[record].pendingAnimation; }

  // An NPC fleet leader at the distance, listed near the flagship.
  OriginalShip* Fleet(uint32_t type, uint8_t allegiance, uint32_t distance = 300000) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(kSeaX + static_cast<int32_t>(distance));
    ship->header.y = kSeaY;
    ship->playerDistance = distance;
    return ship;
  }

  OriginalShip* flagship_ = nullptr;
};
