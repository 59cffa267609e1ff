// Sound groups: an engine list of grouped sounds addressed by group and
// sound id, with slots that name them. Nothing in the game makes a group,
// so the list stays empty: queries report not playing and stops stop
// nothing, while the slots are still freed as the game asks.
#pragma once

#include <cstdint>

struct AudioEngine;
struct AudioBufferParameters;

constexpr int32_t kFreeGroupSlot = -1;
constexpr int32_t kSoundGroupCount = 73;

void StopOriginalSoundGroup(int32_t group, int32_t all);
void StopOriginalAllSoundGroups();
int StopOriginalGroupedAudioBuffer(AudioEngine* engine, int32_t groupId, int32_t soundId);
int SetOriginalEventListenerActiveFlag(AudioEngine* engine, int32_t groupId, int32_t soundId, uint32_t flags,
                                       const AudioBufferParameters* parameters);
int QueryOriginalEventListenerPredicateFlag(AudioEngine* engine, int32_t groupId, int32_t soundId);
int ReleaseOriginalAudioGroup(AudioEngine* engine, int32_t groupId);
// The battle's crew-morale tick: places the playing position slots' sounds
// around the listener point.
void UpdateOriginalCrewMoraleEventSoundPosition();
