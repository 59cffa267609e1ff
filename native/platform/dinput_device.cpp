#include <cstring>

#include "platform/ddraw_types.h"
#include "platform/dinput.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"
#include "platform/window_input.h"
#include "runtime/replay/replay.h"

namespace {

// One log-once flag per unsupported method of the device.
int32_t g_deviceNotImplOnce[9];

bool Dead(const ShimMouseDevice* device) { return device->count <= 0; }

HRESULT DevQueryInterface(ShimMouseDevice* device, const GUID* iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (!SameGuid(iid, IID_IUnknown) && !SameGuid(iid, IID_IDirectInputDeviceA)) return E_NOINTERFACE;
  ++device->count;
  *out = device;
  return S_OK;
}

ULONG DevAddRef(ShimMouseDevice* device) {
  if (Dead(device)) return 0;
  return static_cast<ULONG>(++device->count);
}

ULONG DevRelease(ShimMouseDevice* device) {
  if (Dead(device)) return 0;
  if (--device->count == 0) device->acquired = 0;
  return static_cast<ULONG>(device->count);
}

HRESULT DevGetCapabilities(ShimMouseDevice* device, DIDEVCAPS* caps) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (caps == nullptr) return E_INVALIDARG;
  DWORD size = caps->dwSize;
  if (size != sizeof(DIDEVCAPS) && size != 16) return E_INVALIDARG;
  memset(caps, 0, size);
  caps->dwSize = size;
  caps->dwFlags = DIDC_ATTACHED;
  caps->dwDevType = kMouseDevType;
  caps->dwAxes = 3;
  if (size == sizeof(DIDEVCAPS)) caps->dwButtons = 3;
  return S_OK;
}

HRESULT DevAcquire(ShimMouseDevice* device) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (!device->formatSet) return E_INVALIDARG;
  if (device->acquired) return DI_NOEFFECT;
  device->acquired = 1;
  return S_OK;
}

HRESULT DevUnacquire(ShimMouseDevice* device) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (!device->acquired) return DI_NOEFFECT;
  device->acquired = 0;
  return S_OK;
}

// The SDL path: the window layer's next sample; lZ stays 0.
void ReadMotion(ShimMouseDevice*, DIMOUSESTATE* state) {
  int32_t dx = 0;
  int32_t dy = 0;
  WindowMouseDelta(&dx, &dy, state->rgbButtons);
  state->lX = dx;
  state->lY = dy;
}

// Both entries are made on every call with a buffer, good or bad, so a
// recording and its replay make the same sequence of entries.
HRESULT DevGetDeviceState(ShimMouseDevice* device, DWORD size, void* buffer) {
  HRESULT result = S_OK;
  if (Dead(device))
    result = DIERR_NOTINITIALIZED;
  else if (buffer == nullptr || size != sizeof(DIMOUSESTATE))
    result = E_INVALIDARG;
  else if (!device->acquired)
    result = DIERR_NOTACQUIRED;
  else {
    DIMOUSESTATE state{};
    if (ReplayMode() != kReplayReplay) ReadMotion(device, &state);
    memcpy(buffer, &state, sizeof state);
  }
  result = static_cast<HRESULT>(ReplayValue("dis.hr", static_cast<uint32_t>(result)));
  if (buffer != nullptr) ReplayBytes("dis", buffer, size);
  return result;
}

HRESULT DevSetDataFormat(ShimMouseDevice* device, const DIDATAFORMAT* format) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (device->acquired) return DIERR_ACQUIRED;
  if (format == nullptr || format->dwSize != sizeof(DIDATAFORMAT) || format->dwDataSize != sizeof(DIMOUSESTATE))
    return E_INVALIDARG;
  device->formatSet = 1;
  return S_OK;
}

HRESULT DevSetCooperativeLevel(ShimMouseDevice* device, HWND window, DWORD flags) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  if (device->acquired) return DIERR_ACQUIRED;
  device->cooperativeWindow = window;
  device->cooperativeFlags = flags;
  return S_OK;
}

HRESULT DevInitialize(ShimMouseDevice* device, HINSTANCE, DWORD, const GUID* guid) {
  if (Dead(device)) return DIERR_NOTINITIALIZED;
  return SameGuid(guid, GUID_SysMouse) ? S_OK : DIERR_DEVICENOTREG;
}

HRESULT NotImpl(const char* name, int slot) { return PlatformNotImplemented(name, &g_deviceNotImplOnce[slot]); }

HRESULT DevEnumObjects(Device*, void*, void*, DWORD) { return NotImpl("DevEnumObjects", 0); }
HRESULT DevGetProperty(Device*, const GUID*, void*) { return NotImpl("DevGetProperty", 1); }
HRESULT DevSetProperty(Device*, const GUID*, const void*) { return NotImpl("DevSetProperty", 2); }
HRESULT DevGetDeviceData(Device*, DWORD, void*, DWORD*, DWORD) { return NotImpl("DevGetDeviceData", 3); }
HRESULT DevSetEventNotification(Device*, HANDLE) { return NotImpl("DevSetEventNotification", 4); }
HRESULT DevGetObjectInfo(Device*, void*, DWORD, DWORD) { return NotImpl("DevGetObjectInfo", 5); }
HRESULT DevGetDeviceInfo(Device*, void*) { return NotImpl("DevGetDeviceInfo", 6); }
HRESULT DevRunControlPanel(Device*, HWND, DWORD) { return NotImpl("DevRunControlPanel", 7); }

}  // namespace

const DeviceVtable g_deviceVtable = {
    DevQueryInterface, DevAddRef,        DevRelease,       DevGetCapabilities,      DevEnumObjects,
    DevGetProperty,    DevSetProperty,   DevAcquire,       DevUnacquire,            DevGetDeviceState,
    DevGetDeviceData,  DevSetDataFormat, DevSetEventNotification, DevSetCooperativeLevel, DevGetObjectInfo,
    DevGetDeviceInfo,  DevRunControlPanel, DevInitialize};

HRESULT DeviceCreate(ShimMouseDevice** out) {
  auto* device = static_cast<ShimMouseDevice*>(PlatformAlloc(sizeof(ShimMouseDevice)));
  if (device == nullptr) return E_OUTOFMEMORY;
  device->table = &g_deviceVtable;
  device->count = 1;
  *out = device;
  return S_OK;
}
