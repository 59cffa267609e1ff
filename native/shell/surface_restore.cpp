#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "gfx/sprite_bundle.h"
#include "platform/view_transition.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"
#include "shell/view.h"

namespace {

constexpr DWORD kFlipWait = 0x1;
constexpr HRESULT kSurfaceLost = static_cast<HRESULT>(0x887601C2u);
constexpr DWORD kPrimaryFlipCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
constexpr DWORD kPaletteFlags = DDPCAPS_8BIT | DDPCAPS_ALLOW256;

// Set while the flip chain is missing after a failed rebuild, so that the
// failure is logged once until a rebuild succeeds.
int32_t g_rebuildFailureLogged;

void ReleaseFlipChain(DirectDrawContext* context) {
  if (context->primarySurface != nullptr) context->primarySurface->table->Release(context->primarySurface);
  if (context->palette != nullptr) context->palette->table->Release(context->palette);
  // Mended: the released objects are forgotten at once, so no flip, lock or
  // palette call reaches them when the new chain cannot be made.
  context->primarySurface = nullptr;
  context->backBuffer = nullptr;
  context->palette = nullptr;
  g_primarySurface = nullptr;
  g_backBufferSurface = nullptr;
  g_devicePalette = nullptr;
}

int CreateFlipChain(DirectDrawContext* context) {
  DrawFace* draw = context->directDraw4;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = kPrimaryFlipCaps;
  desc.dwBackBufferCount = 1;
  ShimSurface* primary = nullptr;
  if (draw == nullptr || draw->table->CreateSurface(draw, &desc, &primary, nullptr) != 0 || primary == nullptr)
    return 0;
  context->primarySurface = primary;
  DDSCAPS2 caps{};
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  if (primary->table->GetAttachedSurface(primary, &caps, &context->backBuffer) == 0 &&
      draw->table->CreatePalette(draw, kPaletteFlags, OriginalPaletteEntries(g_currentPalette), &context->palette,
                                 nullptr) == 0)
    primary->table->SetPalette(primary, context->palette);
  return 1;
}

void LogRebuild(int rebuilt) {
  if (!rebuilt && !g_rebuildFailureLogged)
    ReferenceLog("display: the flip chain could not be rebuilt after surface loss; retrying every frame");
  if (rebuilt && g_rebuildFailureLogged) ReferenceLog("display: the flip chain was rebuilt");
  g_rebuildFailureLogged = !rebuilt;
}

void Flip() {
  ShimSurface* primary = g_primarySurface;
  // Mended: a chain that could not be rebuilt is tried again every frame.
  if (primary == nullptr) {
    RecreatePrimaryBackbufferAndPalette();
    return;
  }
  if (primary->table->Flip(primary, nullptr, kFlipWait) == kSurfaceLost) RecreatePrimaryBackbufferAndPalette();
}

}  // namespace

void CopyOriginalDisplayObjects() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  g_initialDirectDraw = context->directDraw;
  g_directDrawDevice = context->directDraw4;
  g_primarySurface = context->primarySurface;
  g_backBufferSurface = context->backBuffer;
  g_devicePalette = context->palette;
  g_appInstanceHandle = context->instance;
}

void RecreatePrimaryBackbufferAndPalette() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  EnterOriginalSurfaceLock();
  ReleaseFlipChain(context);
  int rebuilt = CreateFlipChain(context);
  CopyOriginalDisplayObjects();
  LeaveOriginalSurfaceLock();
  LogRebuild(rebuilt);
  if (!rebuilt) return;
  RestoreAllOriginalSpriteBundleSurfaces();
  SelectOriginalCursor(kCursorNormal);
  if (OriginalViewRestore* restore = g_restoreViewCallback) {
    ViewTransitionLockInput();
    restore(nullptr);
    ViewTransitionUnlockInput();
  }
}

void PresentOriginalFrame() {
  RenderAllControlRoots();
  DrawOriginalSoftwareCursor(g_backBufferSurface, 1);
  EnterOriginalSurfaceLock();
  Flip();
  LeaveOriginalSurfaceLock();
}
