// The battle view initialised for real over the battle layout the demo tree
// shares (written into the scratch directory): a display context without
// surfaces, a memory back buffer, the game's DirectDraw device for the
// terrain source, the entity world with the tuning defaults and ship
// tables, the sine table, and a player's flagship at sea.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "battle_registered.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/anb_writer.h"
#include "fixtures/battle_files.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/qxt_writer.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/test_log.h"
#include "runtime/arena.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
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

class BattleViewTest : public ScreenDisplayTest {
 protected:
  static constexpr int32_t kSeaX = 120000000, kSeaY = 80000000;

  void SetUp() override {
    ScreenDisplayTest::SetUp();
    TownWorld::Reset();
    RegisterBattleForTest();
    ASSERT_NO_FATAL_FAILURE(OpenScreenDisplay());
    g_directDrawDevice = draw_;
    for (const char* dir : {"gfx", "gfx/bs"}) ASSERT_EQ(mkdir(dir, 0755), 0) << dir;
    Put("gfx/bs/bs.qxt", WriteQxtLayout(DemoBattleLayout()));
    Put("gfx/bs/bs.spb", WriteSpriteBundle(OneEntryBundle()));
    Put("gfx/bs/main.spb", WriteSpriteBundle(OneEntryBundle()));
    Put("gfx/bs/main.anb", WriteAnimationBundle(LayOutAnimations({OneStep()}), 1));
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ResetOriginalMovieRequests(1);
    g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;  // fades end at once
    flagship_ = CreateOriginalShip(3, kAllegiancePlayer);
    ASSERT_NE(flagship_, nullptr);
    SetOriginalPrimaryShip(flagship_);
    flagship_->header.x = kSeaX, flagship_->header.y = kSeaY;
    flagship_->battleSlot = 1000;
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownBattleScreenView) TeardownBattleScreenView(nullptr);
    CloseScreenDisplay();
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    OriginalFree(g_sinCosineTable);
    g_sinCosineTable = nullptr;
    g_worldMapFlags = 0;
    ResetOriginalMovieRequests(1);
    TownWorld::Reset();
    ForgetBattleForTest();
    ScreenDisplayTest::TearDown();
  }

  static void Init() { InitializeBattleScreenView(nullptr); }
  // A bundle of one entry with one 2 x 2 RLE frame.
  static SpbBundle OneEntryBundle() {
    SpbEntry entry;
    entry.name = "one";
    entry.rle = true;
    entry.frames.push_back(SpbFrame{});
    entry.frames.back().width = entry.frames.back().height = 2;
    entry.streams.push_back(EncodeRleFrame({{1, 1}, {1, 1}}));
    SpbBundle bundle;
    bundle.entries.push_back(entry);
    return bundle;
  }
  static AnbAnimation OneStep() {
    AnbAnimation animation;
    animation.steps.push_back({1, 0, {{0, 0, 0, 0, 0}}});
    return animation;
  }
  static OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static bool Deaf(const OriginalUiRoot* root) { return (root->flags & kRootInputBlocked) != 0; }
  static std::vector<std::string> QueuedMovies() {
    std::vector<std::string> paths;
    AdviserMovieLock lock;
    for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }

  OriginalShip* flagship_ = nullptr;
  TestLog log_;
};
