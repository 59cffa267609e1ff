// Ending a buffer after a number of bytes: the movie player's way to stop
// its sound buffer once the movie's remaining audio has played.
#pragma once

#include <cstdint>

#include "os/win_types.h"
#include "platform/sound_buffer.h"

// E_INVALIDARG for a null, unknown or primary buffer; 0 bytes' worth of
// frames stops it at once.
HRESULT ShimSoundBufferStopAfterBytes(ShimSoundBuffer* buffer, uint32_t bytes);
