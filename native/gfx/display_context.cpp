#include "gfx/display_context.h"

#include <cstdio>
#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "platform/cursor.h"
#include "platform/lockstep.h"
#include "platform/message_box.h"
#include "platform/platform_core.h"
#include "platform/sdl_window.h"
#include "platform/system_metrics.h"
#include "platform/window_messages.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"

namespace {

DisplayContextFaults g_displayFaults;
const char* g_displayDebugText;

constexpr UINT kClassStyleDoubleClicks = 0x8;
constexpr int kHollowBrush = 5;
constexpr DWORD kAppWindowStyle = 0x40000;
constexpr DWORD kPopupVisibleStyle = 0x90000000;
constexpr UINT kKeepPlaceFlags = 0x210B;
constexpr DWORD kFullScreenLevel = 0x13;
constexpr DWORD kNormalLevel = 0x8;
constexpr DWORD kPrimaryFlipCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
constexpr DWORD kPaletteFlags = DDPCAPS_8BIT | DDPCAPS_ALLOW256;

void InitializeFreeSection(CRITICAL_SECTION* section) {
  // A section that someone holds is not re-initialised: that would drop its owner.
  if (OsCriticalSectionOwner(section) == 0) InitializeCriticalSection(section);
}

void FreeContext(DirectDrawContext* context) { OriginalFree(context); }

// Steps 3 to 5 of the start: class name, single-instance check, class and window.
int CreateContextWindow(DirectDrawContext* context, const DirectDrawContextSettings* settings) {
  char className[256];
  OriginalSnprintf(className, sizeof className, "%sWindowClass",
                   settings->windowName != nullptr ? settings->windowName : "QXSystem");
  if (!(settings->flags & kDisplayAllowSecondInstance) &&
      (FindWindowA(className, settings->windowName) != nullptr || g_displayFaults.otherInstanceRunning)) {
    char text[512];
    OriginalSnprintf(text, sizeof text, "%s is already running on this computer.",
                     settings->windowName != nullptr ? settings->windowName : "");
    MessageBoxA(nullptr, text, "Information", MB_ICONINFORMATION);
    return kContextAnotherInstance;
  }
  if (settings->flags & kDisplayNoWindow) return 0;
  WNDCLASSA windowClass{};
  windowClass.style = kClassStyleDoubleClicks;
  windowClass.lpfnWndProc = settings->windowProcedure;
  windowClass.hInstance = settings->instance;
  if (settings->iconId != 0)
    windowClass.hIcon =
        LoadIconA(settings->instance, reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(settings->iconId & 0xFFFF)));
  windowClass.hbrBackground = GetStockObject(kHollowBrush);
  windowClass.lpszClassName = className;
  if (g_displayFaults.registerClassFails || RegisterClassA(&windowClass) == 0) return kContextNoWindowClass;
  HWND window = g_displayFaults.createWindowFails
                    ? nullptr
                    : CreateWindowExA(kAppWindowStyle, className, settings->windowName, kPopupVisibleStyle, -1, -1,
                                      1, 1, nullptr, nullptr, settings->instance, nullptr);
  if (window == nullptr) return kContextNoWindow;
  context->window = window;
  SetWindowPos(window, reinterpret_cast<HWND>(intptr_t{-1}), 0, 0, 0, 0, kKeepPlaceFlags);
  SetFocus(window);
  return 0;
}

int SetMode(DirectDrawContext* context, const DirectDrawContextSettings* settings) {
  DrawFace* draw = context->directDraw4;
  if (settings->width != 0 && settings->height != 0 && settings->bitsPerPixel != 0) {
    if (draw->table->SetCooperativeLevel(draw, context->window, kFullScreenLevel) != S_OK) return 0;
    if (draw->table->SetDisplayMode(draw, settings->width, settings->height,
                                    static_cast<DWORD>(settings->bitsPerPixel), 0, 0) != S_OK)
      return 0;
    context->width = settings->width;
    context->height = settings->height;
    return 1;
  }
  if (draw->table->SetCooperativeLevel(draw, nullptr, kNormalLevel) != S_OK) return 0;
  context->width = static_cast<uint32_t>(GetSystemMetrics(0));
  context->height = static_cast<uint32_t>(GetSystemMetrics(1));
  return 1;
}

int CreateFlipChain(DirectDrawContext* context, const DirectDrawContextSettings* settings) {
  DrawFace* draw = context->directDraw4;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  if (settings->backBufferCount > 0) {
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = kPrimaryFlipCaps;
    desc.dwBackBufferCount = settings->backBufferCount;
  } else {
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  }
  if (draw->table->CreateSurface(draw, &desc, &context->primarySurface, nullptr) != S_OK ||
      context->primarySurface == nullptr)
    return 0;
  if (settings->backBufferCount > 0) {
    DDSCAPS2 caps{};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    context->primarySurface->table->GetAttachedSurface(context->primarySurface, &caps, &context->backBuffer);
  }
  return 1;
}

// A palette failure is not a context failure.
void CreateBlackPalette(DirectDrawContext* context) {
  uint32_t entries[256];
  FillOriginalPaletteRange(entries, 0, 255, 0);
  DrawFace* draw = context->directDraw4;
  if (draw->table->CreatePalette(draw, kPaletteFlags, reinterpret_cast<PALETTEENTRY*>(entries), &context->palette,
                                 nullptr) == S_OK)
    context->primarySurface->table->SetPalette(context->primarySurface, context->palette);
}

// Steps 6 to 12, inside the surface lock; 0 on a DirectDraw failure.
int CreateDisplay(DirectDrawContext* context, const DirectDrawContextSettings* settings) {
  void* out = nullptr;
  if (g_displayFaults.directDrawFails || DirectDrawCreate(nullptr, &out, nullptr) != S_OK || out == nullptr) return 0;
  context->directDraw = static_cast<DrawFace*>(out);
  if (context->directDraw->table->QueryInterface(context->directDraw, &IID_IDirectDraw4, &out) != S_OK) return 0;
  context->directDraw4 = static_cast<DrawFace*>(out);
  if (!SetMode(context, settings)) return 0;
  context->clipRect = {0, 0, static_cast<LONG>(context->width) - 1, static_cast<LONG>(context->height) - 1};
  if (!CreateFlipChain(context, settings)) return 0;
  if (settings->bitsPerPixel == 8) CreateBlackPalette(context);
  return 1;
}

void ReleaseDisplayFailure(DirectDrawContext* context) {
  if (context->directDraw4 != nullptr) context->directDraw4->table->Release(context->directDraw4);
  if (context->directDraw != nullptr) context->directDraw->table->Release(context->directDraw);
  FreeContext(context);
}

}  // namespace

CRITICAL_SECTION* OriginalSurfaceCriticalSection() {
  return reinterpret_cast<CRITICAL_SECTION*>(g_surfaceCriticalSection);
}

void EnterOriginalSurfaceLock() { EnterCriticalSection(OriginalSurfaceCriticalSection()); }

void LeaveOriginalSurfaceLock() { LeaveCriticalSection(OriginalSurfaceCriticalSection()); }

CRITICAL_SECTION* OriginalUiCriticalSection() { return reinterpret_cast<CRITICAL_SECTION*>(g_uiCriticalSection); }

DrawFace* OriginalSpriteDevice() { return static_cast<DrawFace*>(g_spriteDirectDraw); }

DrawFace* OriginalGraphicsDevice() { return static_cast<DrawFace*>(g_graphicsDirectDraw); }

int InitializeOriginalSurfaceLock() {
  InitializeFreeSection(OriginalSurfaceCriticalSection());
  return 1;
}

void BindOriginalSpriteDevice(DrawFace* directDraw4) {
  g_spriteDirectDraw = directDraw4;
  memset(g_rleDrawSurface, 0, sizeof g_rleDrawSurface);
  memcpy(g_rleDrawSurface, &kSurfaceDescSize, sizeof kSurfaceDescSize);
}

void BindOriginalGraphicsDevice714870(DrawFace* directDraw4) { g_graphicsDirectDraw = directDraw4; }

void ClearOriginalGraphicsDevice714870() { g_graphicsDirectDraw = nullptr; }

const DIDATAFORMAT* OriginalMouseDataFormat() {
  auto* format = reinterpret_cast<DIDATAFORMAT*>(g_directInputMouseDataFormat);
  // The record's words are constants of the game; its object-list slot is
  // a narrow pointer the image fills at start-up.
  if (format->dwSize == 0) {
    format->dwSize = sizeof(DIDATAFORMAT);
    format->dwObjSize = 16;
    format->dwFlags = 2;
    format->dwDataSize = sizeof(DIMOUSESTATE);
    format->dwNumObjs = 7;
  }
  return format;
}

intptr_t CreateDirectDrawContext(const DirectDrawContextSettings* settings) {
  auto* context = static_cast<DirectDrawContext*>(OriginalAllocate(sizeof(DirectDrawContext)));
  if (context == nullptr) return 0;
  memset(context, 0, sizeof *context);
  InitializeOriginalSurfaceLock();
  context->instance = settings->instance;
  context->name = settings->windowName;
  // The process priority class is the system's to keep: nothing here sets it.
  int code = CreateContextWindow(context, settings);
  if (code != 0) {
    FreeContext(context);
    return code;
  }
  EnterOriginalSurfaceLock();
  if (!CreateDisplay(context, settings)) {
    ReleaseDisplayFailure(context);
    LeaveOriginalSurfaceLock();
    return kContextNoDirectDraw;
  }
  LeaveOriginalSurfaceLock();
  BindOriginalSpriteDevice(context->directDraw4);
  BindOriginalGraphicsDevice714870(context->directDraw4);
  SetCursorPos(static_cast<int>(context->width), static_cast<int>(context->height));
  return reinterpret_cast<intptr_t>(context);
}

// The debug channel of the start: there is no debugger to receive it, so
// the line goes to stderr and is kept for the tests.
void DisplayContextDebugText(const char* text) {
  g_displayDebugText = text;
  fputs(text, stderr);
}

const char* DisplayContextLastDebugText() { return g_displayDebugText; }

HRESULT DisplayContextInjectedInputResult() { return g_displayFaults.directInputResult; }

void SetDisplayContextFaultsForTest(const DisplayContextFaults* faults) {
  g_displayFaults = faults != nullptr ? *faults : DisplayContextFaults{};
  g_displayDebugText = nullptr;
}

void FillOriginalPaletteRange(uint32_t* entries, int first, int last, uint32_t value) {
  for (int i = first; i <= last; ++i) entries[i] = value;
}
