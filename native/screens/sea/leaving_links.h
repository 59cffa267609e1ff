// First versions of the sea screens' services that the game's shortcuts
// call; the sailing screen replaces them.
#pragma once

#include <cstdint>

// Stores the three values for the leaving confirmation and opens it centred.
void OpenOriginalLeavingConfirmation(int32_t kind, int32_t option, int32_t value);
