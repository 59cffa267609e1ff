#include "platform/dsound_playback.h"

#include <SDL.h>

#include "platform/dsound_create.h"
#include "platform/dsound_device.h"
#include "platform/lockstep.h"
#include "platform/mixer_diag.h"
#include "platform/platform_core.h"
#include "runtime/log.h"
#include "runtime/low_place.h"
#include "runtime/replay/replay.h"

namespace {

int32_t g_offThreadLogged;
int32_t g_outsideCallerLogged;
int32_t g_firstSecondaryPlayed;

bool IsPrimary(const ShimSoundBuffer* buffer) { return (buffer->caps & DSBCAPS_PRIMARYBUFFER) != 0; }

bool FirstTime(int32_t* flag) { return __atomic_exchange_n(flag, 1, __ATOMIC_ACQ_REL) == 0; }

uint32_t ThreadNumber() { return static_cast<uint32_t>(SDL_ThreadID()); }

void StopAfterDisarmed(ShimSoundBuffer* buffer) {
  buffer->stopAfterArmed = 0;
  buffer->stopAfterBudget = 0;
}

}  // namespace

uint32_t PlayBytes(const ShimSoundBuffer* buffer) {
  return static_cast<uint32_t>((buffer->cursor >> 32) * buffer->blockAlign);
}

uint32_t WriteBytes(const ShimSoundBuffer* buffer) {
  uint32_t play = PlayBytes(buffer);
  uint32_t size = buffer->data != nullptr ? buffer->data->size : 0;
  if (!buffer->playing || size == 0) return play;
  uint64_t ahead = static_cast<uint64_t>(EffectiveRate(buffer) * 15 / 1000) * buffer->blockAlign;
  return static_cast<uint32_t>((play + ahead) % size);
}

uint32_t ClockValue(const char* tag, uint32_t value, const void* caller) {
  if (ReplayMode() == kReplayOff) return value;
  if (!RuntimeAddressInThisImage(reinterpret_cast<uintptr_t>(caller))) {
    if (FirstTime(&g_outsideCallerLogged))
      PlatformLog("dsound: %s read by code outside this executable (caller %p: SMACKW32) on thread %lu; the movie "
                  "player's own clock, left live, not recorded",
                  tag, caller, ThreadNumber());
    return value;
  }
  if (LockstepOnScheduledThread())
    return static_cast<uint32_t>(ReplayValue(tag, value));
  if (FirstTime(&g_offThreadLogged))
    PlatformLog("dsound: %s read on thread %lu, which the lock-step scheduler does not own (SMACKW32 or the mixer); "
                "left live, not recorded",
                tag, ThreadNumber());
  return value;
}

HRESULT Buffer_GetCurrentPosition(ShimSoundBuffer* buffer, DWORD* play, DWORD* write) {
  const void* caller = __builtin_return_address(0);
  uint32_t playBytes;
  uint32_t writeBytes;
  {
    SoundLockGuard lock;
    playBytes = PlayBytes(buffer);
    writeBytes = WriteBytes(buffer);
  }
  playBytes = ClockValue("dsb.play", playBytes, caller);
  writeBytes = ClockValue("dsb.write", writeBytes, caller);
  if (play != nullptr) *play = playBytes;
  if (write != nullptr) *write = writeBytes;
  return 0;
}

HRESULT Buffer_GetStatus(ShimSoundBuffer* buffer, DWORD* status) {
  const void* caller = __builtin_return_address(0);
  if (status == nullptr) return E_INVALIDARG;
  uint32_t value = 0;
  {
    SoundLockGuard lock;
    if (buffer->playing) value = DSBSTATUS_PLAYING | (buffer->looping ? DSBSTATUS_LOOPING : 0);
    if (buffer->lost) value |= DSBSTATUS_BUFFERLOST;
  }
  *status = ClockValue("dsb.status", value, caller);
  return 0;
}

HRESULT Buffer_Lock(ShimSoundBuffer* buffer, DWORD offset, DWORD bytes, void** pointer1, DWORD* size1,
                    void** pointer2, DWORD* size2, DWORD flags) {
  const void* caller = __builtin_return_address(0);
  if (pointer1 == nullptr || size1 == nullptr) return E_INVALIDARG;
  if (IsPrimary(buffer) && (buffer->device == nullptr || buffer->device->cooperativeLevel != DSSCL_WRITEPRIMARY))
    return DSERR_PRIOLEVELNEEDED;
  uint32_t size = buffer->data != nullptr ? buffer->data->size : 0;
  if (flags & DSBLOCK_FROMWRITECURSOR) {
    uint32_t write;
    {
      SoundLockGuard lock;
      write = WriteBytes(buffer);
    }
    offset = ClockValue("dsb.lockoff", write, caller);
  }
  if (flags & DSBLOCK_ENTIREBUFFER) bytes = size;
  if (offset >= size || bytes > size || bytes == 0) return E_INVALIDARG;
  uint8_t* bytesStart = buffer->data->bytes;
  bool wraps = static_cast<uint64_t>(offset) + bytes > size;
  *pointer1 = bytesStart + offset;
  *size1 = wraps ? size - offset : bytes;
  if (pointer2 != nullptr) *pointer2 = nullptr;
  if (size2 != nullptr) *size2 = 0;
  if (wraps && pointer2 != nullptr && size2 != nullptr) {
    *pointer2 = bytesStart;
    *size2 = bytes - *size1;
  }
  RuntimeLowCheck(*pointer1, *size1, "DirectSound Lock pointer");
  return 0;
}

HRESULT Buffer_Unlock(ShimSoundBuffer* buffer, void* pointer1, DWORD size1, void* pointer2, DWORD size2) {
  if (pointer1 == nullptr || !InsideData(buffer, pointer1, size1)) return E_INVALIDARG;
  if (pointer2 != nullptr && size2 != 0 && !InsideData(buffer, pointer2, size2)) return E_INVALIDARG;
  return 0;
}

HRESULT Buffer_Play(ShimSoundBuffer* buffer, DWORD, DWORD, DWORD flags) {
  {
    SoundLockGuard lock;
    buffer->looping = (flags & DSBPLAY_LOOPING) != 0;
    buffer->playing = 1;
    StopAfterDisarmed(buffer);
  }
  char text[kBufferTextSize];
  if (AudioTracing()) PlatformLog("audio: Play(flags 0x%08lx) %s", flags, BufferText(buffer, text));
  if (!IsPrimary(buffer) && FirstTime(&g_firstSecondaryPlayed))
    PlatformLog("dsound: first secondary buffer playing: %lu bytes, %lu Hz %lu-bit %s%s",
                buffer->data != nullptr ? buffer->data->size : 0u, buffer->frequency, buffer->bits,
                buffer->channels == 2 ? "stereo" : "mono", buffer->looping ? ", looping" : "");
  return 0;
}

HRESULT Buffer_Stop(ShimSoundBuffer* buffer) {
  {
    SoundLockGuard lock;
    buffer->playing = 0;
    StopAfterDisarmed(buffer);
  }
  char text[kBufferTextSize];
  if (AudioTracing()) PlatformLog("audio: Stop %s", BufferText(buffer, text));
  return 0;
}

HRESULT Buffer_SetCurrentPosition(ShimSoundBuffer* buffer, DWORD position) {
  if (IsPrimary(buffer)) return DSERR_INVALIDCALL;
  uint32_t size = buffer->data != nullptr ? buffer->data->size : 0;
  if (position >= size && position != 0) return E_INVALIDARG;
  SoundLockGuard lock;
  buffer->cursor = static_cast<uint64_t>(position / buffer->blockAlign) << 32;
  return 0;
}
