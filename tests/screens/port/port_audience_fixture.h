// The port's windows built from the demo layout over a clean entity world:
// the sidebar, the governor window and its choice, offer and document
// windows with their handlers, an audience in Antigua on day 10 of May
// 1650, and a player's fleet made on request.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures/port_files.h"
#include "gfx/control_event.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "screens/sea/image_vars.h"
#include "governor_audience_fixture.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "ships/ships_registered.h"
#include "world/fleet_walk.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class PortAudience : public GovernorAudience {
 protected:
  void SetUp() override {
    TownWorld::Reset();
    RegisterWorldForTest();
    RegisterStandInViews();
    RegisterShipsForTest();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    GovernorAudience::SetUp();
    bytes_ = WriteQxtLayout(DemoPortLayout());
    CreateOriginalFrontPortWindows(bytes_.data(), static_cast<uint32_t>(bytes_.size()));
    for (OriginalUiRoot* root : Roots()) ASSERT_NE(root, nullptr);
    og_alias_g_gameClockDay = 10;
    og_alias_g_gameClockMonth = 4;
    g_presentationFlags = 0;
  }
  void TearDown() override {
    CreateOriginalFrontPortWindows(nullptr, 0);
    og_alias_g_gameClockDay = 0, og_alias_g_gameClockMonth = 0;
    og_alias_g_fleetCannonCount = 0, og_alias_g_fleetMusketCount = 0;
    og_alias_g_dockBattleRecord = OriginalPostBattleRecord{};
    og_alias_g_currentTownIndex = 0;
    g_presentationFlags = 0;
    GovernorAudience::TearDown();
    TownWorld::Reset();
    ForgetShipsForTest();
    ForgetViews();
    ForgetWorldForTest();
  }

  // A clean entity world again, in the same town.
  static void ResetWorld() {
    TownWorld::Reset();
    og_alias_g_currentTownIndex = kTown;
  }

  static std::vector<OriginalUiRoot*> Roots() {
    return {g_currentUiRoot,          g_leavingConfirmRoot,     g_frontPortGovernorRoot,   g_governorMessageBoxRoot,
            g_governorMannerRoot,     g_governorTopicRoot,      g_governorTalkRoot,        g_governorGunsBribeRoot,
            g_governorCargoOfferRoot, g_governorGunsOfferRoot,  g_governorShipOfferRoot,   g_governorShareOfferRoot,
            g_governorScrollRoot};
  }
  static void Open() { ActivateOriginalControlRoot(g_frontPortGovernorRoot, kPlaceLayout); }
  static void PressIn(OriginalUiRoot* root, int32_t id) {
    DispatchOriginalControlEvent(root, FindOriginalRootControl(root, id), kUiEventPressed, 0);
  }
  static void Press(int32_t id) { PressIn(g_frontPortGovernorRoot, id); }
  static bool IsOpen(OriginalUiRoot* root) { return (root->flags & kRootOpen) != 0; }
  static std::string Dialogue() { return g_governorBodyText; }

  // The flagship and its followers, each with the given pesos.
  static std::vector<OriginalShip*> Fleet(std::initializer_list<uint32_t> pesos) {
    std::vector<OriginalShip*> ships;
    for (uint32_t gold : pesos) {
      OriginalShip* ship = CreateOriginalShip(1, kAllegiancePlayer);
      ship->shipGold = gold;
      if (ships.empty())
        SetOriginalPrimaryShip(ship);
      else
        AttachOriginalShipToFleet(ship, ships.front());
      ships.push_back(ship);
    }
    return ships;
  }

  std::vector<uint8_t> bytes_;
};
