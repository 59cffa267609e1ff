// A first version of what the offer popups call of the sailing signal
// flags, which are being built beside them.
#pragma once

// Lowers the player's signal flag (pendingAnimation of flag record 3 to -2).
void LowerOriginalPlayerSignalFlag();
