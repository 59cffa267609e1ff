// The game audio as the screens and the shell see it. Audio is off in this
// edition: no device opens, sounds are silent, and the music request only
// remembers the track it was asked for.
#pragma once

#include <cstdint>

struct OriginalEntity;

// Sets the volume (0 to 10,000) of the playing music; nothing plays while
// audio is off.
void ApplyOriginalPrimaryAudioVolume(int32_t volume);
// The last request's table and entry, and the number of requests so far.
extern void* g_lastSoundRequestTable;
extern int32_t g_lastSoundRequestEntry;
extern uint32_t g_soundRequestCount;

// Plays a sound table's entry at a point; the voice, or null while audio is off.
void* RequestOriginalSound(void* table, int32_t entry, int32_t x, int32_t y, int32_t a, int32_t b, int32_t c,
                           int32_t d);
// Plays an entry of a sound table positioned at an entity; the voice slot,
// or null while audio is off.
void* RequestOriginalEntitySound(void* table, int32_t entry, OriginalEntity* entity, int32_t a, int32_t volume,
                                 int32_t b);
// The voice slot of an entry that is playing; null while audio is off.
void* FindOriginalPlayingSoundSlot(void* table, int32_t entry);
// Loads each entry's sound file; nothing while audio is off.
void LoadOriginalSoundTable(void* table);
// Starts the music from a WAV path; the path and the looping flag are kept.
void RequestOriginalPrimaryAudioStream(const char* path, int32_t looping);
// Moves each playing voice of a sound table to its owner and ends the
// finished ones; nothing plays while audio is off.
void UpdateOriginalSoundTable(void* table);
// Releases the voices of a sound table's entries; nothing while audio is off.
void ReleaseOriginalSoundTable(void* table);
// Starts a WAV file on an ambient channel; nothing plays while audio is off.
void RequestOriginalAmbientStream(void* owner, const char* path, const int32_t* position, int32_t distance,
                                  int32_t flag);
// Stops the four ambient channels; none runs while audio is off.
void StopOriginalFourAudioChannels();
// Fades the music out by the step; nothing plays while audio is off.
void FadeOriginalPrimaryAudioLevel(int32_t step);
// Stops the music without a fade; the last path stays remembered.
void ReleaseOriginalPrimaryAudioRequest();

// Creates the audio engine on the display's window; no device opens in this
// edition, so audio stays off (g_audioEnabled 0).
void InitializeOriginalAudioOwner();
// Stops the streams and destroys the engine; g_audioEnabled becomes 0.
void TeardownOriginalAudioOwner();

// Starts a WAV file as the secondary stream at the effects volume; while
// audio is off only the path and the looping flag are kept.
void RequestOriginalSecondaryAudioStream(const char* path, int32_t looping);
// Fades the music out by the step; nothing plays while audio is off.
void ForwardOriginalPrimaryAudioFade(int32_t step);
