// Broadsides and musket volleys in the battle view: which side groups may
// fire, at what, how hard the shot will hit, how long each group reloads,
// what the shot costs and what is heard; and the choice of shot kind, which
// also holds and resumes cannon fire.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Fire flags: the seven target areas and the marks the firing adds.
constexpr uint32_t kFireForeMast = 0x01, kFireMainMast = 0x02, kFireAftMast = 0x04, kFireDeck = 0x08;
constexpr uint32_t kFireForeHull = 0x10, kFireMiddleHull = 0x20, kFireAftHull = 0x40;
constexpr uint32_t kFireAreas = 0x7f, kFireHull = 0x70, kFireMasts = 0x07;
constexpr uint32_t kFireAtPoint = 0x100;
constexpr uint32_t kFirePointBlank = 0x20000000, kFireRaking = 0x40000000, kFirePortSide = 0x80000000;

// Ship flags: the no-shot movie was queued this battle; cannon fire is on.
constexpr uint32_t kShipNoShotMovieShown = 0x4;
constexpr uint32_t kShipCannonFireOn = 0x8000;

// Fires every side group that can, and then the musket volley; target may
// be null (each group picks its own), and (x, y) is the point for fire
// flags exactly 0x100. True when a group or the volley fired; false outside
// the battle view, before the target table is built and at the partner.
bool RequestOriginalShipFiring(OriginalShip* ship, OriginalEntity* target, uint32_t fireFlags, int32_t x, int32_t y);
// 0-3 a shot kind (a new kind reloads every group that can fire), 255 holds
// cannon fire; true when a new kind was installed.
bool SelectOriginalShipStatusMode(OriginalShip* ship, uint8_t mode);
// The same for every ship of the ship's fleet.
void SelectOriginalFleetStatusMode(OriginalShip* ship, uint8_t mode);

// Battle frames a group with gunnersPerCannon gunners a cannon reloads,
// counting at most cap gunners a cannon above the full crew.
uint32_t OriginalSideGroupReloadTime(uint32_t gunnersPerCannon, uint32_t cap);
