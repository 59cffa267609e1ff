// Ship motion: the sail trim, the three speed models (map travel, sailing
// view, battle and point motion) and the rowing boat's oars, the heading
// step, the fleet speed cap, one motion step per simulation state, the drift
// after a grounding or boarding, the hull and motion points, and the
// avoidance point steered for when another ship lies ahead. The tuning
// tables are the gameplay tuning block's.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"
#include "ships/encounter_assessment.h"  // the fleet speed limit the cap takes

// Ship entity flags the motion reads.
constexpr uint32_t kShipBurningDown = 0x10000;

// The drifting ship's heading (encounterBytes[7]).
inline uint8_t& OriginalShipDriftHeading(OriginalShip* ship) { return ship->encounterBytes[7]; }

// Points 0 to 4 of the hull (bow, beam, two after beams, beam) at x, y.
void BuildOriginalShipMotionPoints(OriginalFootprintPoint* points, int32_t x, int32_t y, uint8_t type, uint8_t heading);
// All of motionGeometry; every point the position without full rate.
void RefreshOriginalShipMotionGeometry(OriginalShip* ship);
// One step of the sail trim toward the wanted setting.
void UpdateOriginalShipField5d1(OriginalShip* ship);
// speed for map travel (no ramp).
void UpdateOriginalShipMode1Speed(OriginalShip* ship);
// speed toward the battle and point-motion target (ships and rowing boats).
void UpdateOriginalShipMotionSpeed(OriginalShip* ship);
// speed toward the sailing-view target.
void UpdateOriginalShipAlternateMotionSpeed(OriginalShip* ship);
// The value scaled by the ship's speed penalty band.
int32_t ScaleOriginalShipSpeedByField454(OriginalShip* ship, int32_t value);
// speedBand from a penalty value.
void SelectOriginalShipSpeedBand(OriginalShip* ship, uint32_t penalty);
// heading one step toward the wanted heading.
void StepOriginalShipHeading(OriginalShip* ship, uint8_t wantedHeading);
// speedCap of every ship of the fleet from the fleet's speed limit times
// factor / 256; the cap given (INT_MAX for no limit).
int32_t ApplyOriginalFleetSpeedCap(OriginalShip* leader, uint8_t factor);

// One map-travel step toward the point.
void UpdateOriginalShipWindAndMotion(OriginalShip* ship, const OriginalWorldPoint* point);
// One sailing-view step toward the point.
void UpdateOriginalShipTargetMotion(OriginalShip* ship, const OriginalWorldPoint* point, int recompute);
// One step toward the point with terrain and ship contact.
void UpdateOriginalShipPointMotion(OriginalShip* ship, const OriginalWorldPoint* point, int recompute);
// Update callback of a drifting ship; 1.
int UpdateOriginalShipDeceleratingMotion(OriginalEntity* ship);
// Steers around the other ship when it lies ahead within range; 0.
int ScheduleOriginalShipAvoidanceAction(OriginalShip* ship, OriginalShip* other, const OriginalWorldPoint* target,
                                        int32_t offset, int32_t range);
