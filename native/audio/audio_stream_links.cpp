#include "audio/audio_stream_links.h"

#include "audio/image_vars.h"

AudioBufferParameters g_handleAudioParameters;

int LoadOriginalAudioStream(void*, const char*, int32_t*, uint32_t, const AudioBufferParameters*, const void*) {
  return 0;
}

int ReleaseOriginalAudioStream(void*, int32_t) { return 0; }

void ApplyOriginalAudioHandleVolume(int32_t, int32_t) {}
