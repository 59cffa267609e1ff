// The ship-name lists new ships are named from: one for each of the four
// nations (allegiances 1 to 4) and a generic one for every other allegiance.
#pragma once

#include <cstdint>

constexpr uint32_t kShipNamesAllegiance1Count = 381;
constexpr uint32_t kShipNamesAllegiance2Count = 433;
constexpr uint32_t kShipNamesAllegiance3Count = 339;
constexpr uint32_t kShipNamesAllegiance4Count = 339;
constexpr uint32_t kShipNamesGenericCount = 850;
// The start-up menu draws its flagship names from the first 64 generic ones.
constexpr uint32_t kStartupShipNameCount = 64;

// The list of the allegiance and its length.
const char* const* OriginalShipNameList(uint8_t allegiance, uint32_t* count);
