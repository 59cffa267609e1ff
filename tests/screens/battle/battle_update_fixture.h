// The battle view's step without its initializer: the shell and entity
// world at rest, the tuning defaults and ship tables, the sine table, the
// battle view active with its viewport at the draw clip, the keys up, and a
// player's flagship; the BattleScreen and ShipInfo trees from the battle
// layout when a test asks for them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "fixtures/battle_files.h"
#include "fixtures/demo_battle_controls.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "platform/window_state.h"
#include "runtime/arena.h"
#include "screens/battle/battle_registered.h"
#include "screens/battle/image_vars.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "town/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class BattleUpdateTest : public ShellTest {
 protected:
  static constexpr int32_t kSeaX = 120000000, kSeaY = 80000000;

  void SetUp() override {
    ShellTest::SetUp();
    TownWorld::Reset();
    RegisterBattleForTest();
    InitializeCriticalSection(OriginalUiCriticalSection());
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
    g_activeViewId = kViewBattle;
    g_activeSimState = kSimStopped;
    viewport_.left = demo_battle::kViewport.left, viewport_.top = demo_battle::kViewport.top;
    viewport_.right = demo_battle::kViewport.right, viewport_.bottom = demo_battle::kViewport.bottom;
    g_viewportNode = &viewport_;
    flagship_ = CreateOriginalShip(3, kAllegiancePlayer);
    ASSERT_NE(flagship_, nullptr);
    SetOriginalPrimaryShip(flagship_);
    Place(&flagship_->header, kSeaX, kSeaY);
    og_pack_g_currentEntityCadence = 1;
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyLatch, 0, sizeof g_keyLatch);
    g_heldShortcutKeys = 0;
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    g_currentUiRoot = g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
    g_viewportNode = nullptr;
    g_hoveredEntity = g_selectedEntity = nullptr;
    g_tooltipTextBuffer[0] = 0;
    if (g_shipOverlaySprites != nullptr) ReleaseSpriteBundleHandle(&g_shipOverlaySprites);
    OriginalFree(g_sinCosineTable);
    g_sinCosineTable = nullptr;
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyLatch, 0, sizeof g_keyLatch);
    g_heldShortcutKeys = 0;
    g_cameraTargetX = g_cameraTargetY = g_cameraOriginX = g_cameraOriginY = 0;
    og_pack_g_currentEntityCadence = 0;
    TownWorld::Reset();
    ForgetBattleForTest();
    ShellTest::TearDown();
  }

  static void Place(OriginalEntity* e, int32_t x, int32_t y) {
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
  }
  // The camera target that puts the view centre at the point.
  static void CentreAt(int32_t x, int32_t y) {
    g_cameraTargetX = x - 4768, g_cameraTargetY = y - 9184;
  }
  // The BattleScreen tree as the screen root (under the pointer) and the
  // ShipInfo tree, from the battle layout.
  void LoadTrees() {
    layout_ = WriteQxtLayout(DemoBattleLayout());
    g_currentUiRoot = Tree("BattleScreen");
    g_shipInfoPanelRoot = Tree("ShipInfo");
    ASSERT_NE(g_currentUiRoot, nullptr);
    ASSERT_NE(g_shipInfoPanelRoot, nullptr);
    ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
    g_topmostUiRoot = g_currentUiRoot;
  }
  OriginalUiRoot* Tree(const char* window) {
    return CreateOriginalControlTreeSized(layout_.data(), static_cast<uint32_t>(layout_.size()), window, nullptr,
                                          nullptr, nullptr);
  }
  static OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(g_currentUiRoot, id); }
  static std::string Text(int32_t id) {
    OriginalControlNode* c = Control(id);
    return c != nullptr ? std::string(c->caption) : std::string("<no control>");
  }
  static bool Open(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }

  // A ship of the type and allegiance at the point, following the leader
  // when one is given.
  static OriginalShip* Ship(uint32_t type, uint8_t allegiance, int32_t x, int32_t y, OriginalShip* leader = nullptr) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    if (ship == nullptr) std::abort();  // the pool always has room here
    Place(&ship->header, x, y);
    if (leader != nullptr) AttachOriginalShipToFleet(ship, leader);
    return ship;
  }
  static OriginalUnit* Unit(uint8_t type, uint8_t allegiance, int32_t x, int32_t y) {
    auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
    if (unit == nullptr) std::abort();
    unit->unitType = type;
    unit->header.allegiance = allegiance;
    Place(&unit->header, x, y);
    return unit;
  }

  std::vector<uint8_t> layout_;
  OriginalControlNode viewport_{};
  OriginalShip* flagship_ = nullptr;
};
