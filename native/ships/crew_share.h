// The value of one share of the plunder: what the fleet would fetch (its
// gold and the last ship's value) over the shares its men hold.
#pragma once

#include <cstdint>

// The captain holds five shares, each officer three, every other man one.
constexpr uint32_t kCaptainShares = 5;
constexpr uint32_t kOfficerShares = 3;

// (cash on hand + the value of the fleet's last ship) / the fleet's shares,
// 0 without a flagship; also stored in g_plunderShareValue.
uint32_t ComputeOriginalFrontPortCrewRatio();
