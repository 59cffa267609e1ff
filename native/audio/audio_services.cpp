#include "audio/audio_services.h"

#include <cstring>

#include "audio/image_vars.h"
#include "runtime/format.h"

SoundTableEntry* g_lastSoundRequestTable;
int32_t g_lastSoundRequestEntry;
uint32_t g_soundRequestCount;

void ApplyOriginalPrimaryAudioVolume(int32_t) {}

void RequestOriginalAmbientStream(void*, const char*, const int32_t*, int32_t, int32_t) {}
void StopOriginalFourAudioChannels() {}
void FadeOriginalPrimaryAudioLevel(int32_t) {}

void RequestOriginalPrimaryAudioStream(const char* path, int32_t looping) {
  // A restart passes the remembered path itself, so copy it through a buffer.
  char copy[sizeof g_primaryAudioPath] = {};
  OriginalSnprintf(copy, sizeof copy, "%s", path != nullptr ? path : "");
  memcpy(g_primaryAudioPath, copy, sizeof copy);
  g_primaryAudioLooping = looping;
  g_primaryAudioRequested = copy[0] != 0;
}

void ReleaseOriginalPrimaryAudioRequest() { g_primaryAudioRequested = 0; }

void RequestOriginalSecondaryAudioStream(const char* path, int32_t looping) {
  OriginalSnprintf(g_secondaryAudioPath, sizeof g_secondaryAudioPath, "%s", path != nullptr ? path : "");
  g_secondaryAudioLooping = looping;
}

void ForwardOriginalPrimaryAudioFade(int32_t step) { FadeOriginalPrimaryAudioLevel(step); }
