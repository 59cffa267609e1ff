// The audio remap: for a WAV stream with a higher-rate companion of the
// same length in an asset pack, each read of the game's stream is mirrored
// from the companion. Without packs (this edition) nothing qualifies and
// every call passes through.
#pragma once

#include <cstdint>

#include "os/win_types.h"

constexpr int kRemapSlots = 8;
constexpr uint32_t kRemapScratchBytes = 0x40000;

struct WavProbe {
  uint32_t dataOffset;
  uint32_t dataSize;
  uint32_t sampleRate;
};

struct RemapCompanion {
  HANDLE handle;
  WavProbe game;
  WavProbe companion;
  uint32_t ratio;
};

// Receives a mirrored read: the game's bytes and the companion's.
using AudioRemapMirrorSink = void (*)(const void* gameBytes, uint32_t gameCount, const void* mirrored,
                                      uint32_t mirroredCount, uint32_t sampleRate);
void SetAudioRemapMirrorSink(AudioRemapMirrorSink sink);

int ProbeWavHeader(HANDLE file, WavProbe* probe);
int ProbeCompanion(const char* path, RemapCompanion* out);
int AudioStreamRemapBypass(const char* path);
void AudioStreamRemapNoteOpen(const char* path, HANDLE handle);
// The wrappers' bookkeeping of a tracked handle.
void AudioStreamRemapNoteRead(HANDLE handle, const void* buffer, uint32_t count);
void AudioStreamRemapNotePosition(HANDLE handle, uint32_t position);
void AudioStreamRemapRelease(HANDLE handle);
