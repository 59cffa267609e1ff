#include "audio/audio_streams.h"

// Nothing makes a stream yet, so there is no stream file to read from.
int RefillOriginalAudioStream(AudioEngine*, AudioStreamRecord*, int32_t) { return 0; }
