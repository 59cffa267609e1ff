#include "platform/dsound_device.h"

#include <cstring>

#include "platform/dsound_buffer.h"
#include "platform/dsound_create.h"
#include "platform/mixer_diag.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"

const DirectSoundVtable g_directSoundVtable = {
    Device_QueryInterface,      Device_AddRef,  Device_Release,          Device_CreateSoundBuffer,
    Device_GetCaps,             Device_DuplicateSoundBuffer, Device_SetCooperativeLevel, Device_Compact,
    Device_GetSpeakerConfig,    Device_SetSpeakerConfig,     Device_Initialize,
};
static_assert(sizeof(DirectSoundVtable) == 11 * sizeof(void*));

namespace {

int32_t g_descriptionSizeLogged;

}  // namespace

ShimSoundDevice* NewSoundDevice() {
  if (!EnsureSoundLock()) return nullptr;
  auto* device = static_cast<ShimSoundDevice*>(PlatformAlloc(sizeof(ShimSoundDevice)));
  if (device == nullptr) return nullptr;
  device->table = &g_directSoundVtable;
  device->count = 1;
  device->cooperativeLevel = DSSCL_NORMAL;
  device->speakerConfig = DSSPEAKER_STEREO;
  return device;
}

HRESULT Device_QueryInterface(ShimSoundDevice* device, const GUID* iid, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (!SameIid(iid, kDsIidUnknown) && !SameIid(iid, kDsIidDirectSound)) return E_NOINTERFACE;
  *out = device;
  ++device->count;
  return 0;
}

ULONG Device_AddRef(ShimSoundDevice* device) {
  if (device->count == 0) return 0;
  return static_cast<ULONG>(++device->count);
}

// Buffers outlive their device and keep playing; they only forget it.
ULONG Device_Release(ShimSoundDevice* device) {
  if (device->count == 0) return 0;
  if (--device->count > 0) return static_cast<ULONG>(device->count);
  {
    SoundLockGuard lock;
    for (ShimSoundBuffer* b = g_buffers; b != nullptr; b = b->next)
      if (b->device == device) b->device = nullptr;
  }
  AudioDiagReport();
  PlatformFree(device);
  return 0;
}

HRESULT Device_CreateSoundBuffer(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out,
                                 void* outer) {
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if (description == nullptr || out == nullptr) return E_INVALIDARG;
  // Any other size means the caller's record lays its fields out elsewhere.
  if (description->dwSize != kDsBufferDescSmall && description->dwSize != kDsBufferDescLarge) {
    if (__atomic_exchange_n(&g_descriptionSizeLogged, 1, __ATOMIC_ACQ_REL) == 0)
      PlatformLog("dsound: CreateSoundBuffer dwSize 0x%lx is neither 0x%lx nor 0x%lx (the game's DSBUFFERDESC in "
                  "this build); the caller is still using the 32-bit record",
                  description->dwSize, kDsBufferDescSmall, kDsBufferDescLarge);
    return E_INVALIDARG;
  }
  *out = nullptr;
  if (description->dwFlags & DSBCAPS_PRIMARYBUFFER) return CreatePrimary(device, description, out);
  return CreateSecondary(device, description, out);
}

HRESULT Device_GetCaps(ShimSoundDevice*, DSCAPS* caps) {
  if (caps == nullptr || caps->dwSize != sizeof(DSCAPS)) return E_INVALIDARG;
  memset(reinterpret_cast<uint8_t*>(caps) + sizeof caps->dwSize, 0, sizeof(DSCAPS) - sizeof caps->dwSize);
  caps->dwFlags = 0xF3F;
  caps->dwMinSecondarySampleRate = 100;
  caps->dwMaxSecondarySampleRate = 100000;
  caps->dwPrimaryBuffers = 1;
  return 0;
}

HRESULT Device_DuplicateSoundBuffer(ShimSoundDevice* device, ShimSoundBuffer* source, ShimSoundBuffer** out) {
  if (source == nullptr || out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (source->caps & DSBCAPS_PRIMARYBUFFER) return DSERR_INVALIDCALL;
  if (source->data == nullptr) return E_INVALIDARG;
  PcmFormat format{source->channels, source->bits, source->frequency};
  __atomic_add_fetch(&source->data->count, 1, __ATOMIC_ACQ_REL);
  ShimSoundBuffer* copy = NewBuffer(device, source->caps, source->data, format, source->caps);
  if (copy == nullptr) {
    ReleaseSoundData(source->data);
    return E_OUTOFMEMORY;
  }
  {
    SoundLockGuard lock;
    copy->duplicateOf = source->id;
    copy->volume = source->volume;
    copy->pan = source->pan;
    copy->frequencyOverride = source->frequencyOverride;
  }
  char text[kBufferTextSize];
  if (AudioTracing()) PlatformLog("audio: DuplicateSoundBuffer(#%lu) -> %s", source->id, BufferText(copy, text));
  *out = copy;
  return 0;
}

HRESULT Device_SetCooperativeLevel(ShimSoundDevice* device, HWND, DWORD level) {
  if (level == 0 || level > DSSCL_WRITEPRIMARY) return E_INVALIDARG;
  device->cooperativeLevel = level;
  return 0;
}

HRESULT Device_Compact(ShimSoundDevice* device) { return device->cooperativeLevel < 2 ? DSERR_PRIOLEVELNEEDED : 0; }

HRESULT Device_GetSpeakerConfig(ShimSoundDevice* device, DWORD* config) {
  if (config == nullptr) return E_INVALIDARG;
  *config = device->speakerConfig;
  return 0;
}

HRESULT Device_SetSpeakerConfig(ShimSoundDevice* device, DWORD config) {
  device->speakerConfig = config;
  return 0;
}

HRESULT Device_Initialize(ShimSoundDevice*, const GUID*) { return DSERR_ALREADYINITIALIZED; }
