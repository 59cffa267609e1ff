#include "platform/sound_buffer.h"

#include <SDL.h>

#include <cstdlib>

#include "runtime/low_place.h"

ShimSoundBuffer* g_buffers;

namespace {
SDL_mutex* g_soundLock;
}

int EnsureSoundLock() {
  // Made once by the first device and kept for the process; creation is
  // serialised because several threads may create devices.
  static SDL_SpinLock creating;
  SDL_AtomicLock(&creating);
  if (g_soundLock == nullptr) g_soundLock = SDL_CreateMutex();
  int ok = g_soundLock != nullptr;
  SDL_AtomicUnlock(&creating);
  return ok;
}

void SoundLock() {
  if (g_soundLock == nullptr) EnsureSoundLock();
  SDL_LockMutex(g_soundLock);
}

void SoundUnlock() { SDL_UnlockMutex(g_soundLock); }

uint32_t EffectiveRate(const ShimSoundBuffer* buffer) {
  return buffer->frequencyOverride != 0 ? buffer->frequencyOverride : buffer->frequency;
}

uint32_t TotalFrames(const ShimSoundBuffer* buffer) {
  if (buffer->data == nullptr || buffer->blockAlign == 0) return 0;
  return buffer->data->size / buffer->blockAlign;
}

int InsideData(const ShimSoundBuffer* buffer, const void* address, uint32_t length) {
  if (buffer->data == nullptr || address == nullptr) return 0;
  uintptr_t start = reinterpret_cast<uintptr_t>(buffer->data->bytes);
  uintptr_t at = reinterpret_cast<uintptr_t>(address);
  return at >= start && at - start <= buffer->data->size && length <= buffer->data->size - (at - start);
}

ShimSoundData* NewSoundData(uint32_t size) {
  auto* data = static_cast<ShimSoundData*>(calloc(1, sizeof(ShimSoundData)));
  if (data == nullptr) return nullptr;
  data->bytes = static_cast<uint8_t*>(RuntimeLowAlloc(size != 0 ? size : 1, "DirectSound buffer data"));
  if (data->bytes == nullptr) {
    free(data);
    return nullptr;
  }
  data->size = size;
  data->count = 1;
  return data;
}

void ReleaseSoundData(ShimSoundData* data) {
  if (data == nullptr || __atomic_sub_fetch(&data->count, 1, __ATOMIC_ACQ_REL) > 0) return;
  RuntimeLowFree(data->bytes);
  free(data);
}

void LinkBuffer(ShimSoundBuffer* buffer) {
  SoundLockGuard lock;
  buffer->next = g_buffers;
  g_buffers = buffer;
}

void UnlinkBuffer(ShimSoundBuffer* buffer) {
  SoundLockGuard lock;
  for (ShimSoundBuffer** link = &g_buffers; *link != nullptr; link = &(*link)->next) {
    if (*link == buffer) {
      *link = buffer->next;
      break;
    }
  }
  buffer->next = nullptr;
  buffer->playing = 0;
}
