// The creation functions of the DirectDraw, DirectSound and DirectInput
// shim objects, behind the DirectX entry points.
#pragma once

#include <cstdint>

#include "os/win_types.h"

HRESULT ShimDirectDrawCreate(void* guid, void** out, void* outer);
HRESULT ShimDirectSoundCreate(void* guid, void** out, void* outer);
HRESULT ShimDirectInputCreate(HINSTANCE instance, uint32_t version, void** out, void* outer);
