// The start with the mouse, and the teardown of the display context.
#include <cstring>

#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/sprite_bundle.h"
#include "platform/platform_core.h"
#include "platform/sdl_window.h"
#include "platform/system_metrics.h"
#include "runtime/arena.h"

namespace {

constexpr uint32_t kDirectInputVersion = 0x700;
constexpr UINT kSpiGetMouse = 3;
constexpr DWORD kExclusiveForeground = DISCL_EXCLUSIVE | DISCL_FOREGROUND;

struct DebugTextRow {
  HRESULT code;
  const char* text;
};

const DebugTextRow kDirectInputTexts[] = {
    {DIERR_BADDRIVERVER, "DInput: Bad driver version\n"},
    {E_OUTOFMEMORY, "DInput: Out of memory.\n"},
    {DIERR_OLDDIRECTINPUTVERSION, "DInput: Old direct input version\n"},
    {DIERR_ALREADYINITIALIZED, "DInput: Already initalized\n"},
    {DIERR_BETADIRECTINPUTVERSION, "DInput: Beta direct input version\n"},
};

void InitializeFreeUiSection() {
  CRITICAL_SECTION* section = OriginalUiCriticalSection();
  if (OsCriticalSectionOwner(section) == 0) InitializeCriticalSection(section);
}

// Step 5: a mouse that is missing or detached is not a failure.
void AttachMouse(DirectDrawContext* context) {
  ShimInput* input = context->directInput;
  if (input->table->CreateDevice(input, &GUID_SysMouse, &context->mouseDevice, nullptr) != S_OK) return;
  ShimMouseDevice* mouse = context->mouseDevice;
  DIDEVCAPS caps{};
  caps.dwSize = sizeof caps;
  mouse->table->GetCapabilities(mouse, &caps);
  if (caps.dwFlags & DIDC_ATTACHED) {
    mouse->table->SetCooperativeLevel(mouse, context->window, kExclusiveForeground);
    mouse->table->SetDataFormat(mouse, OriginalMouseDataFormat());
    mouse->table->Acquire(mouse);
  } else {
    mouse->table->Release(mouse);
    context->mouseDevice = nullptr;
  }
  SystemParametersInfoA(kSpiGetMouse, 0, g_mouseSpeedParams, 0);
}

void WriteDirectInputText(HRESULT code) {
  for (const DebugTextRow& row : kDirectInputTexts)
    if (row.code == code) DisplayContextDebugText(row.text);
}

}  // namespace

int InitializeOriginalInputAndUi(const DirectDrawContextSettings* settings) {
  InitializeFreeUiSection();
  if (g_uiRenderContext != nullptr) DestroyDirectDrawContext();
  intptr_t made = CreateDirectDrawContext(settings);
  if (made <= 0) return kContextStartFailed;
  auto* context = reinterpret_cast<DirectDrawContext*>(made);
  void* input = nullptr;
  HRESULT hr = DisplayContextInjectedInputResult();
  if (hr == S_OK) hr = DirectInputCreateA(settings->instance, kDirectInputVersion, &input, nullptr);
  if (hr != S_OK || input == nullptr) {
    WriteDirectInputText(hr);
    // The partly built display is taken down again rather than left behind
    // unreachable until the process ends.
    g_uiRenderContext = context;
    DestroyDirectDrawContext();
    return kContextStartFailed;
  }
  context->directInput = static_cast<ShimInput*>(input);
  AttachMouse(context);
  g_uiRenderContext = context;
  // The pointer may move over the whole display.
  SetOriginalPointerBounds(nullptr);
  g_pointerPositionX = static_cast<int32_t>(context->width / 2);
  g_pointerPositionY = static_cast<int32_t>(context->height / 2);
  return 0;
}

void DestroyDirectDrawContext() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  ReleaseAllOriginalAnimationBundles();
  ReleaseOriginalSpriteDeviceResources();
  ClearOriginalGraphicsDevice714870();
  EnterOriginalSurfaceLock();
  if (context->directDraw4 != nullptr) context->directDraw4->table->RestoreDisplayMode(context->directDraw4);
  // The back buffer reference GetAttachedSurface gave is not released: the
  // back buffer lives on as an ordinary surface, as it always did.
  if (context->primarySurface != nullptr) context->primarySurface->table->Release(context->primarySurface);
  context->primarySurface = nullptr;
  context->backBuffer = nullptr;
  if (context->palette != nullptr) context->palette->table->Release(context->palette);
  if (context->directDraw4 != nullptr) context->directDraw4->table->Release(context->directDraw4);
  if (context->directDraw != nullptr) context->directDraw->table->Release(context->directDraw);
  context->palette = nullptr;
  context->directDraw4 = context->directDraw = nullptr;
  LeaveOriginalSurfaceLock();
  if (context->window != nullptr) DestroyWindow(context->window);
  context->window = nullptr;
  OriginalFree(context);
  g_uiRenderContext = nullptr;
}

void ReleaseOriginalCursorResources() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  context->cursorStep = nullptr;
  ReleaseAnimationBundleHandle(&context->cursorAnimations);
  ReleaseSpriteBundleHandle(&context->cursorSprites);
}

void ReleaseOriginalInputAndUi() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  if (context->mouseDevice != nullptr) context->mouseDevice->table->Release(context->mouseDevice);
  context->mouseDevice = nullptr;
  if (context->customControlsLayout != nullptr) OriginalFree(context->customControlsLayout);
  context->customControlsLayout = nullptr;
  ReleaseOriginalCursorResources();
  if (context->blendTable != nullptr) OriginalFree(context->blendTable);
  context->blendTable = nullptr;
  DestroyDirectDrawContext();
  DeleteCriticalSection(OriginalUiCriticalSection());
}
