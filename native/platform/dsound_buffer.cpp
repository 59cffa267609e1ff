#include "platform/dsound_buffer.h"

#include <cstdlib>
#include <cstring>

#include "platform/dsound_3d.h"
#include "platform/dsound_create.h"
#include "platform/dsound_device.h"
#include "platform/dsound_playback.h"
#include "platform/mixer_diag.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"

const BufferVtable g_bufferVtable = {
    Buffer_QueryInterface, Buffer_AddRef,     Buffer_Release,    Buffer_GetCaps,
    Buffer_GetCurrentPosition, Buffer_GetFormat, Buffer_GetVolume, Buffer_GetPan,
    Buffer_GetFrequency,   Buffer_GetStatus,  Buffer_Initialize, Buffer_Lock,
    Buffer_Play,           Buffer_SetCurrentPosition, Buffer_SetFormat, Buffer_SetVolume,
    Buffer_SetPan,         Buffer_SetFrequency, Buffer_Stop,     Buffer_Unlock,
    Buffer_Restore,
};
static_assert(sizeof(BufferVtable) == 21 * sizeof(void*));

namespace {

bool IsPrimary(const ShimSoundBuffer* buffer) { return (buffer->caps & DSBCAPS_PRIMARYBUFFER) != 0; }

bool Wants3D(const ShimSoundBuffer* buffer, const GUID* iid) {
  if (!(buffer->caps & DSBCAPS_CTRL3D)) return false;
  return IsPrimary(buffer) ? SameIid(iid, kDsIid3DListener) : SameIid(iid, kDsIid3DBuffer);
}

void FreeBuffer(ShimSoundBuffer* buffer) {
  UnlinkBuffer(buffer);
  if (buffer->device != nullptr && buffer->device->primary == buffer) buffer->device->primary = nullptr;
  ReleaseSoundData(buffer->data);
  free(buffer->mirror);
  if (buffer->tearOff3D != nullptr) PlatformFree(buffer->tearOff3D);
  PlatformFree(buffer);
}

}  // namespace

HRESULT Buffer_QueryInterface(ShimSoundBuffer* buffer, const GUID* iid, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (SameIid(iid, kDsIidUnknown) || SameIid(iid, kDsIidSoundBuffer)) {
    *out = buffer;
  } else if (Wants3D(buffer, iid)) {
    ShimSound3D* tearOff = TearOff3D(buffer);
    if (tearOff == nullptr) return E_OUTOFMEMORY;
    *out = tearOff;
  } else {
    return E_NOINTERFACE;
  }
  ++buffer->count;
  return 0;
}

ULONG Buffer_AddRef(ShimSoundBuffer* buffer) {
  if (buffer->count == 0) return 0;
  return static_cast<ULONG>(++buffer->count);
}

ULONG Buffer_Release(ShimSoundBuffer* buffer) {
  if (buffer->count == 0) return 0;
  char text[kBufferTextSize];
  if (--buffer->count > 0) {
    if (AudioTracing())
      PlatformLog("audio: Release -> %lu %s", static_cast<uint32_t>(buffer->count), BufferText(buffer, text));
    return static_cast<ULONG>(buffer->count);
  }
  if (AudioTracing()) PlatformLog("audio: Release -> 0 (stopped and unlinked) %s", BufferText(buffer, text));
  FreeBuffer(buffer);
  return 0;
}

HRESULT Buffer_GetCaps(ShimSoundBuffer* buffer, DSBCAPS* caps) {
  if (caps == nullptr || caps->dwSize != sizeof(DSBCAPS)) return E_INVALIDARG;
  caps->dwFlags = buffer->caps | DSBCAPS_LOCSOFTWARE;
  caps->dwBufferBytes = buffer->data != nullptr ? buffer->data->size : 0;
  caps->dwUnlockTransferRate = 0;
  caps->dwPlayCpuOverhead = 0;
  return 0;
}

HRESULT Buffer_GetFormat(ShimSoundBuffer* buffer, WAVEFORMATEX* format, DWORD size, DWORD* written) {
  if (format == nullptr) {
    if (written == nullptr) return E_INVALIDARG;
    *written = sizeof(WAVEFORMATEX);
    return 0;
  }
  if (size < 16) return E_INVALIDARG;
  WAVEFORMATEX record;
  {
    SoundLockGuard lock;
    WritePcmFormat(buffer, &record);
  }
  DWORD copied = size < sizeof record ? size : sizeof record;
  memcpy(format, &record, copied);
  if (written != nullptr) *written = copied;
  return 0;
}

HRESULT Buffer_GetVolume(ShimSoundBuffer* buffer, LONG* volume) {
  if (!(buffer->caps & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (volume == nullptr) return E_INVALIDARG;
  *volume = buffer->volume;
  return 0;
}

HRESULT Buffer_GetPan(ShimSoundBuffer* buffer, LONG* pan) {
  if (!(buffer->caps & DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  if (pan == nullptr) return E_INVALIDARG;
  *pan = buffer->pan;
  return 0;
}

HRESULT Buffer_GetFrequency(ShimSoundBuffer* buffer, DWORD* frequency) {
  if (!(buffer->caps & DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  if (frequency == nullptr) return E_INVALIDARG;
  *frequency = EffectiveRate(buffer);
  return 0;
}

HRESULT Buffer_Initialize(ShimSoundBuffer*, void*, const DSBUFFERDESC*) { return DSERR_ALREADYINITIALIZED; }

HRESULT Buffer_SetFormat(ShimSoundBuffer* buffer, const WAVEFORMATEX* format) {
  if (!IsPrimary(buffer)) return DSERR_INVALIDCALL;
  PcmFormat pcm;
  HRESULT hr = ReadPcmFormat(format, &pcm);
  if (hr != 0) return hr;
  SoundLockGuard lock;
  buffer->channels = pcm.channels;
  buffer->bits = pcm.bits;
  buffer->frequency = pcm.frequency;
  buffer->blockAlign = pcm.channels * pcm.bits / 8;
  buffer->cursor = 0;
  return 0;
}

HRESULT Buffer_SetVolume(ShimSoundBuffer* buffer, LONG volume) {
  if (!(buffer->caps & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
  if (volume < -10000 || volume > 0) return E_INVALIDARG;
  {
    SoundLockGuard lock;
    buffer->volume = volume;
  }
  char text[kBufferTextSize];
  if (AudioTracing()) PlatformLog("audio: SetVolume(%ld) %s", volume, BufferText(buffer, text));
  return 0;
}

HRESULT Buffer_SetPan(ShimSoundBuffer* buffer, LONG pan) {
  if (!(buffer->caps & DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
  if (pan < -10000 || pan > 10000) return E_INVALIDARG;
  SoundLockGuard lock;
  buffer->pan = pan;
  return 0;
}

HRESULT Buffer_SetFrequency(ShimSoundBuffer* buffer, DWORD frequency) {
  if (!(buffer->caps & DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  if (frequency != 0 && (frequency < 100 || frequency > 100000)) return E_INVALIDARG;
  SoundLockGuard lock;
  buffer->frequencyOverride = frequency;
  return 0;
}

HRESULT Buffer_Restore(ShimSoundBuffer* buffer) {
  SoundLockGuard lock;
  buffer->lost = 0;
  return 0;
}

void MarkSoundBufferLost(ShimSoundBuffer* buffer) {
  SoundLockGuard lock;
  buffer->playing = 0;
  buffer->lost = 1;
  if (buffer->data != nullptr) memset(buffer->data->bytes, 0, buffer->data->size);
}
