// The built-in movie player: decodes Smacker files through smk_*, paces
// frames on the performance counter, copies each frame's 8-bit pixels into
// the game's buffer, keeps the palette and its change flag in the handle and
// streams one audio track into a DirectSound ring (smack_sound.h). Its log
// lines begin with "smack:".
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/smack_handle.h"
#include "platform/smack_sound.h"

// Bit of audio track 0 in the open flags and track masks; track i is this
// shifted left by i.
constexpr uint32_t kSmackTrack0 = 0x2000;

// Null on failure; extra is not used.
SmackHandle* SmackBuiltinOpen(const char* path, uint32_t flags, uint32_t extra);
// The same over a file already in memory; name only appears in log lines.
SmackHandle* SmackBuiltinOpenBytes(const uint8_t* bytes, size_t size, const char* name, uint32_t flags);
// 0: show the current frame now; 1: not yet.
uint32_t SmackBuiltinWait(SmackHandle* handle);
void SmackBuiltinToBuffer(SmackHandle* handle, uint32_t x, uint32_t y, uint32_t pitch, uint32_t height, void* buffer,
                          uint32_t flags);
// Palette and pixels of the current frame; 0.
uint32_t SmackBuiltinDoFrame(SmackHandle* handle);
void SmackBuiltinNextFrame(SmackHandle* handle);
// Sound queued and not yet played, in bytes.
uint32_t SmackBuiltinSoundInTrack(SmackHandle* handle, uint32_t mask);
void SmackBuiltinVolumePan(SmackHandle* handle, uint32_t mask, uint32_t volume, uint32_t pan);
void SmackBuiltinClose(SmackHandle* handle);
// Copies each field whose pointer is not null.
void SmackBuiltinAudioStats(const SmackHandle* handle, uint32_t* trackMask, int32_t* playedTrack, uint32_t* channels,
                            uint32_t* bits, uint32_t* rate, uint32_t* largestChunk, uint64_t* decoded);

// Microseconds per frame for the header's frame rate.
double SmackFrameTime(int32_t frameRate);
