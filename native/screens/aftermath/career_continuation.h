// A resumed career: the old fleet given up, one new flagship by fame with
// part of the old crew, three new officers and fresh stores, in port at a
// populated town. The loyalty variant follows a rescue or a trial, the
// share variant a division of plunder.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kRetireShipTierCount = 25;
constexpr uint32_t kRetireFamePerTier = 1000;
constexpr uint32_t kResumeShipGold = 500;
constexpr uint8_t kResumeMorale = 100;

// The row of g_retireShipClasses for the fame: fame / 1000 below 25,000,
// else 24.
uint32_t OriginalRetireShipTier(uint32_t fame);
// The crew a variant keeps of a total: by the loyalty score (at most 20,
// of 20) or by the crew's share ((share / 100 + 5) x 5, at most 100 %).
uint32_t OriginalCrewKeptByLoyalty(uint32_t total, uint32_t loyalty);
uint32_t OriginalCrewKeptByShare(uint32_t total, uint32_t share);

// Each answers 1 when the new flagship was made, 0 otherwise; the record
// is the new-game record, never passed by the retirement options.
int32_t ContinueOriginalEndgame00429670(const uint8_t* record);
int32_t ContinueOriginalEndgame00429d40(const uint8_t* record);

// The port a resumed career starts in: the current town when it has
// people, else one drawn among towns 0-78, else the first with people;
// the current town (whatever it is) when no town has.
int32_t ChooseOriginalResumePort(int32_t current);
// Recomputes the ship's load from its stores and crew, then adds its cargo
// slot by slot (Jewels excepted), emptying a slot that finds no room.
void FitOriginalResumedShipLoad(OriginalShip* ship);
