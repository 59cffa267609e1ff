// The DirectDraw records exchanged with the game, its codes and flags, and
// the shim objects themselves: pool blocks whose first field is the
// interface's function table in DirectX slot order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/memory_dc.h"
#include "platform/user_types.h"

// The one display mode the game sets: 800 x 600 in 8-bit colour.
constexpr uint32_t kDisplayWidth = 800;
constexpr uint32_t kDisplayHeight = 600;
constexpr uint32_t kDisplayPixels = kDisplayWidth * kDisplayHeight;

struct DDCOLORKEY {
  DWORD dwColorSpaceLowValue;
  DWORD dwColorSpaceHighValue;
};

struct DDPIXELFORMAT {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwFourCC;
  DWORD dwRGBBitCount;
  DWORD dwRBitMask;
  DWORD dwGBitMask;
  DWORD dwBBitMask;
  DWORD dwRGBAlphaBitMask;
};
static_assert(sizeof(DDPIXELFORMAT) == 32);

struct DDSCAPS2 {
  DWORD dwCaps;
  DWORD dwCaps2;
  DWORD dwCaps3;
  DWORD dwCaps4;
};

// The 64-bit layout: lpSurface is a native pointer.
struct DDSURFACEDESC2 {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHeight;
  DWORD dwWidth;
  LONG lPitch;
  DWORD dwBackBufferCount;
  DWORD dwRefreshRate;
  DWORD dwAlphaBitDepth;
  DWORD dwReserved;
  void* lpSurface;
  DDCOLORKEY ddckCKDestOverlay;
  DDCOLORKEY ddckCKDestBlt;
  DDCOLORKEY ddckCKSrcOverlay;
  DDCOLORKEY ddckCKSrcBlt;
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS2 ddsCaps;
  DWORD dwTextureStage;
};
static_assert(sizeof(DDSURFACEDESC2) == 136);
static_assert(offsetof(DDSURFACEDESC2, lpSurface) == 40);
static_assert(offsetof(DDSURFACEDESC2, ddpfPixelFormat) == 80);
static_assert(offsetof(DDSURFACEDESC2, ddsCaps) == 112);

// The 32-bit layout; only the fill colour is read.
struct DDBLTFX {
  DWORD dwSize;
  DWORD unused[19];
  DWORD dwFillColor;
  DDCOLORKEY ddckDestColorkey;
  DDCOLORKEY ddckSrcColorkey;
};
static_assert(sizeof(DDBLTFX) == 100);
static_assert(offsetof(DDBLTFX, dwFillColor) == 80);

struct PALETTEENTRY {
  uint8_t peRed;
  uint8_t peGreen;
  uint8_t peBlue;
  uint8_t peFlags;
};

constexpr DWORD kSurfaceDescSize = 136;
constexpr DWORD kPixelFormatSize = 32;
constexpr DWORD kBltFxSize = 100;

constexpr DWORD DDSD_CAPS = 0x1;
constexpr DWORD DDSD_HEIGHT = 0x2;
constexpr DWORD DDSD_WIDTH = 0x4;
constexpr DWORD DDSD_PITCH = 0x8;
constexpr DWORD DDSD_BACKBUFFERCOUNT = 0x20;
constexpr DWORD DDSD_PIXELFORMAT = 0x1000;

constexpr DWORD DDSCAPS_BACKBUFFER = 0x4;
constexpr DWORD DDSCAPS_COMPLEX = 0x8;
constexpr DWORD DDSCAPS_FLIP = 0x10;
constexpr DWORD DDSCAPS_FRONTBUFFER = 0x20;
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x40;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x200;
constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x800;

constexpr DWORD DDPF_PALETTEINDEXED8 = 0x20;
constexpr DWORD DDPF_RGB = 0x40;
constexpr DWORD DDBLT_COLORFILL = 0x400;
constexpr DWORD DDBLTFAST_SRCCOLORKEY = 0x1;
constexpr DWORD DDBLTFAST_WAIT = 0x10;
constexpr DWORD DDCKEY_SRCBLT = 0x8;
constexpr DWORD DDPCAPS_8BIT = 0x4;
constexpr DWORD DDPCAPS_ALLOW256 = 0x40;

constexpr HRESULT DDERR_INVALIDPIXELFORMAT = static_cast<HRESULT>(0x88760091u);
constexpr HRESULT DDERR_INVALIDOBJECT = static_cast<HRESULT>(0x88760082u);
constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760096u);
constexpr HRESULT DDERR_INVALIDMODE = static_cast<HRESULT>(0x88760136u);
constexpr HRESULT DDERR_INVALIDCAPS = static_cast<HRESULT>(0x88760064u);
constexpr HRESULT DDERR_NOCOLORKEY = static_cast<HRESULT>(0x88760190u);
constexpr HRESULT DDERR_NOPALETTEATTACHED = static_cast<HRESULT>(0x88760230u);
constexpr HRESULT DDERR_PRIMARYSURFACEALREADYEXISTS = static_cast<HRESULT>(0x88760234u);
constexpr HRESULT DDERR_NOTFLIPPABLE = static_cast<HRESULT>(0x88760246u);
constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x88760248u);
constexpr HRESULT DDERR_CANTCREATEDC = static_cast<HRESULT>(0x8876024Au);
constexpr HRESULT DDERR_DCALREADYCREATED = static_cast<HRESULT>(0x8876026Cu);
constexpr HRESULT DDERR_NOTFOUND = static_cast<HRESULT>(0x887600FFu);

constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IID_IDirectDraw = {0x6C14DB80, 0xA733, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
constexpr GUID IID_IDirectDraw2 = {0xB3A6F3E0, 0x2B43, 0x11CF, {0xA2, 0xDE, 0x00, 0xAA, 0x00, 0xB9, 0x33, 0x56}};
constexpr GUID IID_IDirectDraw4 = {0x9C59509A, 0x39BD, 0x11D1, {0x8C, 0x4A, 0x00, 0xC0, 0x4F, 0xD9, 0x30, 0xC5}};
constexpr GUID IID_IDirectDrawSurface4 = {0x0B2B8630, 0xAD35, 0x11D0,
                                          {0x8E, 0xA6, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
constexpr GUID IID_IDirectDrawPalette = {0x6C14DB84, 0xA733, 0x11CE,
                                         {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};

struct ShimDrawDevice;
struct ShimSurface;
struct ShimPalette;
struct DrawVtable;
struct SurfaceVtable;
struct PaletteVtable;

// One interface face of the device: a pointer handed to the game points here.
struct DrawFace {
  const DrawVtable* table;
  int32_t count;
  ShimDrawDevice* owner;
};

struct ShimDrawDevice {
  DrawFace draw1;
  DrawFace draw4;
  HWND window;
  int32_t displayWidth;
  int32_t displayHeight;
  ShimSurface* primary;
  int32_t children;
  int32_t retired;
};

constexpr uint32_t kSurfaceMagic = 0x46525553;  // "SURF"
constexpr uint32_t kPaletteMagic = 0x544C4150;  // "PALT"

struct ShimSurface {
  const SurfaceVtable* table;
  int32_t count;
  uint32_t magic;
  ShimDrawDevice* device;
  int32_t width;
  int32_t height;
  int32_t pitch;
  uint32_t caps;
  HBITMAP dibSection;
  uint8_t* pixels;  // the game's view, below 4 GB
  int section;      // closed once both views exist: always -1 then
  ShimSurface* attached;
  ShimSurface* owner;
  ShimPalette* palette;
  int32_t colorKeySet;
  uint32_t colorKeyLow;
  uint32_t colorKeyHigh;
  int32_t lockCount;
  HDC deviceContext;
  void* previousBitmap;
};

struct ShimPalette {
  const PaletteVtable* table;
  int32_t count;
  uint32_t magic;
  ShimDrawDevice* device;
  PALETTEENTRY entries[256];
};

// Slot order of IDirectDraw4; the IDirectDraw table leaves 23 to 27 empty.
struct DrawVtable {
  HRESULT (*QueryInterface)(DrawFace* face, const GUID* iid, void** out);
  ULONG (*AddRef)(DrawFace* face);
  ULONG (*Release)(DrawFace* face);
  HRESULT (*Compact)(DrawFace* face);
  HRESULT (*CreateClipper)(DrawFace* face, DWORD flags, void** out, void* outer);
  HRESULT (*CreatePalette)(DrawFace* face, DWORD flags, PALETTEENTRY* entries, ShimPalette** out, void* outer);
  HRESULT (*CreateSurface)(DrawFace* face, DDSURFACEDESC2* desc, ShimSurface** out, void* outer);
  HRESULT (*DuplicateSurface)(DrawFace* face, ShimSurface* surface, ShimSurface** out);
  HRESULT (*EnumDisplayModes)(DrawFace* face, DWORD flags, DDSURFACEDESC2* desc, void* context, void* callback);
  HRESULT (*EnumSurfaces)(DrawFace* face, DWORD flags, DDSURFACEDESC2* desc, void* context, void* callback);
  HRESULT (*FlipToGDISurface)(DrawFace* face);
  HRESULT (*GetCaps)(DrawFace* face, void* driverCaps, void* helCaps);
  HRESULT (*GetDisplayMode)(DrawFace* face, DDSURFACEDESC2* desc);
  HRESULT (*GetFourCCCodes)(DrawFace* face, DWORD* count, DWORD* codes);
  HRESULT (*GetGDISurface)(DrawFace* face, ShimSurface** out);
  HRESULT (*GetMonitorFrequency)(DrawFace* face, DWORD* out);
  HRESULT (*GetScanLine)(DrawFace* face, DWORD* out);
  HRESULT (*GetVerticalBlankStatus)(DrawFace* face, BOOL* out);
  HRESULT (*Initialize)(DrawFace* face, GUID* guid);
  HRESULT (*RestoreDisplayMode)(DrawFace* face);
  HRESULT (*SetCooperativeLevel)(DrawFace* face, HWND window, DWORD flags);
  HRESULT (*SetDisplayMode)(DrawFace* face, DWORD width, DWORD height, DWORD bits, DWORD refresh, DWORD flags);
  HRESULT (*WaitForVerticalBlank)(DrawFace* face, DWORD flags, HANDLE event);
  HRESULT (*GetAvailableVidMem)(DrawFace* face, DDSCAPS2* caps, DWORD* total, DWORD* free);
  HRESULT (*GetSurfaceFromDC)(DrawFace* face, HDC dc, ShimSurface** out);
  HRESULT (*RestoreAllSurfaces)(DrawFace* face);
  HRESULT (*TestCooperativeLevel)(DrawFace* face);
  HRESULT (*GetDeviceIdentifier)(DrawFace* face, void* identifier, DWORD flags);
};
static_assert(sizeof(DrawVtable) == 28 * sizeof(void*));

using Surface = ShimSurface;
struct SurfaceVtable {
  HRESULT (*QueryInterface)(Surface* s, const GUID* iid, void** out);
  ULONG (*AddRef)(Surface* s);
  ULONG (*Release)(Surface* s);
  HRESULT (*AddAttachedSurface)(Surface* s, Surface* other);
  HRESULT (*AddOverlayDirtyRect)(Surface* s, RECT* rect);
  HRESULT (*Blt)(Surface* s, RECT* rect, Surface* source, RECT* sourceRect, DWORD flags, DDBLTFX* fx);
  HRESULT (*BltBatch)(Surface* s, void* batch, DWORD count, DWORD flags);
  HRESULT (*BltFast)(Surface* s, DWORD x, DWORD y, Surface* source, RECT* sourceRect, DWORD flags);
  HRESULT (*DeleteAttachedSurface)(Surface* s, DWORD flags, Surface* other);
  HRESULT (*EnumAttachedSurfaces)(Surface* s, void* context, void* callback);
  HRESULT (*EnumOverlayZOrders)(Surface* s, DWORD flags, void* context, void* callback);
  HRESULT (*Flip)(Surface* s, Surface* target, DWORD flags);
  HRESULT (*GetAttachedSurface)(Surface* s, DDSCAPS2* caps, Surface** out);
  HRESULT (*GetBltStatus)(Surface* s, DWORD flags);
  HRESULT (*GetCaps)(Surface* s, DDSCAPS2* caps);
  HRESULT (*GetClipper)(Surface* s, void** out);
  HRESULT (*GetColorKey)(Surface* s, DWORD flags, DDCOLORKEY* out);
  HRESULT (*GetDC)(Surface* s, HDC* out);
  HRESULT (*GetFlipStatus)(Surface* s, DWORD flags);
  HRESULT (*GetOverlayPosition)(Surface* s, LONG* x, LONG* y);
  HRESULT (*GetPalette)(Surface* s, ShimPalette** out);
  HRESULT (*GetPixelFormat)(Surface* s, DDPIXELFORMAT* out);
  HRESULT (*GetSurfaceDesc)(Surface* s, DDSURFACEDESC2* out);
  HRESULT (*Initialize)(Surface* s, void* draw, DDSURFACEDESC2* desc);
  HRESULT (*IsLost)(Surface* s);
  HRESULT (*Lock)(Surface* s, RECT* rect, DDSURFACEDESC2* desc, DWORD flags, HANDLE event);
  HRESULT (*ReleaseDC)(Surface* s, HDC dc);
  HRESULT (*Restore)(Surface* s);
  HRESULT (*SetClipper)(Surface* s, void* clipper);
  HRESULT (*SetColorKey)(Surface* s, DWORD flags, DDCOLORKEY* key);
  HRESULT (*SetOverlayPosition)(Surface* s, LONG x, LONG y);
  HRESULT (*SetPalette)(Surface* s, ShimPalette* palette);
  HRESULT (*Unlock)(Surface* s, RECT* rect);
  HRESULT (*UpdateOverlay)(Surface* s, RECT* rect, Surface* target, RECT* targetRect, DWORD flags, void* fx);
  HRESULT (*UpdateOverlayDisplay)(Surface* s, DWORD flags);
  HRESULT (*UpdateOverlayZOrder)(Surface* s, DWORD flags, Surface* reference);
  HRESULT (*GetDDInterface)(Surface* s, void** out);
  HRESULT (*PageLock)(Surface* s, DWORD flags);
  HRESULT (*PageUnlock)(Surface* s, DWORD flags);
  HRESULT (*SetSurfaceDesc)(Surface* s, DDSURFACEDESC2* desc, DWORD flags);
  HRESULT (*SetPrivateData)(Surface* s, const GUID* tag, void* data, DWORD size, DWORD flags);
  HRESULT (*GetPrivateData)(Surface* s, const GUID* tag, void* data, DWORD* size);
  HRESULT (*FreePrivateData)(Surface* s, const GUID* tag);
  HRESULT (*GetUniquenessValue)(Surface* s, DWORD* out);
  HRESULT (*ChangeUniquenessValue)(Surface* s);
};
static_assert(sizeof(SurfaceVtable) == 45 * sizeof(void*));

struct PaletteVtable {
  HRESULT (*QueryInterface)(ShimPalette* p, const GUID* iid, void** out);
  ULONG (*AddRef)(ShimPalette* p);
  ULONG (*Release)(ShimPalette* p);
  HRESULT (*GetCaps)(ShimPalette* p, DWORD* out);
  HRESULT (*GetEntries)(ShimPalette* p, DWORD flags, DWORD start, DWORD count, PALETTEENTRY* entries);
  HRESULT (*Initialize)(ShimPalette* p, void* draw, DWORD flags, PALETTEENTRY* entries);
  HRESULT (*SetEntries)(ShimPalette* p, DWORD flags, DWORD start, DWORD count, PALETTEENTRY* entries);
};
static_assert(sizeof(PaletteVtable) == 7 * sizeof(void*));

// Equal when a is not null and the 16 bytes match.
int GuidEquals(const GUID* a, const GUID& b);
