#include "platform/dsound_3d.h"

#include "platform/dsound_buffer.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"
#include "platform/user_types.h"

namespace {

int32_t g_sound3DGet1Once;
int32_t g_sound3DGet2Once;

HRESULT Sound3D_NotImpl1(ShimSound3D*, void*) {
  return PlatformNotImplemented("IDirectSound3D*::Get* (1 arg)", &g_sound3DGet1Once);
}
HRESULT Sound3D_NotImpl2(ShimSound3D*, void*, void*) {
  return PlatformNotImplemented("IDirectSound3D*::Get* (2 args)", &g_sound3DGet2Once);
}
HRESULT Sound3D_Set0(ShimSound3D*) { return 0; }
HRESULT Sound3D_Set2(ShimSound3D*, uintptr_t, DWORD) { return 0; }
HRESULT Sound3D_Set3(ShimSound3D*, DWORD, DWORD, DWORD) { return 0; }
HRESULT Sound3D_Set4(ShimSound3D*, float, float, float, DWORD) { return 0; }
HRESULT Sound3D_Set7(ShimSound3D*, float, float, float, float, float, float, DWORD) { return 0; }

}  // namespace

const Sound3DListenerVtable g_sound3DListenerVtable = {
    Sound3D_QueryInterface, Sound3D_AddRef,   Sound3D_Release,  Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_NotImpl1,
    Sound3D_NotImpl2,       Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_Set2,     Sound3D_Set2,
    Sound3D_Set2,           Sound3D_Set7,     Sound3D_Set4,     Sound3D_Set2,     Sound3D_Set4,     Sound3D_Set0,
};

const Sound3DBufferVtable g_sound3DBufferVtable = {
    Sound3D_QueryInterface, Sound3D_AddRef,   Sound3D_Release,  Sound3D_NotImpl1, Sound3D_NotImpl2, Sound3D_NotImpl1,
    Sound3D_NotImpl1,       Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_NotImpl1, Sound3D_NotImpl1,
    Sound3D_Set2,           Sound3D_Set3,     Sound3D_Set4,     Sound3D_Set2,     Sound3D_Set2,     Sound3D_Set2,
    Sound3D_Set2,           Sound3D_Set4,     Sound3D_Set4,
};

ShimSound3D* TearOff3D(ShimSoundBuffer* buffer) {
  if (buffer->tearOff3D != nullptr) return buffer->tearOff3D;
  auto* tearOff = static_cast<ShimSound3D*>(PlatformAlloc(sizeof(ShimSound3D)));
  if (tearOff == nullptr) return nullptr;
  bool primary = (buffer->caps & DSBCAPS_PRIMARYBUFFER) != 0;
  tearOff->table = primary ? static_cast<const void*>(&g_sound3DListenerVtable) : &g_sound3DBufferVtable;
  tearOff->owner = buffer;
  buffer->tearOff3D = tearOff;
  return tearOff;
}

HRESULT Sound3D_QueryInterface(ShimSound3D* self, const GUID* iid, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  const GUID& own = self->table == &g_sound3DListenerVtable ? kDsIid3DListener : kDsIid3DBuffer;
  if (SameIid(iid, kDsIidUnknown) || SameIid(iid, own)) {
    *out = self;
  } else if (SameIid(iid, kDsIidSoundBuffer)) {
    *out = self->owner;
  } else {
    return E_NOINTERFACE;
  }
  Buffer_AddRef(self->owner);
  return 0;
}

ULONG Sound3D_AddRef(ShimSound3D* self) { return Buffer_AddRef(self->owner); }
ULONG Sound3D_Release(ShimSound3D* self) { return Buffer_Release(self->owner); }
