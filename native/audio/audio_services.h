// The music, ambience and secondary stream as the screens and the shell see
// them. No stream plays yet: the music request only remembers the track it
// was asked for. Sound requests keep their last table and entry.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Sets the volume (0 to 10,000) of the playing music; nothing plays while
// audio is off.
void ApplyOriginalPrimaryAudioVolume(int32_t volume);
// The last request's table and entry, and the number of requests so far.
extern SoundTableEntry* g_lastSoundRequestTable;
extern int32_t g_lastSoundRequestEntry;
extern uint32_t g_soundRequestCount;

// Starts the music from a WAV path; the path and the looping flag are kept.
void RequestOriginalPrimaryAudioStream(const char* path, int32_t looping);
// Starts a WAV file on an ambient channel; nothing plays while audio is off.
void RequestOriginalAmbientStream(void* owner, const char* path, const int32_t* position, int32_t distance,
                                  int32_t flag);
// Stops the four ambient channels; none runs while audio is off.
void StopOriginalFourAudioChannels();
// Fades the music out by the step; nothing plays while audio is off.
void FadeOriginalPrimaryAudioLevel(int32_t step);
// Stops the music without a fade; the last path stays remembered.
void ReleaseOriginalPrimaryAudioRequest();

// Starts a WAV file as the secondary stream at the effects volume; while
// audio is off only the path and the looping flag are kept.
void RequestOriginalSecondaryAudioStream(const char* path, int32_t looping);
// Fades the music out by the step; nothing plays while audio is off.
void ForwardOriginalPrimaryAudioFade(int32_t step);
