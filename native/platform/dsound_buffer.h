// The game's IDirectSoundBuffer over a ShimSoundBuffer: identity, release,
// caps, format, volume, pan and frequency. Playing, cursors and Lock are in
// dsound_playback.h.
#pragma once

#include <cstdint>

#include "platform/dsound_types.h"
#include "platform/sound_buffer.h"

// IDirectSoundBuffer slot order.
struct BufferVtable {
  HRESULT (*QueryInterface)(ShimSoundBuffer* buffer, const GUID* iid, void** out);
  ULONG (*AddRef)(ShimSoundBuffer* buffer);
  ULONG (*Release)(ShimSoundBuffer* buffer);
  HRESULT (*GetCaps)(ShimSoundBuffer* buffer, DSBCAPS* caps);
  HRESULT (*GetCurrentPosition)(ShimSoundBuffer* buffer, DWORD* play, DWORD* write);
  HRESULT (*GetFormat)(ShimSoundBuffer* buffer, WAVEFORMATEX* format, DWORD size, DWORD* written);
  HRESULT (*GetVolume)(ShimSoundBuffer* buffer, LONG* volume);
  HRESULT (*GetPan)(ShimSoundBuffer* buffer, LONG* pan);
  HRESULT (*GetFrequency)(ShimSoundBuffer* buffer, DWORD* frequency);
  HRESULT (*GetStatus)(ShimSoundBuffer* buffer, DWORD* status);
  HRESULT (*Initialize)(ShimSoundBuffer* buffer, void* device, const DSBUFFERDESC* description);
  HRESULT (*Lock)(ShimSoundBuffer* buffer, DWORD offset, DWORD bytes, void** pointer1, DWORD* size1, void** pointer2,
                  DWORD* size2, DWORD flags);
  HRESULT (*Play)(ShimSoundBuffer* buffer, DWORD reserved, DWORD priority, DWORD flags);
  HRESULT (*SetCurrentPosition)(ShimSoundBuffer* buffer, DWORD position);
  HRESULT (*SetFormat)(ShimSoundBuffer* buffer, const WAVEFORMATEX* format);
  HRESULT (*SetVolume)(ShimSoundBuffer* buffer, LONG volume);
  HRESULT (*SetPan)(ShimSoundBuffer* buffer, LONG pan);
  HRESULT (*SetFrequency)(ShimSoundBuffer* buffer, DWORD frequency);
  HRESULT (*Stop)(ShimSoundBuffer* buffer);
  HRESULT (*Unlock)(ShimSoundBuffer* buffer, void* pointer1, DWORD size1, void* pointer2, DWORD size2);
  HRESULT (*Restore)(ShimSoundBuffer* buffer);
};

extern const BufferVtable g_bufferVtable;

HRESULT Buffer_QueryInterface(ShimSoundBuffer* buffer, const GUID* iid, void** out);
ULONG Buffer_AddRef(ShimSoundBuffer* buffer);
ULONG Buffer_Release(ShimSoundBuffer* buffer);
HRESULT Buffer_GetCaps(ShimSoundBuffer* buffer, DSBCAPS* caps);
HRESULT Buffer_GetFormat(ShimSoundBuffer* buffer, WAVEFORMATEX* format, DWORD size, DWORD* written);
HRESULT Buffer_GetVolume(ShimSoundBuffer* buffer, LONG* volume);
HRESULT Buffer_GetPan(ShimSoundBuffer* buffer, LONG* pan);
HRESULT Buffer_GetFrequency(ShimSoundBuffer* buffer, DWORD* frequency);
HRESULT Buffer_Initialize(ShimSoundBuffer* buffer, void* device, const DSBUFFERDESC* description);
HRESULT Buffer_SetFormat(ShimSoundBuffer* buffer, const WAVEFORMATEX* format);
HRESULT Buffer_SetVolume(ShimSoundBuffer* buffer, LONG volume);
HRESULT Buffer_SetPan(ShimSoundBuffer* buffer, LONG pan);
HRESULT Buffer_SetFrequency(ShimSoundBuffer* buffer, DWORD frequency);
HRESULT Buffer_Restore(ShimSoundBuffer* buffer);
// A device that takes its memory away: the buffer stops, its samples are
// zero and GetStatus reports it lost until Restore. The SDL device never
// loses a buffer; tests use this to see the game's recovery.
void MarkSoundBufferLost(ShimSoundBuffer* buffer);
