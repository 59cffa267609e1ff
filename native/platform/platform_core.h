// The platform's common core: the choice of platform, its log writer, the
// answer of COM methods the game never needs and the DirectX entry points.
#pragma once

#include <cstdint>

#include "os/win_types.h"

// Chooses the platform on the first call (always the in-process shim
// objects over SDL); answers 1.
int PlatformUseShim();
// Reads SALTMARROW_PLATFORM and logs the platform line; PlatformUseShim
// runs it once.
void PlatformReportChoice();

// One log line of at most 511 characters.
void PlatformLog(const char* format, ...);
// Logs the method's name the first time its flag is seen clear.
HRESULT PlatformNotImplemented(const char* name, int32_t* onceFlag);

int UseShim();
int CheckWindowLayer();

HRESULT DirectDrawCreate(void* guid, void** out, void* outer);
HRESULT DirectSoundCreate(void* guid, void** out, void* outer);
HRESULT DirectInputCreateA(HINSTANCE instance, uint32_t version, void** out, void* outer);
