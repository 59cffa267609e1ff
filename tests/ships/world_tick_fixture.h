// A clean world for the clock and the town cycle: no entities, zeroed towns
// and yearly records, the tuning defaults, 1 January 1650 at midnight on
// the map view, and the spies cleared.
#pragma once

#include <cstring>

#include "gfx/presentation_flags.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"
#include "world_tick_spies.h"

class WorldTick : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    ResetSpies();
    std::memset(g_townYearEconomyRecords, 0, sizeof g_townYearEconomyRecords);
    std::memset(g_governorRecords, 0, sizeof g_governorRecords);
    std::memset(g_townGovernorGiftChoices, 0xff, sizeof g_townGovernorGiftChoices);
    SetDate(1650, 0, 1, 0);
    g_currentDate.weekday = 0;
    og_pack_g_trialMirrorYear = g_currentDate;
    og_pack_g_trialMirrorDay = og_pack_g_gameClockDay;
    g_activeSimState = kSimWorld;
    g_activeViewId = kViewCaribbeanMap;
    g_portTimeSkipDaysLeft = 0, g_shipRepairDaysLeft = 0, g_victoryScreenActionCount = 0;
    g_activePanelRoot = nullptr, g_frontPortTradeRoot = nullptr;
    g_worldNodes = nullptr, g_worldNodeCount = 0;
    g_targetWindBank = nullptr;
  }
  void TearDown() override {
    ReleaseAllOriginalEntities();
    ForgetSpies();
    g_activeSimState = kSimStopped, g_activeViewId = 0;
    g_worldNodes = nullptr, g_worldNodeCount = 0;
    TownShipWorld::TearDown();
  }

  static void SetDate(int16_t year, uint8_t month, uint8_t day, uint8_t hour) {
    g_currentDate.year = year, g_currentDate.month = month;
    og_pack_g_gameClockDay = {day, hour, 0, 0};
  }
  static void Steps(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) AdvanceOriginalGameSimulationTick();
  }
  // Steps until the day of the month changes (at most a day of map steps).
  static void EndDay() {
    uint8_t day = og_pack_g_gameClockDay.day;
    for (int i = 0; i < 24 && og_pack_g_gameClockDay.day == day; ++i) AdvanceOriginalGameSimulationTick();
  }
};
