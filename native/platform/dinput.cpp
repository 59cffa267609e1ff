#include "platform/dinput.h"

#include "platform/ddraw_types.h"

#include <cstring>

#include "platform/object_pool.h"
#include "platform/platform_core.h"

namespace {

// One log-once flag per unsupported method of the input object.
int32_t g_inputNotImplOnce[2];

HRESULT DiQueryInterface(ShimInput* input, const GUID* iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (input->count <= 0) return DIERR_NOTINITIALIZED;
  if (!SameGuid(iid, IID_IUnknown) && !SameGuid(iid, IID_IDirectInputA)) return E_NOINTERFACE;
  ++input->count;
  *out = input;
  return S_OK;
}

ULONG DiAddRef(ShimInput* input) {
  if (input->count <= 0) return 0;
  return static_cast<ULONG>(++input->count);
}

ULONG DiRelease(ShimInput* input) {
  if (input->count <= 0) return 0;
  return static_cast<ULONG>(--input->count);
}

HRESULT DiCreateDevice(ShimInput* input, const GUID* guid, ShimMouseDevice** out, void* outer) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (input->count <= 0) return DIERR_NOTINITIALIZED;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if (!SameGuid(guid, GUID_SysMouse)) return DIERR_DEVICENOTREG;
  return DeviceCreate(out);
}

HRESULT DiEnumDevices(ShimInput*, DWORD, void*, void*, DWORD) {
  return PlatformNotImplemented("DiEnumDevices", &g_inputNotImplOnce[0]);
}

HRESULT DiGetDeviceStatus(ShimInput* input, const GUID* guid) {
  if (input->count <= 0) return DIERR_NOTINITIALIZED;
  return SameGuid(guid, GUID_SysMouse) ? S_OK : DIERR_DEVICENOTREG;
}

HRESULT DiRunControlPanel(ShimInput*, HWND, DWORD) {
  return PlatformNotImplemented("DiRunControlPanel", &g_inputNotImplOnce[1]);
}

HRESULT DiInitialize(ShimInput* input, HINSTANCE, DWORD version) {
  if (input->count <= 0) return DIERR_NOTINITIALIZED;
  HRESULT hr = DirectInputCheckVersion(version);
  if (hr == S_OK) input->version = version;
  return hr;
}

}  // namespace

const InputVtable g_inputVtable = {DiQueryInterface, DiAddRef,          DiRelease,         DiCreateDevice,
                                   DiEnumDevices,    DiGetDeviceStatus, DiRunControlPanel, DiInitialize};

int SameGuid(const GUID* a, const GUID& b) { return a != nullptr && memcmp(a, &b, sizeof b) == 0; }

HRESULT DirectInputCheckVersion(uint32_t version) {
  if (version < kDirectInputOldest) return DIERR_OLDDIRECTINPUTVERSION;
  if (version > kDirectInputNewest) return DIERR_BETADIRECTINPUTVERSION;
  return S_OK;
}
