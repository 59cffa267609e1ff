// The per-ship-type tables follow the tuning block: capacities from the
// hold fields, each crew bound from its tier column into both byte tables.
#include <gtest/gtest.h>

#include "ships/image_vars.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

TEST(ShipTypeTables, EveryTypeTakesItsTuningRow) {
  InitializeOriginalGameplayTuningDefaults();
  og_alias_g_shipClassCapacityBase = 410;
  og_alias_g_holdTonsDefault5 = 33;
  for (uint32_t type = 0; type < kShipTypeCount; ++type) {
    OriginalShipConditionTier& tier = og_block_g_reloadTimingBase.shipConditionTierTable[type];
    tier.crewTier1 = static_cast<uint8_t>(10 + type);
    tier.crewTier2 = static_cast<uint8_t>(40 + type);
    tier.crewCap = static_cast<uint8_t>(90 + type);
  }
  InitializeOriginalShipTypeTables();
  EXPECT_EQ(g_shipClassCapacity[0], 410.0f);
  EXPECT_EQ(g_shipClassCapacity[2], static_cast<float>(og_alias_g_holdTonsDefault2));
  EXPECT_EQ(g_shipClassCapacity[5], 33.0f);
  for (uint32_t type = 0; type < kShipTypeCount; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(g_minSailorsByShipClass[type], 10 + type);
    EXPECT_EQ(g_shipMarineTargets[type], 10 + type);
    EXPECT_EQ(g_sailorHighTierCaps[type], 40 + type);
    EXPECT_EQ(g_marineHighTierCaps[type], 40 + type);
    EXPECT_EQ(g_shipField498TopCaps[type], 90 + type);
    EXPECT_EQ(g_shipField4a0HardCaps[type], 90 + type);
  }
  InitializeOriginalGameplayTuningDefaults();
}
