#include "audio/audio_services.h"

#include <cstring>

#include "audio/image_vars.h"
#include "runtime/format.h"

void* g_lastSoundRequestTable;
int32_t g_lastSoundRequestEntry;
uint32_t g_soundRequestCount;

void ApplyOriginalPrimaryAudioVolume(int32_t) {}

void* RequestOriginalSound(void* table, int32_t entry, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  g_lastSoundRequestTable = table;
  g_lastSoundRequestEntry = entry;
  ++g_soundRequestCount;
  return nullptr;
}

void* RequestOriginalEntitySound(void*, int32_t, OriginalEntity*, int32_t, int32_t, int32_t) { return nullptr; }

void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }

void LoadOriginalSoundTable(void*) {}
void UpdateOriginalSoundTable(void*) {}
void ReleaseOriginalSoundTable(void*) {}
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

void InitializeOriginalAudioOwner() { g_audioEnabled = 0; }

void TeardownOriginalAudioOwner() { g_audioEnabled = 0; }

void RequestOriginalSecondaryAudioStream(const char* path, int32_t looping) {
  OriginalSnprintf(g_secondaryAudioPath, sizeof g_secondaryAudioPath, "%s", path != nullptr ? path : "");
  g_secondaryAudioLooping = looping;
}

void ForwardOriginalPrimaryAudioFade(int32_t step) { FadeOriginalPrimaryAudioLevel(step); }
