// Streams of WAV files: first versions with audio off. No stream opens, so
// a caller's id stays -1.
#pragma once

#include <cstdint>

#include "audio/audio_handles.h"

// Request flags: 1 frequency, 2 pan, 4 volume control, 8 3D, 16 loop.
constexpr uint32_t kAudioStreamFrequencyAndVolume = 5;

// 1 when the stream opened and started (its id written to *id), else 0.
int LoadOriginalAudioStream(void* engine, const char* path, int32_t* id, uint32_t flags,
                            const AudioBufferParameters* parameters, const void* spatial);
// 1 when a listed stream was released; -1 or an unknown id: 0.
int ReleaseOriginalAudioStream(void* engine, int32_t id);
void ApplyOriginalAudioHandleVolume(int32_t level, int32_t id);

// The speech stream's default parameters.
extern AudioBufferParameters g_handleAudioParameters;
