// The ship-name lists new ships are named from.
#pragma once

#include <cstdint>

// The names given to ships of no nation with a list of its own.
constexpr uint32_t kGenericShipNameCount = 64;
