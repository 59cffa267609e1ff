#include "shell/window_procedure.h"

#include "audio/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/presentation_flags.h"
#include "gfx/text_edit.h"
#include "gfx/ui_root.h"
#include "os/handle.h"
#include "os/process_priority.h"
#include "platform/cursor.h"
#include "platform/message_queue.h"
#include "platform/sdl_window.h"
#include "platform/window_messages.h"
#include "shell/image_vars.h"
#include "shell/main_loop.h"
#include "shell/shortcuts.h"
#include "shell/software_cursor.h"
#include "shell/view.h"

namespace {

constexpr UINT kMessageNcHitTest = 0x0084;
constexpr UINT kMessageNcPaint = 0x0085;
constexpr UINT kMessageEraseBackground = 0x0014;
constexpr HRESULT kSurfaceLost = static_cast<HRESULT>(0x887601C2u);
constexpr int32_t kPointerHoverState = 1;

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
void SetFlags(uint32_t bits) { __atomic_or_fetch(&g_presentationFlags, bits, __ATOMIC_ACQ_REL); }
void ClearFlags(uint32_t bits) { __atomic_and_fetch(&g_presentationFlags, ~bits, __ATOMIC_ACQ_REL); }

void HideSystemCursor() {
  while (ShowCursor(0) >= 0) {
  }
}
void ShowSystemCursor() {
  while (ShowCursor(1) < 0) {
  }
}

void Quit() {
  if ((Flags() & kPresentationQuitting) != 0) return;
  SelectOriginalCursor(kCursorBusy);
  SetFlags(kPresentationQuitting);
  if (GameLoop().releaseAssets != nullptr) GameLoop().releaseAssets();
  PostQuitMessage(0);
}

void BecomeActive(HWND window) {
  HideSystemCursor();
  if ((Flags() & kPresentationInactive) != 0) {
    if (g_savedProcessPriorityClass != 0) SetPriorityClass(GetCurrentProcess(), g_savedProcessPriorityClass);
    ClearFlags(kPresentationInactive);
    if (g_uiRenderContext != nullptr) {
      SetWindowLongA(window, GWL_STYLE, kWindowStyleActive);
      ShimSurface* primary = g_primarySurface;
      if (primary != nullptr && primary->table->IsLost(primary) == kSurfaceLost) RecreatePrimaryBackbufferAndPalette();
      SetFlags(kPresentationPaletteReapply);
      CaptureOriginalMixerSnapshotB();
      RestoreOriginalMixerSnapshotA();
      if (g_audioEngineOwner != nullptr) ResumeOriginalAudioPlayback(g_audioEngineOwner);
    }
  }
  // A key released while inactive must not stay held.
  g_heldShortcutKeys = 0;
  g_heldShortcutKeysHigh = 0;
}

void ResetPointerState() {
  EnterOriginalUiLock();
  g_uiPointerState = kPointerHoverState;
  g_topmostUiRoot = nullptr;
  g_uiCurrentNode = nullptr;
  LeaveOriginalUiLock();
  SetOriginalPointerBounds(nullptr);
}

void BecomeInactive(HWND window) {
  if ((Flags() & kPresentationInactive) == 0) {
    SetFlags(kPresentationInactive);
    DirectDrawContext* context = g_uiRenderContext;
    if (context != nullptr) {
      SetWindowLongA(window, GWL_STYLE, kWindowStyleInactive);
      if (context->mouseDevice != nullptr) context->mouseDevice->table->Unacquire(context->mouseDevice);
      ResetPointerState();
    }
    CaptureOriginalMixerSnapshotA();
    RestoreOriginalMixerSnapshotB();
    if (g_audioEngineOwner != nullptr) SuspendOriginalAudioPlayback(g_audioEngineOwner);
    g_savedProcessPriorityClass = GetPriorityClass(GetCurrentProcess());
    SetPriorityClass(GetCurrentProcess(), IDLE_PRIORITY_CLASS);
  }
  ShowSystemCursor();
}

void ApplyCursorRule() {
  if ((Flags() & kPresentationInactive) != 0) {
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    ShowSystemCursor();
  } else {
    SetCursor(static_cast<HCURSOR>(g_defaultGameCursor));
    HideSystemCursor();
  }
}

}  // namespace

LRESULT OriginalWindowProcedure004e9930(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
    case WM_CLOSE: Quit(); break;
    case WM_KILLFOCUS:
      if ((Flags() & (kPresentationQuitting | kPresentationInactive)) == 0) SetFocus(window);
      return 1;
    case kMessageNcHitTest: return 1;
    case WM_PAINT:
    case kMessageNcPaint:
      if (g_uiRenderContext != nullptr) {
        ValidateRect(window, nullptr);
        return 0;
      }
      break;
    case kMessageEraseBackground:
      if (g_uiRenderContext != nullptr) {
        ValidateRect(window, nullptr);
        return 1;
      }
      break;
    case WM_ACTIVATEAPP:
      if (wParam != 0)
        BecomeActive(window);
      else
        BecomeInactive(window);
      break;
    case WM_SETCURSOR: SetCursor(static_cast<HCURSOR>(g_defaultGameCursor)); return 1;
    case WM_KEYDOWN: HandleOriginalControlKey(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam)); break;
    case WM_KEYUP: ReleaseOriginalGameShortcut(static_cast<uint32_t>(wParam)); break;
    default: break;
  }
  ApplyCursorRule();
  return DefWindowProcA(window, message, wParam, lParam);
}
