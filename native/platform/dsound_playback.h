// Playing a buffer and reading it back: Play, Stop, positions, status and
// Lock/Unlock. Cursor and status reads pass the record-and-replay door.
#pragma once

#include <cstdint>

#include "platform/dsound_types.h"
#include "platform/sound_buffer.h"

HRESULT Buffer_GetCurrentPosition(ShimSoundBuffer* buffer, DWORD* play, DWORD* write);
HRESULT Buffer_GetStatus(ShimSoundBuffer* buffer, DWORD* status);
HRESULT Buffer_Lock(ShimSoundBuffer* buffer, DWORD offset, DWORD bytes, void** pointer1, DWORD* size1,
                    void** pointer2, DWORD* size2, DWORD flags);
HRESULT Buffer_Unlock(ShimSoundBuffer* buffer, void* pointer1, DWORD size1, void* pointer2, DWORD size2);
HRESULT Buffer_Play(ShimSoundBuffer* buffer, DWORD reserved, DWORD priority, DWORD flags);
HRESULT Buffer_Stop(ShimSoundBuffer* buffer);
HRESULT Buffer_SetCurrentPosition(ShimSoundBuffer* buffer, DWORD position);

// Bytes, under the sound lock: the play cursor, and the write cursor 15 ms
// of frames ahead of it while playing.
uint32_t PlayBytes(const ShimSoundBuffer* buffer);
uint32_t WriteBytes(const ShimSoundBuffer* buffer);
// The value recorded or replayed when the game's own code asked for it on
// a thread the lock-step scheduler runs; live otherwise.
uint32_t ClockValue(const char* tag, uint32_t value, const void* caller);
