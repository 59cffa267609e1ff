#include "ships/ship_type_tables.h"

#include "ships/image_vars.h"
#include "world/image_vars.h"

void InitializeOriginalShipTypeTables() {
  for (uint32_t type = 0; type < kShipTypeCount; ++type) {
    const OriginalShipConditionTier& tier = og_block_g_reloadTimingBase.shipConditionTierTable[type];
    g_shipClassCapacity[type] = static_cast<float>(OriginalShipClassCapacityBase(type));
    g_minSailorsByShipClass[type] = g_shipMarineTargets[type] = tier.crewTier1;
    g_sailorHighTierCaps[type] = g_marineHighTierCaps[type] = tier.crewTier2;
    g_shipField498TopCaps[type] = g_shipField4a0HardCaps[type] = tier.crewCap;
  }
}
