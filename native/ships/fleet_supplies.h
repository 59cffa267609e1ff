// The fleet's daily supplies at sea: food, fruit, livestock and rum are
// drawn from the ships' cargo by the rations of "Data/Econ/PlayConsum.txt";
// want counts days per ship, costs the provisioning score, kills the people
// aboard and, with nobody left, ends the career. Also the morale change by
// a number of men.
#pragma once

#include <cstdint>

#include "world/endgame_outcome.h"  // kEndgameNoCrew, the outcome of a fleet with nobody alive

// Commodity slots of the ship's cargo the supplies draw on.
constexpr uint32_t kCargoFood = 0;
constexpr uint32_t kCargoRum = 1;
constexpr uint32_t kCargoFruit = 5;
constexpr uint32_t kCargoLivestock = 6;

// og_alias_g_fleetSupplyCrisisFlags: each want movie once per stay at sea.
constexpr uint16_t kCrisisHalfRation = 0x2;
constexpr uint16_t kCrisisQuarterRation = 0x4;
constexpr uint16_t kCrisisFoodFortnight = 0x10;
constexpr uint16_t kCrisisHungerDeaths = 0x20;
constexpr uint16_t kCrisisNoFreshFood = 0x40;
constexpr uint16_t kCrisisScurvyDeaths = 0x80;
constexpr uint16_t kCrisisNoRum = 0x100;

inline constexpr const char* kMovieFoodOut = "gfx/ad/qm/qfoodout.smk";
inline constexpr const char* kMovieFoodOut3 = "gfx/ad/qm/qfoodout3.smk";
inline constexpr const char* kMovieFoodOut4 = "gfx/ad/qm/qfoodout4.smk";
inline constexpr const char* kMovieFreshOut = "gfx/ad/qm/qfreshout.smk";
inline constexpr const char* kMovieDying = "gfx/ad/qm/qdying.smk";
inline constexpr const char* kMovieRumOut = "gfx/ad/qm/qrumout.smk";

// The daily steps, in this order; the first four return 1.
int32_t UpdateOriginalFleetFoodSupplyTick();
int32_t UpdateOriginalFleetFreshWaterSupplyTick();
int32_t UpdateOriginalFleetProvisionReserves();
int32_t UpdateOriginalFleetRumSupply();
void ApplyOriginalFleetStarvationConsequences();

// Raises (lower 0) or lowers the morale level by the crew share of count men.
void UpdateOriginalFleetMoraleFromSupplies(uint32_t count, int32_t lower);

// The daily tolls of hunger and scurvy by the persons aboard.
uint32_t OriginalHungerToll(int32_t persons);
uint32_t OriginalScurvyToll(int32_t persons);

// Queues the want movie at the back unless its crisis bit is set, and sets it.
void RequestWantMovieOnce(uint16_t bit, const char* path);
