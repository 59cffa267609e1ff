// DirectInput: the IDirectInputA object and the one device it makes, the
// system mouse, whose state comes from the SDL window layer's mouse samples
// through the record-and-replay door. Both are platform pool blocks that are
// never freed: Release only counts down.
#pragma once

#include <cstdint>

#include "os/win_types.h"

constexpr HRESULT DIERR_NOTINITIALIZED = static_cast<HRESULT>(0x80070015u);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AAu);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DIERR_OLDDIRECTINPUTVERSION = static_cast<HRESULT>(0x8007047Eu);
constexpr HRESULT DIERR_BETADIRECTINPUTVERSION = static_cast<HRESULT>(0x80070481u);
constexpr HRESULT DIERR_BADDRIVERVER = static_cast<HRESULT>(0x80070077u);
constexpr HRESULT DIERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x800704DFu);
constexpr HRESULT DI_NOEFFECT = 1;

constexpr uint32_t kDirectInputOldest = 0x300;
constexpr uint32_t kDirectInputNewest = 0x700;

constexpr GUID IID_IDirectInputA = {0x89521360, 0xAA8A, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr GUID IID_IDirectInputDeviceA = {0x5944E680, 0xC92E, 0x11CF,
                                          {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr GUID GUID_SysMouse = {0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr GUID GUID_SysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The capabilities record; a 16-byte caller gets only the first four fields.
struct DIDEVCAPS {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwDevType;
  DWORD dwAxes;
  DWORD dwButtons;
  DWORD dwPOVs;
  DWORD dwFFSamplePeriod;
  DWORD dwFFMinTimeResolution;
  DWORD dwFirmwareRevision;
  DWORD dwHardwareRevision;
  DWORD dwFFDriverVersion;
};
static_assert(sizeof(DIDEVCAPS) == 44);

// The data-format record in the game's 32-bit layout (rgodf is a 32-bit slot).
struct DIDATAFORMAT {
  DWORD dwSize;
  DWORD dwObjSize;
  DWORD dwFlags;
  DWORD dwDataSize;
  DWORD dwNumObjs;
  DWORD rgodf;
};
static_assert(sizeof(DIDATAFORMAT) == 24);

struct DIMOUSESTATE {
  LONG lX;
  LONG lY;
  LONG lZ;
  BYTE rgbButtons[4];
};
static_assert(sizeof(DIMOUSESTATE) == 16);

constexpr DWORD DIDC_ATTACHED = 0x1;
constexpr DWORD kMouseDevType = 0x202;
constexpr DWORD DISCL_EXCLUSIVE = 0x1;
constexpr DWORD DISCL_FOREGROUND = 0x4;

struct ShimInput;
struct ShimMouseDevice;

struct InputVtable {
  HRESULT (*QueryInterface)(ShimInput* input, const GUID* iid, void** out);
  ULONG (*AddRef)(ShimInput* input);
  ULONG (*Release)(ShimInput* input);
  HRESULT (*CreateDevice)(ShimInput* input, const GUID* guid, ShimMouseDevice** out, void* outer);
  HRESULT (*EnumDevices)(ShimInput* input, DWORD type, void* callback, void* context, DWORD flags);
  HRESULT (*GetDeviceStatus)(ShimInput* input, const GUID* guid);
  HRESULT (*RunControlPanel)(ShimInput* input, HWND owner, DWORD flags);
  HRESULT (*Initialize)(ShimInput* input, HINSTANCE instance, DWORD version);
};
static_assert(sizeof(InputVtable) == 8 * sizeof(void*));

using Device = ShimMouseDevice;
struct DeviceVtable {
  HRESULT (*QueryInterface)(Device* d, const GUID* iid, void** out);
  ULONG (*AddRef)(Device* d);
  ULONG (*Release)(Device* d);
  HRESULT (*GetCapabilities)(Device* d, DIDEVCAPS* caps);
  HRESULT (*EnumObjects)(Device* d, void* callback, void* context, DWORD flags);
  HRESULT (*GetProperty)(Device* d, const GUID* property, void* header);
  HRESULT (*SetProperty)(Device* d, const GUID* property, const void* header);
  HRESULT (*Acquire)(Device* d);
  HRESULT (*Unacquire)(Device* d);
  HRESULT (*GetDeviceState)(Device* d, DWORD size, void* buffer);
  HRESULT (*GetDeviceData)(Device* d, DWORD size, void* data, DWORD* count, DWORD flags);
  HRESULT (*SetDataFormat)(Device* d, const DIDATAFORMAT* format);
  HRESULT (*SetEventNotification)(Device* d, HANDLE event);
  HRESULT (*SetCooperativeLevel)(Device* d, HWND window, DWORD flags);
  HRESULT (*GetObjectInfo)(Device* d, void* info, DWORD object, DWORD how);
  HRESULT (*GetDeviceInfo)(Device* d, void* info);
  HRESULT (*RunControlPanel)(Device* d, HWND owner, DWORD flags);
  HRESULT (*Initialize)(Device* d, HINSTANCE instance, DWORD version, const GUID* guid);
};
static_assert(sizeof(DeviceVtable) == 18 * sizeof(void*));

struct ShimInput {
  const InputVtable* table;
  int32_t count;
  uint32_t version;
};

struct ShimMouseDevice {
  const DeviceVtable* table;
  int32_t count;
  int32_t formatSet;
  int32_t acquired;
  HWND cooperativeWindow;
  uint32_t cooperativeFlags;
};

extern const InputVtable g_inputVtable;
extern const DeviceVtable g_deviceVtable;

// Byte-for-byte comparison; a null id matches nothing.
int SameGuid(const GUID* a, const GUID& b);
// 0, or the code for a version too old or too new.
HRESULT DirectInputCheckVersion(uint32_t version);
// A new device, count 1, for CreateDevice (after its argument checks).
HRESULT DeviceCreate(ShimMouseDevice** out);
