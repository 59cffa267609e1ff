// The display context: the one record that owns the game's display (the
// DirectDraw object, the flip chain and its palette) and its mouse, reached
// through g_uiRenderContext; the surface lock every lock, unlock and blit of
// the game's surfaces happens under; and the DirectDraw objects the sprite
// and bitmap loaders create their surfaces with.
#pragma once

#include <cstdint>

#include "os/critical_section.h"
#include "platform/ddraw_types.h"
#include "platform/dinput.h"

struct SpriteBundle;
struct OriginalSpriteEntry;
struct OriginalAnimationNode;
struct AnimationBundle;
struct FontTable;
struct OriginalControlNode;

constexpr uint32_t kDisplayAllowSecondInstance = 0x1;
constexpr uint32_t kDisplayNoWindow = 0x10;

struct DirectDrawContextSettings {
  uint32_t width;  // 0 in width, height or bitsPerPixel keeps the desktop mode
  uint32_t height;
  int8_t bitsPerPixel;  // 8 also creates the palette
  uint8_t backBufferCount;
  HINSTANCE instance;
  uint32_t flags;
  uint32_t priorityClass;
  const char* windowName;
  uint32_t iconId;
  WNDPROC windowProcedure;
};

struct DirectDrawContext {
  HINSTANCE instance;
  DrawFace* directDraw;
  DrawFace* directDraw4;
  ShimSurface* primarySurface;
  ShimSurface* backBuffer;
  ShimPalette* palette;
  HWND window;
  ShimInput* directInput;
  ShimMouseDevice* mouseDevice;
  SpriteBundle* templateSprites;
  OriginalSpriteEntry* templateFrameEntry;
  OriginalSpriteEntry* templateTileEntry;
  AnimationBundle* cursorAnimations;
  SpriteBundle* cursorSprites;
  OriginalAnimationNode* cursorStep;  // first step of the selected cursor; null: none
  SpriteBundle* fontSprites;
  FontTable* fontTable;
  uint8_t* blendTable;
  const char* name;
  uint32_t width;
  uint32_t height;
  RECT clipRect;  // inclusive
  uint8_t* customControlsLayout;
  char* editBuffer;
  OriginalControlNode* editControl;
  uint32_t editCapacity;
  uint32_t editLength;
  uint32_t editCaret;
};

// The codes of a failed start.
constexpr int kContextAnotherInstance = -7;
constexpr int kContextNoWindow = -8;
constexpr int kContextNoDirectDraw = -9;
constexpr int kContextStartFailed = -10;
constexpr int kContextNoWindowClass = -11;

// 0 when the display and the mouse are ready, else -10.
int InitializeOriginalInputAndUi(const DirectDrawContextSettings* settings);
// The new context's address, a negative code (-7, -8, -9, -11), or 0 when
// the context cannot be allocated.
intptr_t CreateDirectDrawContext(const DirectDrawContextSettings* settings);
int InitializeOriginalSurfaceLock();
// Sets palette entries first..last (inclusive) to value.
void FillOriginalPaletteRange(uint32_t* entries, int first, int last, uint32_t value);
void BindOriginalSpriteDevice(DrawFace* directDraw4);
void BindOriginalGraphicsDevice714870(DrawFace* directDraw4);
void ClearOriginalGraphicsDevice714870();
void DestroyDirectDrawContext();
void ReleaseOriginalInputAndUi();
// Selects no cursor and releases the cursor bundles of the context.
void ReleaseOriginalCursorResources();

// The surface lock: entered through the lock-step-aware entry, left through
// the kernel's.
CRITICAL_SECTION* OriginalSurfaceCriticalSection();
void EnterOriginalSurfaceLock();
void LeaveOriginalSurfaceLock();
CRITICAL_SECTION* OriginalUiCriticalSection();
// The devices the loaders create surfaces with (null while unbound).
DrawFace* OriginalSpriteDevice();
DrawFace* OriginalGraphicsDevice();
// The mouse data-format record of the game image, filled on first use.
const DIDATAFORMAT* OriginalMouseDataFormat();

// Tests only: failures to inject into the next starts (0 fields inject
// nothing), and the last debug text the start wrote.
struct DisplayContextFaults {
  int otherInstanceRunning;
  int registerClassFails;
  int createWindowFails;
  int directDrawFails;
  HRESULT directInputResult;
};
void SetDisplayContextFaultsForTest(const DisplayContextFaults* faults);
const char* DisplayContextLastDebugText();
// Internal to the context's files.
void DisplayContextDebugText(const char* text);
HRESULT DisplayContextInjectedInputResult();
// Releases every animation bundle, the most recent first.
void ReleaseAllOriginalAnimationBundles();
