// The 3D tear-offs: IDirectSound3DListener on the primary buffer and
// IDirectSound3DBuffer on a secondary one. Every setting is accepted and
// changes nothing audible; the getters are not implemented. A tear-off has
// no count of its own: AddRef and Release are its owner's.
#pragma once

#include <cstdint>

#include "platform/dsound_types.h"
#include "platform/sound_buffer.h"

struct ShimSound3D {
  const void* table;  // g_sound3DListenerVtable or g_sound3DBufferVtable
  ShimSoundBuffer* owner;
};

// Slot shapes: the setters' arguments are never read, so one function
// serves every setter of the same arity.
using Sound3DQueryFn = HRESULT (*)(ShimSound3D* self, const GUID* iid, void** out);
using Sound3DCountFn = ULONG (*)(ShimSound3D* self);
using Sound3DGet1Fn = HRESULT (*)(ShimSound3D* self, void* out);
using Sound3DGet2Fn = HRESULT (*)(ShimSound3D* self, void* out1, void* out2);
using Sound3DSet0Fn = HRESULT (*)(ShimSound3D* self);
using Sound3DSet2Fn = HRESULT (*)(ShimSound3D* self, uintptr_t value, DWORD apply);
using Sound3DSet3Fn = HRESULT (*)(ShimSound3D* self, DWORD inside, DWORD outside, DWORD apply);
using Sound3DSet4Fn = HRESULT (*)(ShimSound3D* self, float x, float y, float z, DWORD apply);
using Sound3DSet7Fn = HRESULT (*)(ShimSound3D* self, float fx, float fy, float fz, float tx, float ty, float tz,
                                  DWORD apply);

// IDirectSound3DListener slot order, 18 slots.
struct Sound3DListenerVtable {
  Sound3DQueryFn QueryInterface;
  Sound3DCountFn AddRef;
  Sound3DCountFn Release;
  Sound3DGet1Fn GetAllParameters;
  Sound3DGet1Fn GetDistanceFactor;
  Sound3DGet1Fn GetDopplerFactor;
  Sound3DGet2Fn GetOrientation;
  Sound3DGet1Fn GetPosition;
  Sound3DGet1Fn GetRolloffFactor;
  Sound3DGet1Fn GetVelocity;
  Sound3DSet2Fn SetAllParameters;
  Sound3DSet2Fn SetDistanceFactor;
  Sound3DSet2Fn SetDopplerFactor;
  Sound3DSet7Fn SetOrientation;
  Sound3DSet4Fn SetPosition;
  Sound3DSet2Fn SetRolloffFactor;
  Sound3DSet4Fn SetVelocity;
  Sound3DSet0Fn CommitDeferredSettings;
};

// IDirectSound3DBuffer slot order, 21 slots.
struct Sound3DBufferVtable {
  Sound3DQueryFn QueryInterface;
  Sound3DCountFn AddRef;
  Sound3DCountFn Release;
  Sound3DGet1Fn GetAllParameters;
  Sound3DGet2Fn GetConeAngles;
  Sound3DGet1Fn GetConeOrientation;
  Sound3DGet1Fn GetConeOutsideVolume;
  Sound3DGet1Fn GetMaxDistance;
  Sound3DGet1Fn GetMinDistance;
  Sound3DGet1Fn GetMode;
  Sound3DGet1Fn GetPosition;
  Sound3DGet1Fn GetVelocity;
  Sound3DSet2Fn SetAllParameters;
  Sound3DSet3Fn SetConeAngles;
  Sound3DSet4Fn SetConeOrientation;
  Sound3DSet2Fn SetConeOutsideVolume;
  Sound3DSet2Fn SetMaxDistance;
  Sound3DSet2Fn SetMinDistance;
  Sound3DSet2Fn SetMode;
  Sound3DSet4Fn SetPosition;
  Sound3DSet4Fn SetVelocity;
};
static_assert(sizeof(Sound3DListenerVtable) == 18 * sizeof(void*));
static_assert(sizeof(Sound3DBufferVtable) == 21 * sizeof(void*));

extern const Sound3DListenerVtable g_sound3DListenerVtable;
extern const Sound3DBufferVtable g_sound3DBufferVtable;

// The buffer's tear-off, made on first use; null when the pool is exhausted.
ShimSound3D* TearOff3D(ShimSoundBuffer* buffer);

HRESULT Sound3D_QueryInterface(ShimSound3D* self, const GUID* iid, void** out);
ULONG Sound3D_AddRef(ShimSound3D* self);
ULONG Sound3D_Release(ShimSound3D* self);
