// The wind model's services the new game uses.
#pragma once

#include <cstdint>

// One of the month's five banks of the loaded wind file, or null while no
// wind file is loaded.
uint32_t* SelectOriginalWindBank(uint8_t month);
