// The end-game view's files written into the scratch directory (the demo
// layout, optionally without some windows), a display context without
// surfaces, the entity world with the tuning defaults, the ship tables, an
// empty dock and named officers, a running career, and fades that end at
// once: the game counts as quitting.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/endgame_files.h"
#include "fixtures/startup_menu_files.h"
#include "frontend/hall_of_fame.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "screens/aftermath/aftermath_registered.h"
#include "screens/aftermath/image_vars.h"
#include "screens/port/image_vars.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "ships/image_vars.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class EndgameTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    TownWorld::Reset();
    RegisterScreensForTest();
    InitializeCriticalSection(OriginalUiCriticalSection());
    saved_context_ = g_uiRenderContext;
    memset(&context_, 0, sizeof context_);
    context_.width = 800, context_.height = 600;
    g_uiRenderContext = &context_;
    ASSERT_EQ(mkdir("gfx", 0755) == 0 && mkdir("gfx/eg", 0755) == 0, true);
    PutLayout({});
    Put("gfx/eg/eg.spb", WriteSpriteBundle(DemoEndgameSprites()));
    Put("gfx/eg/fonts.spb", WriteSpriteBundle(DemoStartupFonts()));
    Put("gfx/eg/eg.fst", DemoStartupFontTable());
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ConstructOriginalPostBattleRecord(&og_pack_g_dockBattleRecord.record);
    for (uint32_t row = 0; row < kOfficerFirstNameRows; ++row) strcpy(OriginalOfficerFirstName(row, 0), "Abel");
    for (uint32_t row = 0; row < kOfficerSurnameRows; ++row) strcpy(OriginalOfficerSurname(row, 0), "Marsh");
    ResetOriginalHallOfFameDefaults();
    g_endgameOutcomeState = kCareerStateRunning;
    g_trialArrivalReason = 0;
    g_plunderShareValue = 0;
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
    if (context_.fontTable != nullptr) ReleaseFontTable(context_.fontTable);
    ReleaseSpriteBundleHandle(&context_.fontSprites);
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
    OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
    OriginalFunction0041f990(&og_pack_g_dockBattleRecord.record);
    g_endgameOutcomeState = kCareerStateFirstStart;
    g_endgameOutcomeCode = 0;
    g_trialArrivalReason = 0;
    g_officerPortraitCount = 0;
    TownWorld::Reset();
    ForgetScreensForTest();
    ShellTest::TearDown();
  }
  static void PutLayout(const std::vector<std::string>& without) {
    Put("gfx/eg/eg.qxt", WriteQxtLayout(DemoEndgameLayout(without)));
  }
  // The view entered with the outcome code.
  static void Enter(uint8_t code) {
    g_endgameOutcomeCode = code;
    InitializeOriginalEndgameView(nullptr);
  }
  // A player's flagship at the point, with a crew.
  static OriginalShip* Flagship(int32_t x = 0, int32_t y = 0, uint32_t type = 3) {
    OriginalShip* ship = CreateOriginalShip(type, kAllegiancePlayer);
    EXPECT_NE(ship, nullptr);
    SetOriginalPrimaryShip(ship);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    strcpy(ship->shipName, "Gull");
    return ship;
  }
  static void Populate(uint32_t town, int32_t x, int32_t y) {
    g_townRecords[town].population = 900;
    g_townRecords[town].worldX = x, g_townRecords[town].worldY = y;
  }
  static void Send(OriginalUiRoot* root, uint32_t code, int32_t id) {
    ASSERT_NE(root, nullptr);
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = id == 0 ? nullptr : FindOriginalRootControl(root, id);
    ASSERT_TRUE(id == 0 || event.control != nullptr) << id;
    root->handler(&event);
  }
  static void Press(OriginalUiRoot* root, int32_t id) { Send(root, kUiEventPressed, id); }
  static bool IsOpen(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }
  // The text control 3 shows, or "(none)" when it shows no buffer.
  static std::string Message(OriginalUiRoot* root) {
    OriginalControlNode* text = FindOriginalRootControl(root, kEndgameTextControl);
    if (text == nullptr || (text->flags & kControlTextBuffer) == 0 || text->value == 0) return "(none)";
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(text->value));
  }
  static const char* Caption(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = FindOriginalRootControl(root, id);
    return c != nullptr ? c->caption : "(none)";
  }
  DirectDrawContext context_;
  DirectDrawContext* saved_context_ = nullptr;
};
