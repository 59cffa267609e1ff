// A waiting day in port: the town's harbour charges, then the roll whether
// its authorities arrest the player; and the guard through which towns run
// their scheduled reinforcements.
#pragma once

#include <cstdint>

constexpr uint32_t kShipTypeWeightCount = 7;
constexpr uint32_t kHarbourFeeDivisor = 7;
constexpr uint32_t kInfamyPerLevel = 5000;
// g_trialArrivalReason: -1 none; the trial keeps the fleet for 1, 3 and 4.
constexpr int32_t kTrialNone = -1;
constexpr int32_t kTrialCaptured = 2;
constexpr int32_t kTrialArrestedInPort = 4;
constexpr uint32_t kTrialLevels = 6;
constexpr uint32_t kTrialTiers = 6;
constexpr uint8_t kNationPirate = 6;
constexpr uint8_t kGovernorTopicNoArrest = 8;

// The day's fee by the fleet's ship types / 7, from the dock then the ships
// from the flagship; an unpaid rest offends the town 1 time in 6. Nothing
// at towns above 80, without a town, or with a letter of marque of the
// governor's nation.
void UpdateOriginalFleetMarkerGroupAllotment();
// The day's arrest roll at towns 0-79 after the trial deadline; an arrest
// requests the trial view with the reason 4.
void StartOriginalTownTrialSequence();
// The town's scheduled reinforcements for a town whose low byte is below 80.
void InvokeOriginalBoundedIndexHandler(uint32_t town);
