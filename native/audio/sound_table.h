// Static sound tables: each entry a WAV path with up to eight voices (the
// loaded handle and its duplicates). A request turns a world or screen
// point into pan and attenuation, takes an idle voice (or cuts the oldest)
// and plays it; the battle's table update fades voices and moves those that
// follow an owner entity.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct OriginalEntity;

constexpr uint16_t kVoiceLoaded = 0x1;
constexpr uint16_t kVoiceInWorld = 0x2;
constexpr uint16_t kVoiceFollowsOwner = 0x4;
constexpr uint16_t kVoiceFadingOut = 0x8;
constexpr uint16_t kVoiceFadingIn = 0x10;
constexpr int32_t kMaxVoices = 8;
constexpr int32_t kVoiceFadeStep = 8;

int LoadOriginalSoundTable(SoundTableEntry* table);
void ReleaseOriginalSoundTable(SoundTableEntry* table);
// x, y are world units (screen flag 0) or screen pixels (1); volume 0..255.
SoundVoiceSlot* RequestOriginalSound(SoundTableEntry* table, int32_t entry, int32_t x, int32_t y, int32_t screen,
                                     int32_t loop, int32_t volume, int32_t fadeIn);
SoundVoiceSlot* AcquireOriginalSoundSlot(SoundTableEntry* table, int32_t entry, int32_t loop, int32_t volume,
                                         int32_t pan, int32_t fadeIn);
int ComputeOriginalSoundPanAndAttenuation(int32_t x, int32_t y, uint8_t* attenuation, int32_t* pan, int32_t screen);
void UpdateOriginalSoundTable(SoundTableEntry* table);
SoundVoiceSlot* RequestOriginalEntitySound(SoundTableEntry* table, int32_t entry, OriginalEntity* entity,
                                           int32_t loop, int32_t volume, int32_t fadeIn);
SoundVoiceSlot* FindOriginalPlayingSoundSlot(SoundTableEntry* table, int32_t entry);
SoundVoiceSlot* FindOriginalActiveEffectRecordById(SoundTableEntry* table, uint64_t owner);
void ReleaseOriginalSoundSlot(SoundVoiceSlot* slot);
// The last request's table and entry, and the number of requests so far.
extern SoundTableEntry* g_lastSoundRequestTable;
extern int32_t g_lastSoundRequestEntry;
extern uint32_t g_soundRequestCount;

// The pan clamped to -4999..4999 and the curve's volume for an index.
void ApplyOriginalVoiceLevel(const SoundVoiceSlot* slot, int32_t pan, int64_t curveIndex);
