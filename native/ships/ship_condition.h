// Surrender and sinking: the damage summaries after every impact, the
// sinking countdown of wrecked sides, the strike of the colours, the struck
// ship's drift, and the sinking itself with its debris and survivors.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_visual.h"

constexpr uint32_t kShipFlagshipLost = 0x100000;     // presentation flag
constexpr uint8_t kStatusSinking = 19;
constexpr uint32_t kSinkingNoCountdown = 0xffffffffu;

// Sums the masts and sides again, wrecks worn-out side groups with their
// guns and gunners, lowers the sinking countdown and strikes a crewless ship.
void UpdateOriginalShipCondition(OriginalShip* ship);
// Lowers battleSlot to the countdown when smaller (unsigned); the first time
// posts "%s is sinking.", sets statusMode 19 and the announced flag.
void LowerOriginalShipConditionIndicator(OriginalShip* ship, int32_t countdown);
// Strikes the ship's colours when allowed, by view.
void ApplyOriginalShipFlag40Transition(OriginalShip* ship);
// The struck ship's battle action: wind, partner, motion points; always 0.
int RunOriginalShipAction004c47a0(OriginalEntity* ship);
// The update callback of a sinking ship; 0 once it has been released.
int UpdateShipSinkingState(OriginalEntity* ship);
// The sinking debris: rises, turns into a splash, ends with its animation.
int UpdateOriginalSinkingEffect(OriginalEntity* effect);
void DrawOriginalSinkingEffect(OriginalEntity* effect, int32_t x, int32_t y);

// The countdown of the type, crew tier and number of wrecked side groups
// from the tuning table; -1 (no sinking) outside the table.
int32_t OriginalSinkingCountdown(uint8_t shipType, uint8_t crewTier, uint32_t wrecked);
// Starts the sinking once the countdown has run out: the fleet is marked for
// the player, the callback becomes the sinking one, panel and partner go.
void StartOriginalShipSinking(OriginalShip* ship);
