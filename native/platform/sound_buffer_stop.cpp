#include "platform/sound_buffer_stop.h"

#include "platform/mixer_diag.h"
#include "platform/platform_core.h"

HRESULT ShimSoundBufferStopAfterBytes(ShimSoundBuffer* buffer, uint32_t bytes) {
  if (buffer == nullptr) return E_INVALIDARG;
  uint32_t frames;
  {
    SoundLockGuard lock;
    ShimSoundBuffer* b = g_buffers;
    while (b != nullptr && b != buffer) b = b->next;
    if (b == nullptr || (b->caps & DSBCAPS_PRIMARYBUFFER) || b->blockAlign == 0) return E_INVALIDARG;
    frames = bytes / b->blockAlign;
    if (frames > 0) {
      b->stopAfterBudget = static_cast<uint64_t>(frames) << 32;
      b->stopAfterArmed = 1;
    } else {
      b->playing = 0;
      b->looping = 0;
      b->stopAfterArmed = 0;
      b->cursor = 0;
    }
  }
  if (AudioTracing()) PlatformLog("audio: #%lu stops after %lu more bytes (%lu frames)", buffer->id, bytes, frames);
  return 0;
}
