// The mixer's two diagnostic aids: the trace switch of the DirectSound calls
// (SALTMARROW_AUDIO_TRACE) and the capture of the first callbacks' timings
// (SALTMARROW_AUDIO_DIAGNOSTIC), reported when a device is released.
#pragma once

#include <cstdint>

constexpr uint32_t kAudioDiagEntries = 192;
// The game's music stream: a looping stereo buffer of exactly this size.
constexpr uint32_t kMusicStreamBytes = 131072;

struct AudioDiagEntry {
  uint64_t ticks;  // at the callback's start
  uint64_t gap;    // since the previous captured callback; 0 for the first
  uint64_t work;   // spent in the callback
  uint32_t frames;
  uint32_t peak;  // largest absolute output sample, 32768 for -32768
  uint32_t musicId;
  uint32_t musicCursor;  // bytes
};

extern int32_t g_audioTrace;  // -1 until read
extern int32_t g_audioDiagEnabled;
extern AudioDiagEntry g_audioDiag[kAudioDiagEntries];
extern uint32_t g_audioDiagCount;
extern uint64_t g_audioDiagFirstTicks;
extern uint64_t g_audioDiagPreviousTicks;

// 1 when DirectSound calls are traced; the first call reads the switch.
int AudioTracing();
// Performance-counter ticks of the one injectable clock.
uint64_t AudioDiagTicks();
// One entry for a callback that began at t0; called under the sound lock.
void AudioDiagCapture(uint64_t t0, const uint8_t* output, int length);
// Writes the capture to the log when it is enabled.
void AudioDiagReport();
