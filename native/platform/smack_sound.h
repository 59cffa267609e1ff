// The movie player's sound: one track streamed into a looping DirectSound
// buffer used as a ring, with a guard of silence after each chunk, and the
// drain list that lets a closed movie's tail play out.
#pragma once

#include <atomic>
#include <cstdint>

#include "os/win_types.h"
#include "platform/smack_handle.h"

struct ShimSoundDevice;

using SmackStopAfterHook = HRESULT (*)(ShimSoundBuffer* buffer, uint32_t bytes);

constexpr int kSmackDrainSlots = 8;
enum SmackDrainState : uint32_t { kDrainFree = 0, kDrainFilling = 1, kDrainDraining = 2 };

struct SmackDrainSlot {
  std::atomic<uint32_t> state;
  ShimSoundBuffer* buffer;
  uint64_t deadline;  // microseconds
};
extern SmackDrainSlot g_drain[kSmackDrainSlots];

// Null is allowed; the first object given also registers the mixer's
// stop-after hand-over when no hook was set.
void SmackBuiltinUseDirectSound(void* directSound);
void SmackBuiltinSetStopAfterHook(SmackStopAfterHook hook);

// The played track's format from the decoder's values; 0 when it has none
// worth playing (rate 0).
int SmackTakeTrackFormat(SmackHandle* handle, uint32_t channels, uint32_t bits, uint32_t rate);
// The ring on the DirectSound object given, when there is one; logs when
// the device refuses it.
void SmackCreateRing(SmackHandle* handle);
void SmackQueueFrameAudio(SmackHandle* handle);
void SmackWriteRing(SmackHandle* handle, const uint8_t* data, uint32_t size, uint32_t guard);
// Starts the ring once sound is queued.
void SmackStartSound(SmackHandle* handle);
// Hands a playing ring's tail to the drain list, or stops and releases it.
void SmackReleaseSound(SmackHandle* handle);
void SmackSweepDrain();

// Hundredths of a decibel.
int32_t SmackVolumeToDecibels(uint32_t volume);
int32_t SmackPanToDirectSound(uint32_t pan);
