// The log book's resources held from the start-up load to the release: the
// name buffers of the seven save-slot rows and the log book's sprites.
#pragma once

#include <cstdint>

#include "save/save_list.h"

// Each row gets a fresh zeroed 64-byte name buffer (the old one freed);
// then the log book's sprites "gfx/lb/lb.spb" load with all frames.
void InitializeOriginalOverlayResources();
// Destroys the panel roots, frees the name buffers and clears the rows,
// releases the sprites and the fonts the log book set aside (the display
// context's own when the program ends with the log book open).
void ReleaseOriginalOverlayResources();
