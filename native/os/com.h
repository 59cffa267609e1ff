// COM start and end on a thread. Nothing here uses COM objects, so both
// only answer as the system would.
#pragma once

#include "os/win_types.h"

// S_OK.
HRESULT CoInitialize(void* reserved);
void CoUninitialize();
