// The software mixer: every playing sound buffer resampled to the output
// rate, weighted by its volume and pan, summed and saturated into one
// 16-bit stereo stream. All integer: 32.32 cursors, 16.16 gains, 32-bit
// accumulators, a 15-bit sinc table.
#pragma once

#include <cstdint>

#include "platform/sound_buffer.h"

constexpr uint32_t kMixerDefaultRate = 22050;
constexpr uint32_t kMixerMinRate = 11025;
constexpr uint32_t kMixerMaxRate = 192000;
constexpr uint32_t kMixerMaxFrames = 4096;
constexpr int kSincPhases = 256;
constexpr int kSincTaps = 6;

enum MixerStateValue { kMixerNotStarted = 0, kMixerDevice = 1, kMixerSilentSink = 2 };

extern int32_t g_mixerState;
extern uint32_t g_deviceId;
extern uint32_t g_mixerRate;
extern uint32_t g_mixerSamples;  // frames per callback and per chunk
extern int32_t g_accum[2 * kMixerMaxFrames];
extern int32_t g_sinc[kSincPhases][kSincTaps];
extern int32_t g_sincReady;
extern uint32_t g_loopingPlaying;

struct MixGains {
  int32_t left;  // 65536 is unity
  int32_t right;
};

// SDL's audio callback, also driven by the silent sink: length bytes of
// interleaved S16 stereo. Holds the sound lock for the whole call.
void MixCallback(void* userData, uint8_t* output, int length);

// SALTMARROW_MIXER_RATE into g_mixerRate and g_mixerSamples; builds the
// sinc table for any rate but 22050.
void ReadMixerRate();
void BuildSincTable();
MixGains ComputeGains(int32_t volume, int32_t pan);
int16_t Saturate(int32_t value);

// Adds n output frames of one buffer into the accumulators.
void MixBuffer(ShimSoundBuffer* buffer, int32_t* accumulators, uint32_t n);
// The primary's cursor runs but it is never heard.
void AdvanceOnly(ShimSoundBuffer* buffer, uint32_t n);
