// Where the mixed stream goes: the SDL audio device, or a silent sink
// thread that consumes it at the same pace when no device is wanted or
// none opens, so cursors, looping and stop-after keep real time.
#pragma once

#include <cstdint>

#include "os/win_types.h"

extern HANDLE g_dummyThread;
extern int32_t g_dummyStop;

// 1 when mixing runs (or already ran); 0 when the sound lock cannot be made.
int StartMixer();
// Closes the device or stops and joins the sink; state back to 0.
void ShimDirectSoundShutdown();
// SALTMARROW_AUDIO_DEVICE is "dummy", in any case.
int WantDummySink();
