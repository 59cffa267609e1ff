#include "audio/audio_services.h"

#include "audio/image_vars.h"
#include "runtime/format.h"

void ApplyOriginalPrimaryAudioVolume(int32_t) {}

void* RequestOriginalSound(void*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return nullptr; }

void LoadOriginalSoundTable(void*) {}

void RequestOriginalPrimaryAudioStream(const char* path, int32_t looping) {
  OriginalSnprintf(g_primaryAudioPath, sizeof g_primaryAudioPath, "%s", path != nullptr ? path : "");
  g_primaryAudioLooping = looping;
}

void InitializeOriginalAudioOwner() { g_audioEnabled = 0; }

void TeardownOriginalAudioOwner() { g_audioEnabled = 0; }
