// Closing the log book: everything it set aside is put back.
#include <cstring>

#include "frontend/loading_screen.h"
#include "frontend/log_book.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/view_transition.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"

namespace {

constexpr int kClosingFadeSteps = 30;
constexpr int kPlaceWhereItLies = 1;

void SetFlags(uint32_t bits) { __atomic_or_fetch(&g_presentationFlags, bits, __ATOMIC_ACQ_REL); }
void ClearFlags(uint32_t bits) { __atomic_and_fetch(&g_presentationFlags, ~bits, __ATOMIC_ACQ_REL); }

void FadeOutAndClear() {
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kClosingFadeSteps);
  SetFlags(kPresentationFadedOut);
  WaitForOriginalPaletteTransition();
  SetFlags(kPresentationLoadingScreen);
  FillOriginalSurface(g_primarySurface, 0);
  FillOriginalSurface(g_backBufferSurface, 0);
  SelectOriginalCursor(kCursorNormal);
  g_cursorSavedWidth = g_cursorSavedHeight = 0;
}

void ClosePanels() {
  if (g_selectedPanel > 0 && g_selectedPanel < kOverlayPanelCount)
    CloseOriginalControlRoot(g_overlayPanels[g_selectedPanel].root);
  CloseOriginalControlRoot(g_overlayPanels[kOverlayPanelBackground].root);
  g_selectedPanel = g_selectedPanelArgument = 0;
  DestroyOriginalOverlayPanels();
}

void PutBackFonts(DirectDrawContext* context) {
  ReleaseFontTable(context->fontTable);
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = g_savedSpriteBundle;
  context->fontTable = g_savedFontTable;
  g_savedSpriteBundle = nullptr;
  g_savedFontTable = nullptr;
}

void ResumeSuspendedRoots() {
  for (OriginalUiRoot*& root : shippingSuspendedRoots) {
    if (root != nullptr) ActivateOriginalControlRoot(root, kPlaceWhereItLies);
    root = nullptr;
  }
}

void PutBackViewState() {
  g_updateViewCallback = g_savedUpdateView;
  g_restoreViewCallback = g_savedRestoreView;
  g_pendingViewCallback = g_savedPendingViewInitializer;
  DestroyOriginalControlRoot(g_tooltipWindowRoot);
  g_activeViewId = g_savedViewMode;
  g_activeSimState = g_savedSecondaryViewMode;
  __atomic_store_n(&g_targetFrameRate, g_overlaySavedFrameRate, __ATOMIC_RELAXED);
  g_savedUpdateView = nullptr;
  g_savedRestoreView = nullptr;
  g_savedPendingViewInitializer = nullptr;
  g_savedViewMode = g_savedSecondaryViewMode = 0;
  g_gameSpeedLevel = g_overlaySavedSimSpeed;
}

// A view asked for before the opening or by a panel is entered behind its
// loading screen; otherwise the view beneath fades in.
void ShowWhatComesNext() {
  if (g_pendingViewCallback != nullptr) {
    DrawOriginalLoadingScreen();
    return;
  }
  memcpy(g_targetPalette, g_gamePaletteEntries, kPaletteBytes);
  StartOriginalPaletteTransition(kClosingFadeSteps);
  ClearFlags(kPresentationLoadingScreen);
}

}  // namespace

void CloseOverlayPanel() {
  if (g_uiRenderContext == nullptr) return;
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationLogBookOpen) == 0) return;
  ViewTransitionBegin("Closing panel");
  EnterOriginalUiLock();
  FadeOutAndClear();
  ClosePanels();
  PutBackFonts(g_uiRenderContext);
  ResumeSuspendedRoots();
  PutBackViewState();
  ShowWhatComesNext();
  ClearFlags(kPresentationSwitching | kPresentationLogBookOpen);
  LeaveOriginalUiLock();
  ViewTransitionEnd();
}

int CallSavedViewRestore(void*) {
  if (OriginalViewRestore* restore = g_savedRestoreView) restore(nullptr);
  return 1;
}
