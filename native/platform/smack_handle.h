// The movie handle: the part the game reads at fixed offsets, then the
// built-in player's own state. One zero-filled block below 4 GB, since the
// game may keep it in a 32-bit field. Also the player's log and clock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/smk_adapter.h"

struct ShimSoundBuffer;

constexpr size_t kSmackHeaderSize = 104;
constexpr size_t kSmackGameViewSize = 888;
constexpr size_t kSmackHandleSize = 1992;

// Words of the file's header (little-endian u32 each).
enum SmackHeaderWord {
  kSmackWordSignature = 0,
  kSmackWordWidth = 1,
  kSmackWordHeight = 2,
  kSmackWordFrames = 3,
  kSmackWordFrameRate = 4,
  kSmackWordFlags = 5,
  kSmackWordAudioSize = 6,  // 7 words, one per track
  kSmackWordAudioRate = 18,  // 7 words
};

// What the game reads.
struct SmackGameView {
  uint32_t header[kSmackHeaderSize / 4];  // frame count at offset 12
  uint32_t newPalette;
  uint8_t palette[768];
  uint8_t unused[8];
  uint32_t frameNumber;
};
static_assert(sizeof(SmackGameView) == kSmackGameViewSize);
static_assert(offsetof(SmackGameView, newPalette) == 104);
static_assert(offsetof(SmackGameView, palette) == 108);
static_assert(offsetof(SmackGameView, frameNumber) == 884);

struct SmackHandle {
  SmackGameView game;
  uint32_t openFlags;
  smk decoder;
  double frameTime;  // microseconds per frame
  uint32_t videoWidth, videoHeight, yScale;
  uint8_t* frameTypes;
  uint32_t frameTypeCount;
  uint8_t* destination;
  uint32_t destX, destY, destPitch, destHeight;
  uint32_t pacingStarted;
  uint64_t pacingBase, framePeriod, lastRelease;  // counter ticks
  uint32_t trackMask;
  uint32_t enabledTracks;
  int32_t playedTrack;
  uint32_t channels, bits, rate, block, bytesPerSecond, largestChunk;
  ShimSoundBuffer* soundBuffer;
  uint32_t ringSize, writeCursor;
  uint64_t queued;
  uint64_t decoded;
  uint32_t playing;
  uint64_t audioStart;  // microseconds
  uint32_t underrunNoted;
  uint8_t previousPalette[768];
  uint8_t reserved[132];
};
static_assert(sizeof(SmackHandle) == kSmackHandleSize);

using SmackHandleAllocate = void* (*)(size_t size);
using SmackHandleRelease = void (*)(void* block);
using SmackLogSink = void (*)(const char* text);

void SmackBuiltinSetHandleAllocator(SmackHandleAllocate allocate, SmackHandleRelease release);
// A zeroed handle from the allocator set (calloc without one); null on failure.
SmackHandle* SmackNewHandle();
void SmackFreeHandle(SmackHandle* handle);
// RuntimeLowAlloc with the label "builtin Smack handle".
void* SmackHandleAllocateLow(size_t size);

void SmackBuiltinSetLogger(SmackLogSink sink);
// The log and the boundary log.
void SmackBuiltinLogSink(const char* text);
// At most 511 characters to the sink; nothing without one.
void SmackLog(const char* format, ...);

// The performance counter and its frequency (1,000,000 when the query fails).
uint64_t SmackTicks();
uint64_t SmackTicksPerSecond();
uint64_t SmackNowMicroseconds();
// Bytes the sound buffer has played by the clock since it started.
uint64_t SmackPlayedBytes(const SmackHandle* handle);
