// The log book's resources held from the start-up load to the release: the
// name buffers of the seven save-slot rows and the log book's sprites.
#pragma once

#include <cstdint>

#include "save/save_list.h"

// Each row gets a fresh zeroed 64-byte name buffer (the old one freed). The
// log book's sprites come with its panels; none loads yet.
void InitializeOriginalOverlayResources();
// Frees the name buffers and clears the rows.
void ReleaseOriginalOverlayResources();
