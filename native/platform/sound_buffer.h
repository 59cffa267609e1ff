// The sound buffer record the mixer and the DirectSound objects share, the
// buffer list and the one sound lock over both.
#pragma once

#include <cstdint>

#include "os/win_types.h"

struct ShimSoundDevice;
struct ShimSound3D;
struct BufferVtable;

// Sample bytes, shared by a buffer and its duplicates.
struct ShimSoundData {
  uint8_t* bytes;  // below 4 GB, at least 1 byte, zero when made
  uint32_t size;
  int32_t count;  // buffers using it
};
static_assert(sizeof(ShimSoundData) == 16);

constexpr uint32_t DSBCAPS_PRIMARYBUFFER = 0x1;
constexpr uint32_t DSBCAPS_LOCHARDWARE = 0x4;
constexpr uint32_t DSBCAPS_LOCSOFTWARE = 0x8;
constexpr uint32_t DSBCAPS_CTRL3D = 0x10;
constexpr uint32_t DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr uint32_t DSBCAPS_CTRLPAN = 0x40;
constexpr uint32_t DSBCAPS_CTRLVOLUME = 0x80;

struct ShimSoundBuffer {
  const BufferVtable* table;
  uint32_t id;  // 1 for the first buffer of the process
  uint32_t duplicateOf;  // id of the source; 0 when not a duplicate
  int32_t count;
  ShimSoundDevice* device;  // null once the device is released
  ShimSoundData* data;
  uint32_t caps;
  uint32_t channels;  // 1 or 2
  uint32_t bits;      // 8 (unsigned) or 16 (signed little-endian)
  uint32_t frequency;
  uint32_t blockAlign;
  uint32_t frequencyOverride;  // 0: the format's frequency
  int32_t volume;              // hundredths of a decibel, -10000..0
  int32_t pan;                 // -10000 (left) .. 10000 (right)
  int32_t playing;
  int32_t looping;
  uint64_t cursor;           // frames, 32.32
  uint64_t stopAfterBudget;  // frames still to play, 32.32
  int32_t stopAfterArmed;
  ShimSound3D* tearOff3D;
  uint8_t* mirror;  // hi-res copy of the samples, or null
  uint32_t mirrorSize;
  uint32_t mirrorRate;
  int32_t mirrorComplete;
  uint32_t mirrorFilled;
  int32_t lost;  // reported by GetStatus until Restore
  ShimSoundBuffer* next;
};

// The list, newest first; guarded by the sound lock.
extern ShimSoundBuffer* g_buffers;

// Creates the sound lock when missing; 0 when it cannot be made.
int EnsureSoundLock();
// Recursive. Guards the list and every buffer field except the sample bytes.
void SoundLock();
void SoundUnlock();

struct SoundLockGuard {
  SoundLockGuard() { SoundLock(); }
  ~SoundLockGuard() { SoundUnlock(); }
  SoundLockGuard(const SoundLockGuard&) = delete;
  SoundLockGuard& operator=(const SoundLockGuard&) = delete;
};

uint32_t EffectiveRate(const ShimSoundBuffer* buffer);
uint32_t TotalFrames(const ShimSoundBuffer* buffer);
// 1 when [address, address + length) lies inside the buffer's sample bytes.
int InsideData(const ShimSoundBuffer* buffer, const void* address, uint32_t length);

// Zeroed sample memory of size bytes (1 for 0) with count 1; null on failure
// with nothing left allocated.
ShimSoundData* NewSoundData(uint32_t size);
// Drops one user; the last frees the bytes and the record.
void ReleaseSoundData(ShimSoundData* data);

// Both under the sound lock.
void LinkBuffer(ShimSoundBuffer* buffer);
void UnlinkBuffer(ShimSoundBuffer* buffer);
