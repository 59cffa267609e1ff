// The DirectSound device object: the game's IDirectSound, a block of the
// platform object pool whose first field is its function table.
#pragma once

#include <cstdint>

#include "os/win_types.h"
#include "platform/dsound_types.h"
#include "platform/sound_buffer.h"

struct DirectSoundVtable;

struct ShimSoundDevice {
  const DirectSoundVtable* table;
  int32_t count;
  ShimSoundBuffer* primary;  // null until created
  uint32_t cooperativeLevel;  // 1 normal .. 4 write-primary
  uint32_t speakerConfig;
};

// IDirectSound slot order.
struct DirectSoundVtable {
  HRESULT (*QueryInterface)(ShimSoundDevice* device, const GUID* iid, void** out);
  ULONG (*AddRef)(ShimSoundDevice* device);
  ULONG (*Release)(ShimSoundDevice* device);
  HRESULT (*CreateSoundBuffer)(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out,
                               void* outer);
  HRESULT (*GetCaps)(ShimSoundDevice* device, DSCAPS* caps);
  HRESULT (*DuplicateSoundBuffer)(ShimSoundDevice* device, ShimSoundBuffer* source, ShimSoundBuffer** out);
  HRESULT (*SetCooperativeLevel)(ShimSoundDevice* device, HWND window, DWORD level);
  HRESULT (*Compact)(ShimSoundDevice* device);
  HRESULT (*GetSpeakerConfig)(ShimSoundDevice* device, DWORD* config);
  HRESULT (*SetSpeakerConfig)(ShimSoundDevice* device, DWORD config);
  HRESULT (*Initialize)(ShimSoundDevice* device, const GUID* guid);
};

extern const DirectSoundVtable g_directSoundVtable;

// A device block with count 1, level 1 and stereo speakers, without
// starting the mixer (ShimDirectSoundCreate starts it first); null when the
// pool is exhausted or the sound lock cannot be made.
ShimSoundDevice* NewSoundDevice();

HRESULT Device_QueryInterface(ShimSoundDevice* device, const GUID* iid, void** out);
ULONG Device_AddRef(ShimSoundDevice* device);
ULONG Device_Release(ShimSoundDevice* device);
HRESULT Device_CreateSoundBuffer(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out,
                                 void* outer);
HRESULT Device_GetCaps(ShimSoundDevice* device, DSCAPS* caps);
HRESULT Device_DuplicateSoundBuffer(ShimSoundDevice* device, ShimSoundBuffer* source, ShimSoundBuffer** out);
HRESULT Device_SetCooperativeLevel(ShimSoundDevice* device, HWND window, DWORD level);
HRESULT Device_Compact(ShimSoundDevice* device);
HRESULT Device_GetSpeakerConfig(ShimSoundDevice* device, DWORD* config);
HRESULT Device_SetSpeakerConfig(ShimSoundDevice* device, DWORD config);
HRESULT Device_Initialize(ShimSoundDevice* device, const GUID* guid);
