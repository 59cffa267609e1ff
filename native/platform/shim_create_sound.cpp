#include "platform/dsound_device.h"
#include "platform/dsound_types.h"
#include "platform/mixer_device.h"
#include "platform/shim_create.h"

HRESULT ShimDirectSoundCreate(void*, void** out, void* outer) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if (!StartMixer()) return DSERR_NODRIVER;
  ShimSoundDevice* device = NewSoundDevice();
  if (device == nullptr) return E_OUTOFMEMORY;
  *out = device;
  return 0;
}
