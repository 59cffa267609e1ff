// The built-in defaults of the gameplay tuning block, in the block's order.
// The tables no code reads and whose values the game leaves open get plain
// repeats of their listed values.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

using Block = OriginalGameplayTuningBlock;

// Stores the values from the field's first element on.
template <typename T, size_t N>
void Store(T (&field)[N], std::initializer_list<int32_t> values) {
  size_t i = 0;
  for (int32_t value : values)
    if (i < N) field[i++] = static_cast<T>(value);
}

// The values over and over until the field is full.
template <typename T, size_t N>
void Repeat(T (&field)[N], std::initializer_list<int32_t> values) {
  for (size_t i = 0; i < N;)
    for (int32_t value : values)
      if (i < N) field[i++] = static_cast<T>(value);
}

// Six rows of 33 point-of-sail percentages, one row per ship type.
void StorePointOfSailFactors(uint8_t (&rows)[198]) {
  static const std::initializer_list<int32_t> kTails[6] = {
      {62, 48, 34, 20, 15, 10, 5},
      {62, 48, 34, 20, 15, 10, 5},
      {69, 63, 56, 50, 43, 35, 28, 20, 15, 10, 5},
      {69, 63, 56, 50, 43, 35, 28, 20, 15, 10, 5},
      {69, 63, 56, 50, 45, 40, 35, 30, 28, 25, 23, 20},
      {75, 75, 75, 75, 67, 58, 49, 40, 35, 30, 25, 20},
  };
  for (int type = 0; type < 6; ++type) {
    uint8_t* row = rows + 33 * type;
    std::memset(row, 255, 33);
    std::memset(row, 75, 17);
    std::memset(row + 5, 100, 7);
    int at = 17;
    for (int32_t value : kTails[type]) row[at++] = static_cast<uint8_t>(value);
  }
}

void StoreScalarDefaults(Block& b) {
  b.reloadTimingBase = 100, b.gunnersPerCannon = 4, b.shipGunValueScale = 10, b.shipMarineLossDivisor = 10;
  b.shipTargetSearchRange = 4800, b.shipFarBroadsideRange = 3200, b.shipPointBlankRange = 1600;
  b.shipImpactContactRadius = 768, b.shipFarRangeThreshold = 2457600, b.shipNearRangeThreshold = 655360;
  b.shipMediumRangeThreshold = 819200, b.shipAltNearRangeThreshold = 655360, b.shipCloseRangeThreshold = 163840;
  b.shipBroadsideArcOffset = 32, b.shipBroadsideArcStep = 8, b.shipBroadsideArcWidth = 64;
  b.tuningValue6ab57c = 600;
  b.speedGaugeScale = 10, b.shipReputationRate = 26, b.shipAimSectorTolerance = 16, b.messageSpeed = 2;
  b.tuningValue6ab5b0 = 60, b.tuningValue6ab5b4 = 60;
  Repeat(b.tuningValueBytes6ab5b8, {30, 20});
  Store(b.tuningValueSteps6ab5ec, {50, 100, 200, 300, 400});
  Store(b.tuningValueBands, {10000, 20000, 30000, 40000, 0});
  b.fleeChanceStageBonus = 30;
  Store(b.sameFactionRelationCode, {5, 4, 3});
  b.stanceValueNation7 = 2, b.relationCodeSpare = 0;
  b.startingSailorsCount = 50, b.startingMarinesCount = 50, b.startingGunnersCount = 255;
  b.startingCannonsCount = 96, b.defaultStartingShipClass = 0, b.defaultStartPortIndex = 0;
}

void StoreMotionDefaults(Block& b) {
  StorePointOfSailFactors(b.shipMotionPointOfSailFactors);
  for (int i = 0; i < 33; ++i) b.shipHeadingBucketAngles0[i] = static_cast<uint8_t>(4 * i);
  Store(b.shipClassSpeedCoefficients, {36, 40, 32, 40, 40, 44});
  Store(b.shipHeadingRates, {2, 2, 3, 3, 4, 4});
  Store(b.shipWindStrengthFactors, {0, 20, 40, 60, 80, 100, 110, 120, 130, 140, 150});
  Repeat(b.shipMotionSpeedFloorByClass, {16});
  Store(b.shipClassHullRadii, {880, 800, 720, 592, 560, 480});
  Store(b.shipClassEngageRanges, {320, 288, 208, 176, 304, 128});
}

void StoreRepairAndLoadDefaults(Block& b) {
  b.shipContactLinkBaseChance = 50, b.shipContactLinkAuxValue = 5;
  Store(b.partnerReleaseChanceByTier, {1, 10, 20, 30, 0, 0});
  b.partnerLinkDuration = 150;
  b.shipMastDamagedThreshold = 164, b.shipMastWreckedThreshold = 64;
  b.shipSideDamagedThreshold = 192, b.shipSideWreckedThreshold = 48;
  Store(b.shipSecondMastRepairCosts, {225, 135, 90, 90, 45, 1});
  Store(b.shipMainMastRepairCosts, {338, 203, 135, 135, 68, 55});
  Store(b.shipThirdMastRepairCosts, {113, 68, 45, 1, 23, 1});
  Store(b.repairCategoryBaseValues, {263, 158, 105, 105, 53, 32});
  Store(b.shipClassRepairAuxValues, {9, 7, 7, 5, 8, 5});
  Store(b.shipMastCountByClass, {3, 3, 3, 2, 3, 1});
  Store(b.shipClassPartCount, {6, 6, 6, 6, 6, 4});
  b.shipClassCapacityBase = 250, b.holdTonsDefault1 = 150, b.holdTonsDefault2 = 100;
  b.holdTonsDefault3 = 100, b.holdTonsDefault4 = 50, b.holdTonsDefault5 = 30;
  b.flag6ab820 = 255, b.flag6ab821 = 16;
  b.shipGunUnitCost = 2048, b.crewUnitCostScalar = 200, b.cargoCapacityRateScalar = 10;
  b.marineGearUnitCost = 100, b.cargoField48cUnitCost = 50, b.cargoField490UnitCost = 50;
  b.unitCapacityScalar = 10, b.rowboatUnitCost = 4096, b.flag6ab844 = 8192;
  // Condition tier, crew tier 1, crew tier 2 and crew cap by ship type.
  static const uint8_t kTiers[6][4] = {{14, 28, 42, 63}, {9, 17, 25, 38}, {4, 8, 13, 19},
                                       {5, 11, 17, 25},  {3, 6, 8, 13},   {3, 3, 5, 8}};
  for (int type = 0; type < 6; ++type) {
    OriginalShipConditionTier& tier = b.shipConditionTierTable[type];
    tier.conditionTier = kTiers[type][0], tier.crewTier1 = kTiers[type][1];
    tier.crewTier2 = kTiers[type][2], tier.crewCap = kTiers[type][3];
  }
}

void StoreTerrainDefaults(Block& b) {
  static const std::initializer_list<int32_t> kDrag[3] = {
      {0, 0, 0, 25, 50, 75, 100}, {0, 0, 25, 50, 75, 100, 100}, {0, 25, 50, 75, 100, 100, 100}};
  static const std::initializer_list<int32_t> kContact[3] = {
      {100, 100, 100, 75, 50, 25, 0}, {100, 100, 75, 50, 25, 0, 0}, {100, 50, 25, 0, 0, 0, 0}};
  for (int type = 0; type < 6; ++type) {
    std::copy(kDrag[type / 2].begin(), kDrag[type / 2].end(), b.shipTerrainDragByClass + 7 * type);
    std::copy(kContact[type / 2].begin(), kContact[type / 2].end(), b.shipTerrainContactChance + 7 * type);
  }
  b.altMotionSpeedRampStep = 8, b.motionSpeedRampStep = 3;
  b.scrollSpeedSetting = 512;
  Repeat(b.shipPropulsionRateMode2, {2, 4, 6, 8});
  Repeat(b.shipPropulsionRateMode3, {1, 2, 3, 4});
  StorePointOfSailFactors(b.shipAltPointOfSailFactors);
  Store(b.shipAltSpeedScaleByClass, {36, 40, 32, 40, 40, 44});
  StorePointOfSailFactors(b.shipMode1PointOfSailFactors);
  Store(b.shipMode1SpeedScaleByClass, {36, 40, 32, 40, 40, 44});
  b.shipTierArriveDistance = 2560, b.shipTargetArriveDistance = 81920, b.shipWaypointArriveDistance = 655360;
  b.shipCloseRangeDistance = 819200, b.shipDisengageRangeDistance = 1228800;
}

// One hour a step on the map, one minute sailing, one second in battle.
void StoreClockDefaults(Block& b) {
  b.portTickSecondsDelta = 0, b.portTickMinutesDelta = 0, b.portTickHoursDelta = 1, b.portTickDaysDelta = 0;
  b.sailTickSecondsDelta = 0, b.sailTickMinutesDelta = 1, b.sailTickHoursDelta = 0, b.sailTickDaysDelta = 0;
  b.battleTickSecondsDelta = 1, b.battleTickMinutesDelta = 0, b.battleTickHoursDelta = 0;
  b.battleTickDaysDelta = 0;
}

void StoreWindShotFactors(Block& b) {
  Repeat(b.shipWindShotFactors, {100});
  b.shipWindShotFactors[16] = 105;
  for (int row = 5; row < 11; ++row) {
    uint8_t* factors = b.shipWindShotFactors + 4 * row;
    factors[0] = static_cast<uint8_t>(110 + 5 * (row - 5));
    factors[1] = factors[2] = factors[3] = static_cast<uint8_t>(95 - 5 * (row - 5));
  }
}

void StoreCombatDefaults(Block& b) {
  Repeat(b.shipAltSpeedFloorByClass, {16});
  Repeat(b.shipMode1SpeedFloorByClass, {16});
  Store(b.shipEncounterHeadingRates, {8, 8, 12, 12, 16, 16});
  b.minShipSideCondition = 10, b.shipMastConditionThreshold = 10;
  Store(b.shipBroadsideEffectByClass, {15, 14, 10, 9, 6, 5});
  b.defaultStartYear = 1625, b.newGameDefaultReserved = 0, b.visitScoreResetValue = 0;
  Store(b.crewAbilityFactors, {75, 100, 100, 100, 100, 100, 110, 120, 130, 140, 150, 155, 160, 165, 170, 175, 180,
                               185, 190, 195});
  b.crewAbilityFactorCap = 200;
  StoreWindShotFactors(b);
  Store(b.shipAmmoCostByKind, {10, 15, 15, 30});
  Store(b.shipAmmoSideDamagePercent, {100, 100, 100, 50, 200, 50, 50, 50, 200, 100, 100, 100});
  Store(b.shipAmmoNearRangeFactors, {100, 75, 50, 100, 75, 50, 100, 75, 50, 200, 100, 0});
  Repeat(b.shipPathTierTimerDefault, {255});
  b.musicEnabled = 1, b.shipCrewCasualtyDivisor = 10;
  Store(b.loyaltyMoraleTierBonus, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5});
  Store(b.wealthTierBonus, {-5, 0, 1, 2, 3, 4});
  Store(b.timeTierBonus, {0, -1, -2, -3, -4, -5});
  Store(b.skillBracketDeltas0, {-5, -2, -1, 0, 1, 2, 3, 4, 5});
  Store(b.skillBracketThresholds0, {0, 3, 5, 7, 15, 30, 60, 90, 100});
  Store(b.field454SpeedScalePct, {100, 100, 80, 100, 60, 100, 40, 100, 40, 90, 40, 70});
  Store(b.field454SpeedFallbackPct, {40, 40});
  Store(b.field454SpeedBandThresholds, {60, 80, 100, 120, 130, 150});
  b.shipSpeedTuningTrailer = 180, b.skillCombatValueDivisor = 10;
  b.startingShipGold = 500, b.startingShipAuxDefault = 10, b.startingAmmunitionUnits = 10240;
  Store(b.combatValueRatioDeltas0, {2, 4, 6, 10, 15, 20});
  b.shipClassTierDeltas0 = -4, b.shipClassTierDeltas1 = -2, b.shipClassTierDeltas2 = 0, b.shipClassTierDeltas3 = 1;
  b.shipTurnRateOther = 8, b.motionSpeedRampStepClass6 = 2;
  Store(b.rowboatCrewSpeedTuning, {5, 64});
  b.shipClassEngageDefault = 200;
  Store(b.shipFallbackContactRadius, {260 & 0xff, 260 >> 8, 0});
  b.shipFireExtinguishChances = 0;
  Store(b.shipClass6FallbackExtra, {10, 5, 0, 0});
}

void StoreEconomyDefaults(Block& b) {
  Store(b.gameplayTuningRamp, {20, 10, 5, 5, 30, 20, 10, 5, 40, 30, 20, 5});
  // Base prices of the 14 commodities, then the annual rates of the first ten.
  Store(b.commodityTuningDefaults, {10, 10, 14, 20, 16, 15, 24, 12, 12, 16, 7, 30, 200, 100,
                                    5,  5,  5,  5,  5,  5,  5,  5,  5,  5});
  b.commodityDailyRateSeed24 = b.commodityDailyRateSeed25 = b.commodityDailyRateSeed26 = 5;
  b.commodityDailyRateSeed27 = 5;
  Repeat(b.gameplayTuningValueA, {10, 10, 10, 60, 5, 5, 10, 10, 60, 20});
  b.gameplayTuningCurveGap = 0;
  b.shipValuationLeadConst = 450, b.shipClassBaseValue6 = 450;
  Store(b.shipClassBaseValues, {22500, 13500, 9000, 8400, 4500, 1620});
  b.valuationRate0 = 500, b.valuationRate1 = 250, b.valuationRate2 = 125, b.valuationRate3 = 100;
  b.valuationRate4 = 20;
  Store(b.gameplayCurveDefaultsPre, {0, 0, 0, 150, 125, 100});
  Repeat(b.gameplayCurveDefaults, {0, 0, 0, 50, 60, 75});
  Store(b.townGrowthTuning, {66, 17, 17, 50, 100, 250, 4, 3, 2, 17, 66, 17, 10});
  Store(b.townEconomySchedule, {20, 60, 20, 50, 50, 0, 20, 60, 20, 20, 60, 20});
  Store(b.townEconomyTuningWord, {6, 12});
  b.townEconomyTuningByte = 18;
  Repeat(b.townNationTuning, {0, 0, 10, 15, 35, 20, 15, 5});
  Store(b.gameplayTierDefaults0, {50, 50, 0, 0, 0, 0, 0, 0, 2310, 4620, 7704, 10788});
  Store(b.townValueSlotLowTierScales, {0, 0, 175, 150, 100, 75});
  Store(b.townValueTierScales, {0, 0, 25, 50, 100, 100});
  Repeat(b.gameplayTierDefaults6, {0, 0, 200, 150, 100, 80});
  Store(b.shipValueTierScales, {0, 0, 0, 150, 125, 100});
  Store(b.gameplayTierDefaults12, {0, 0, 0, 50, 60, 75});
  Store(b.shipPriceTierFactors, {0, 0, 0, 0, 150, 100});
  Store(b.valuationTierFactors, {0, 0, 0, 50, 60, 75});
  Store(b.repairCostTierRates, {0, 0, 0, 150, 100, 90});
  Store(b.gameplayTierDefaults15, {0, 10, 20, 30, 80, 100});
}

// Types 0-4 have four rows of seven thresholds; type 5 the same rows without
// their second and third values.
void StoreConditionThresholds(Block& b) {
  static const int32_t kRows[4][7] = {{-1, 1500, 750, 375, 180, 75, 5},
                                      {-1, 2000, 1000, 500, 230, 100, 10},
                                      {-1, 2500, 1250, 775, 380, 175, 15},
                                      {-1, 3000, 1650, 1075, 580, 235, 25}};
  int32_t* at = b.shipConditionThresholds;
  for (int type = 0; type < 5; ++type)
    for (const auto& row : kRows) at = std::copy(row, row + 7, at);
  for (const auto& row : kRows) {
    *at++ = row[0];
    at = std::copy(row + 3, row + 7, at);
  }
}

void StoreLargeTableDefaults(Block& b) {
  // A 25-wide grid rising by 2 per row and per column, at most 96.
  for (int i = 0; i < 626; ++i) b.rangeWeightGrid[i] = static_cast<uint8_t>(std::min(96, 2 * (i / 25 + i % 25)));
  StoreConditionThresholds(b);
  Store(b.shipScupperThresholds, {400, 350, 300, 250, 200, 150, 10});
  for (int i = 0; i < 128; ++i) b.shipConditionRamp[i] = static_cast<uint8_t>(std::min(255, 6 + 2 * i));
  for (int i = 0; i < 24; ++i) b.valueTierThresholds[i] = 1000 * (i + 1);
  b.valueTierThresholds[24] = 0;
  Store(b.tuning6ac3c0, {2, 4, 6, 8});
  b.fleetValueWeightSpare = 0, b.fleetValueClassWeight = 4, b.fleetValueField4dcWeight = 4;
  b.fleetValueFieldSumWeight = 4, b.fleetValueUnitWeight = 2;
  Store(b.tuning6ac3c9, {0, 0, 0, 8});
  Store(b.moraleGainScale, {0, 4});
  Store(b.plunderValueScale, {2, 8});
  Store(b.tuning6ac3d1, {20, 2, 8});
  b.visitRowScoreRateDual = 20, b.visitRowScoreRateSingle = 2, b.visitRowScoreRateNone = 8;
  b.visitCrewScoreRateDual = 12, b.visitCrewScoreRateSingle = 0, b.visitCrewScoreRateNone = 4;
  Store(b.tuning6ac3dd, {0, 0, 0, 4});
  Store(b.tuning6ac3e1, {1, 2, 0});
  b.rowboatImpactLossDivisor = 176, b.rowboatCargoCapacity = 20480;
  b.fleetStrengthCheckThreshold = 500, b.shipSurrenderScoreThreshold = 200;
}

}  // namespace

void InitializeOriginalGameplayTuningDefaults() {
  Block& block = og_block_g_reloadTimingBase;
  std::memset(&block, 0, sizeof block);
  StoreScalarDefaults(block);
  StoreMotionDefaults(block);
  StoreRepairAndLoadDefaults(block);
  StoreTerrainDefaults(block);
  StoreClockDefaults(block);
  StoreCombatDefaults(block);
  StoreEconomyDefaults(block);
  StoreLargeTableDefaults(block);
}
