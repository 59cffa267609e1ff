// First versions of what the offer popups call of the voyage view and the
// sailing signal flags, which are being built beside them.
#pragma once

// The voyage view's load callback.
void InitializeOriginalVoyageView(void* unused);
// Lowers the player's signal flag (pendingAnimation of flag record 3 to -2).
void LowerOriginalPlayerSignalFlag();
