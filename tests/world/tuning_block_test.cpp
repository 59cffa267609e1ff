// The gameplay tuning block: every field at its offset with its width, the
// defaults byte for byte against the format's tables, and the overlay from
// "data/normal.dat" written by the tuning writer.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/tuning_writer.h"
#include "runtime/path_map.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

using Block = OriginalGameplayTuningBlock;

struct FieldRow {
  uint32_t offset;
  uint32_t bytes;
  size_t schemaOffset;
  size_t schemaBytes;
  const char* name;
};

#define FIELD(offset, bytes, name) {offset, bytes, offsetof(Block, name), sizeof(Block::name), #name}

// Offset and bytes of every named field, as the tuning file lays them out.
const FieldRow kFields[] = {
    FIELD(0x000, 1, reloadTimingBase),
    FIELD(0x001, 1, gunnersPerCannon),
    FIELD(0x002, 1, shipGunValueScale),
    FIELD(0x003, 1, shipMarineLossDivisor),
    FIELD(0x004, 4, shipTargetSearchRange),
    FIELD(0x008, 4, shipFarBroadsideRange),
    FIELD(0x00c, 4, shipPointBlankRange),
    FIELD(0x010, 4, shipImpactContactRadius),
    FIELD(0x014, 4, shipFarRangeThreshold),
    FIELD(0x018, 4, shipNearRangeThreshold),
    FIELD(0x01c, 4, shipMediumRangeThreshold),
    FIELD(0x020, 4, shipAltNearRangeThreshold),
    FIELD(0x024, 4, shipCloseRangeThreshold),
    FIELD(0x028, 1, shipBroadsideArcOffset),
    FIELD(0x029, 1, shipBroadsideArcStep),
    FIELD(0x02a, 1, shipBroadsideArcWidth),
    FIELD(0x02c, 4, tuningValue6ab57c),
    FIELD(0x030, 1, speedGaugeScale),
    FIELD(0x031, 1, shipReputationRate),
    FIELD(0x032, 1, shipAimSectorTolerance),
    FIELD(0x033, 1, messageSpeed),
    FIELD(0x060, 4, tuningValue6ab5b0),
    FIELD(0x064, 4, tuningValue6ab5b4),
    FIELD(0x068, 52, tuningValueBytes6ab5b8),
    FIELD(0x09c, 20, tuningValueSteps6ab5ec),
    FIELD(0x0b8, 20, tuningValueBands),
    FIELD(0x0cc, 1, fleeChanceStageBonus),
    FIELD(0x0cd, 3, sameFactionRelationCode),
    FIELD(0x0d0, 1, stanceValueNation7),
    FIELD(0x0d1, 1, relationCodeSpare),
    FIELD(0x0d2, 1, startingSailorsCount),
    FIELD(0x0d3, 1, startingMarinesCount),
    FIELD(0x0d4, 1, startingGunnersCount),
    FIELD(0x0d5, 1, startingCannonsCount),
    FIELD(0x0d6, 1, defaultStartingShipClass),
    FIELD(0x0d7, 1, defaultStartPortIndex),
    FIELD(0x0d8, 198, shipMotionPointOfSailFactors),
    FIELD(0x19e, 33, shipHeadingBucketAngles0),
    FIELD(0x1c0, 24, shipClassSpeedCoefficients),
    FIELD(0x1d8, 6, shipHeadingRates),
    FIELD(0x1de, 11, shipWindStrengthFactors),
    FIELD(0x1ec, 24, shipMotionSpeedFloorByClass),
    FIELD(0x204, 24, shipClassHullRadii),
    FIELD(0x21c, 24, shipClassEngageRanges),
    FIELD(0x234, 1, shipContactLinkBaseChance),
    FIELD(0x235, 1, shipContactLinkAuxValue),
    FIELD(0x236, 6, partnerReleaseChanceByTier),
    FIELD(0x23c, 4, partnerLinkDuration),
    FIELD(0x240, 1, shipMastDamagedThreshold),
    FIELD(0x241, 1, shipMastWreckedThreshold),
    FIELD(0x242, 1, shipSideDamagedThreshold),
    FIELD(0x243, 1, shipSideWreckedThreshold),
    FIELD(0x244, 24, shipSecondMastRepairCosts),
    FIELD(0x25c, 24, shipMainMastRepairCosts),
    FIELD(0x274, 24, shipThirdMastRepairCosts),
    FIELD(0x28c, 24, repairCategoryBaseValues),
    FIELD(0x2a4, 6, shipClassRepairAuxValues),
    FIELD(0x2aa, 6, shipMastCountByClass),
    FIELD(0x2b0, 6, shipClassPartCount),
    FIELD(0x2b8, 4, shipClassCapacityBase),
    FIELD(0x2bc, 4, holdTonsDefault1),
    FIELD(0x2c0, 4, holdTonsDefault2),
    FIELD(0x2c4, 4, holdTonsDefault3),
    FIELD(0x2c8, 4, holdTonsDefault4),
    FIELD(0x2cc, 4, holdTonsDefault5),
    FIELD(0x2d0, 1, flag6ab820),
    FIELD(0x2d1, 1, flag6ab821),
    FIELD(0x2d4, 4, shipGunUnitCost),
    FIELD(0x2d8, 4, crewUnitCostScalar),
    FIELD(0x2dc, 4, cargoCapacityRateScalar),
    FIELD(0x2e0, 4, marineGearUnitCost),
    FIELD(0x2e4, 4, cargoField48cUnitCost),
    FIELD(0x2e8, 4, cargoField490UnitCost),
    FIELD(0x2ec, 4, unitCapacityScalar),
    FIELD(0x2f0, 4, rowboatUnitCost),
    FIELD(0x2f4, 4, flag6ab844),
    FIELD(0x2f8, 24, shipConditionTierTable),
    FIELD(0x310, 42, shipTerrainDragByClass),
    FIELD(0x33a, 42, shipTerrainContactChance),
    FIELD(0x364, 1, altMotionSpeedRampStep),
    FIELD(0x365, 1, motionSpeedRampStep),
    FIELD(0x368, 4, scrollSpeedSetting),
    FIELD(0x36c, 24, shipPropulsionRateMode2),
    FIELD(0x384, 24, shipPropulsionRateMode3),
    FIELD(0x39c, 198, shipAltPointOfSailFactors),
    FIELD(0x464, 24, shipAltSpeedScaleByClass),
    FIELD(0x47c, 198, shipMode1PointOfSailFactors),
    FIELD(0x544, 24, shipMode1SpeedScaleByClass),
    FIELD(0x55c, 4, shipTierArriveDistance),
    FIELD(0x560, 4, shipTargetArriveDistance),
    FIELD(0x564, 4, shipWaypointArriveDistance),
    FIELD(0x568, 4, shipCloseRangeDistance),
    FIELD(0x56c, 4, shipDisengageRangeDistance),
    FIELD(0x570, 1, portTickSecondsDelta),
    FIELD(0x571, 1, portTickMinutesDelta),
    FIELD(0x572, 1, portTickHoursDelta),
    FIELD(0x573, 1, portTickDaysDelta),
    FIELD(0x574, 1, sailTickSecondsDelta),
    FIELD(0x575, 1, sailTickMinutesDelta),
    FIELD(0x576, 1, sailTickHoursDelta),
    FIELD(0x577, 1, sailTickDaysDelta),
    FIELD(0x578, 1, battleTickSecondsDelta),
    FIELD(0x579, 1, battleTickMinutesDelta),
    FIELD(0x57a, 1, battleTickHoursDelta),
    FIELD(0x57b, 1, battleTickDaysDelta),
    FIELD(0x57c, 24, shipAltSpeedFloorByClass),
    FIELD(0x594, 24, shipMode1SpeedFloorByClass),
    FIELD(0x5ac, 6, shipEncounterHeadingRates),
    FIELD(0x5b2, 1, minShipSideCondition),
    FIELD(0x5b3, 1, shipMastConditionThreshold),
    FIELD(0x5b4, 6, shipBroadsideEffectByClass),
    FIELD(0x5bc, 4, defaultStartYear),
    FIELD(0x5c0, 4, newGameDefaultReserved),
    FIELD(0x5c4, 4, visitScoreResetValue),
    FIELD(0x5c8, 20, crewAbilityFactors),
    FIELD(0x5dc, 1, crewAbilityFactorCap),
    FIELD(0x5dd, 44, shipWindShotFactors),
    FIELD(0x609, 4, shipAmmoCostByKind),
    FIELD(0x60d, 12, shipAmmoSideDamagePercent),
    FIELD(0x619, 12, shipAmmoNearRangeFactors),
    FIELD(0x628, 24, shipPathTierTimerDefault),
    FIELD(0x640, 1, musicEnabled),
    FIELD(0x641, 1, shipCrewCasualtyDivisor),
    FIELD(0x642, 11, loyaltyMoraleTierBonus),
    FIELD(0x64d, 6, wealthTierBonus),
    FIELD(0x653, 6, timeTierBonus),
    FIELD(0x659, 9, skillBracketDeltas0),
    FIELD(0x662, 9, skillBracketThresholds0),
    FIELD(0x66b, 12, field454SpeedScalePct),
    FIELD(0x677, 2, field454SpeedFallbackPct),
    FIELD(0x679, 6, field454SpeedBandThresholds),
    FIELD(0x67f, 1, shipSpeedTuningTrailer),
    FIELD(0x680, 1, skillCombatValueDivisor),
    FIELD(0x684, 4, startingShipGold),
    FIELD(0x688, 4, startingShipAuxDefault),
    FIELD(0x68c, 4, startingAmmunitionUnits),
    FIELD(0x690, 6, combatValueRatioDeltas0),
    FIELD(0x696, 1, shipClassTierDeltas0),
    FIELD(0x697, 1, shipClassTierDeltas1),
    FIELD(0x698, 1, shipClassTierDeltas2),
    FIELD(0x699, 1, shipClassTierDeltas3),
    FIELD(0x69a, 1, shipTurnRateOther),
    FIELD(0x69b, 1, motionSpeedRampStepClass6),
    FIELD(0x69c, 2, rowboatCrewSpeedTuning),
    FIELD(0x6a0, 4, shipClassEngageDefault),
    FIELD(0x6a4, 3, shipFallbackContactRadius),
    FIELD(0x6a7, 1, shipFireExtinguishChances),
    FIELD(0x6a8, 4, shipClass6FallbackExtra),
    FIELD(0x6ac, 12, gameplayTuningRamp),
    FIELD(0x6b8, 48, commodityTuningDefaults),
    FIELD(0x6e8, 2, commodityDailyRateSeed24),
    FIELD(0x6ea, 2, commodityDailyRateSeed25),
    FIELD(0x6ec, 2, commodityDailyRateSeed26),
    FIELD(0x6ee, 2, commodityDailyRateSeed27),
    FIELD(0x6f0, 44, gameplayTuningValueA),
    FIELD(0x71c, 2, gameplayTuningCurveGap),
    FIELD(0x71e, 2, shipValuationLeadConst),
    FIELD(0x720, 2, shipClassBaseValue6),
    FIELD(0x722, 12, shipClassBaseValues),
    FIELD(0x72e, 2, valuationRate0),
    FIELD(0x730, 2, valuationRate1),
    FIELD(0x732, 2, valuationRate2),
    FIELD(0x734, 2, valuationRate3),
    FIELD(0x736, 2, valuationRate4),
    FIELD(0x738, 12, gameplayCurveDefaultsPre),
    FIELD(0x744, 36, gameplayCurveDefaults),
    FIELD(0x768, 26, townGrowthTuning),
    FIELD(0x782, 24, townEconomySchedule),
    FIELD(0x79a, 2, townEconomyTuningWord),
    FIELD(0x79c, 1, townEconomyTuningByte),
    FIELD(0x79e, 80, townNationTuning),
    FIELD(0x7ee, 24, gameplayTierDefaults0),
    FIELD(0x806, 12, townValueSlotLowTierScales),
    FIELD(0x812, 12, townValueTierScales),
    FIELD(0x81e, 24, gameplayTierDefaults6),
    FIELD(0x836, 12, shipValueTierScales),
    FIELD(0x842, 12, gameplayTierDefaults12),
    FIELD(0x84e, 12, shipPriceTierFactors),
    FIELD(0x85a, 12, valuationTierFactors),
    FIELD(0x866, 12, repairCostTierRates),
    FIELD(0x872, 12, gameplayTierDefaults15),
    FIELD(0x87e, 626, rangeWeightGrid),
    FIELD(0xaf0, 640, shipConditionThresholds),
    FIELD(0xd70, 28, shipScupperThresholds),
    FIELD(0xd8c, 128, shipConditionRamp),
    FIELD(0xe0c, 100, valueTierThresholds),
    FIELD(0xe70, 4, tuning6ac3c0),
    FIELD(0xe74, 1, fleetValueWeightSpare),
    FIELD(0xe75, 1, fleetValueClassWeight),
    FIELD(0xe76, 1, fleetValueField4dcWeight),
    FIELD(0xe77, 1, fleetValueFieldSumWeight),
    FIELD(0xe78, 1, fleetValueUnitWeight),
    FIELD(0xe79, 4, tuning6ac3c9),
    FIELD(0xe7d, 2, moraleGainScale),
    FIELD(0xe7f, 2, plunderValueScale),
    FIELD(0xe81, 3, tuning6ac3d1),
    FIELD(0xe84, 1, visitRowScoreRateDual),
    FIELD(0xe85, 1, visitRowScoreRateSingle),
    FIELD(0xe86, 1, visitRowScoreRateNone),
    FIELD(0xe87, 1, visitCrewScoreRateDual),
    FIELD(0xe88, 1, visitCrewScoreRateSingle),
    FIELD(0xe89, 1, visitCrewScoreRateNone),
    FIELD(0xe8d, 4, tuning6ac3dd),
    FIELD(0xe91, 3, tuning6ac3e1),
    FIELD(0xe94, 4, rowboatImpactLossDivisor),
    FIELD(0xe98, 4, rowboatCargoCapacity),
    FIELD(0xe9c, 4, fleetStrengthCheckThreshold),
    FIELD(0xea0, 4, shipSurrenderScoreThreshold),
};

#undef FIELD

const uint8_t* BlockBytes() { return reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase); }
std::vector<uint8_t> BlockCopy() { return {BlockBytes(), BlockBytes() + kTuningBlockBytes}; }

class TuningFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    ASSERT_FALSE(root_.empty());
    PathMapReset();
  }
  std::string Write(const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    std::string path = root_ + "/normal.dat";
    EXPECT_TRUE(writer.WriteFile(path));
    return path;
  }
  std::string root_;
};

}  // namespace

TEST(TuningBlock, EveryFieldLiesAtItsOffsetWithItsWidth) {
  for (const FieldRow& row : kFields) {
    EXPECT_EQ(row.schemaOffset, row.offset) << row.name;
    EXPECT_EQ(row.schemaBytes, row.bytes) << row.name;
  }
  EXPECT_EQ(kTuningBlockBytes, 3748u);
}

TEST(TuningBlock, DefaultsMatchTheTablesAndTheGapsStayZero) {
  std::memset(&og_block_g_reloadTimingBase, 0xee, kTuningBlockBytes);
  InitializeOriginalGameplayTuningDefaults();
  std::vector<uint8_t> expected = TuningDefaultImage();
  std::vector<uint8_t> block = BlockCopy();
  for (size_t at = 0; at < kTuningBlockBytes; ++at) EXPECT_EQ(block[at], expected[at]) << "offset 0x" << std::hex << at;
  std::vector<bool> named(kTuningBlockBytes, false);
  for (const FieldRow& row : kFields) std::fill_n(named.begin() + row.offset, row.bytes, true);
  size_t gaps = 0;
  for (size_t at = 0; at < kTuningBlockBytes; ++at)
    if (!named[at]) {
      ++gaps;
      EXPECT_EQ(block[at], 0) << "gap byte 0x" << std::hex << at;
    }
  EXPECT_EQ(gaps, 81u);
}

TEST(TuningBlock, NamedDefaultsReadThroughTheirAliases) {
  InitializeOriginalGameplayTuningDefaults();
  EXPECT_EQ(og_alias_g_shipReputationRate, 26);
  EXPECT_EQ(BlockBytes()[0x031], 26);
  const uint8_t starting[] = {50, 50, 255, 96};
  EXPECT_EQ(std::memcmp(BlockBytes() + 0x0d2, starting, 4), 0);
  // Seconds, minutes, hours, days for the map, the sailing view and battle.
  const uint8_t clock[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(BlockBytes() + 0x570, clock, 12), 0);
  EXPECT_EQ(og_alias_g_portTickHoursDelta, 1);
  EXPECT_EQ(og_alias_g_messageSpeed, 2);
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 512);
  EXPECT_EQ(og_alias_g_musicEnabled, 1);
  EXPECT_EQ(og_alias_g_startingShipGold, 500);
  EXPECT_EQ(og_alias_g_startingAmmunitionUnits, 10240);
  EXPECT_EQ(og_alias_g_crewCapClass5Default, 8);
  EXPECT_EQ(og_alias_g_shipReefDragByClass, 75);
  EXPECT_EQ(og_alias_g_wealthTierBonus[0], -5);
  EXPECT_EQ(og_alias_g_commodityTuningDefaults[12], 200);
  EXPECT_EQ(og_alias_g_shipConditionThresholds[159], 25);
}

TEST_F(TuningFileTest, WithoutAFileTheDefaultsStand) {
  std::memset(&og_block_g_reloadTimingBase, 0xee, kTuningBlockBytes);
  EXPECT_EQ(LoadOriginalGameStartupDataFile((root_ + "/missing.dat").c_str()), 0);
  EXPECT_EQ(BlockCopy(), TuningDefaultImage());
}

TEST_F(TuningFileTest, AShortFileChangesOnlyTheBytesItHolds) {
  TuningFile file;
  file.Perturb(7);
  EXPECT_EQ(LoadOriginalGameStartupDataFile(Write(file.Bytes(1400)).c_str()), 1);
  std::vector<uint8_t> block = BlockCopy(), defaults = TuningDefaultImage();
  EXPECT_TRUE(std::equal(block.begin(), block.begin() + 1400, file.Block().begin()));
  EXPECT_TRUE(std::equal(block.begin() + 1400, block.end(), defaults.begin() + 1400));
  // Everything up to the sailing view's days increment (0x577) came from the file.
  EXPECT_EQ(og_alias_g_sailTickDaysDelta, 7);
  EXPECT_EQ(og_alias_g_battleTickSecondsDelta, 1);
  EXPECT_EQ(og_alias_g_battleTickDaysDelta, 0);
}

TEST_F(TuningFileTest, AFieldCutByTheFileEndKeepsItsLeadingBytesFromTheFile) {
  TuningFile file;
  file.SetU32(0x368, 0x11223344);
  EXPECT_EQ(LoadOriginalGameStartupDataFile(Write(file.Bytes(0x36a)).c_str()), 1);
  // The two low bytes from the file, the two high bytes of the default 512.
  EXPECT_EQ(static_cast<uint32_t>(og_alias_g_scrollSpeedSetting), 0x00003344u);
}

TEST_F(TuningFileTest, ALongerFileIsCutAndValuesAreKeptAsGiven) {
  TuningFile file;
  file.SetU8(0x000, 0);  // a divisor of 0 stays: its readers guard it
  file.SetU8(0x0d2, 60);
  EXPECT_EQ(LoadOriginalGameStartupDataFile(Write(file.Bytes(5000)).c_str()), 1);
  EXPECT_EQ(BlockCopy(), file.Block());
  EXPECT_EQ(og_alias_g_reloadTimingBase, 0);
  EXPECT_EQ(og_alias_g_startingSailorsCount, 60);
}

TEST_F(TuningFileTest, TwoRunsWithTheSameFileGiveIdenticalBlocks) {
  TuningFile file;
  file.Perturb(3);
  std::string path = Write(file.Bytes(2000));
  LoadOriginalGameStartupDataFile(path.c_str());
  std::vector<uint8_t> first = BlockCopy();
  std::memset(&og_block_g_reloadTimingBase, 0x5a, kTuningBlockBytes);
  LoadOriginalGameStartupDataFile(path.c_str());
  EXPECT_EQ(BlockCopy(), first);
}
