// Opening the log book and switching its panels.
#include <cstring>

#include "frontend/log_book.h"
#include "frontend/startup_menu.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/view_transition.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"

namespace {

constexpr int kOpeningFadeSteps = 15;
constexpr int kPlaceWhereItLies = 1;

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
void SetFlags(uint32_t bits) { __atomic_or_fetch(&g_presentationFlags, bits, __ATOMIC_ACQ_REL); }
void ClearFlags(uint32_t bits) { __atomic_and_fetch(&g_presentationFlags, ~bits, __ATOMIC_ACQ_REL); }

void SetAsideViewState() {
  SetFlags(kPresentationSwitching);
  if (g_activeViewId != kViewLogBook) {
    g_savedViewMode = g_activeViewId;
    g_activeViewId = kViewLogBook;
    g_savedSecondaryViewMode = g_activeSimState;
    g_activeSimState = kSimStopped;
  }
  g_overlaySavedSimSpeed = g_gameSpeedLevel;
  g_gameSpeedLevel = 1;
  g_overlaySavedFrameRate = g_targetFrameRate;
  ClearFlags(kPresentationFading);
}

void FadeOutAndClear() {
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kOpeningFadeSteps);
  SetFlags(kPresentationFadedOut);
  WaitForOriginalPaletteTransition();
  FillOriginalSurface(g_backBufferSurface, 0);
  FillOriginalSurface(g_primarySurface, 0);
  // The cursor must not paint back pixels of the view beneath.
  g_cursorSavedWidth = g_cursorSavedHeight = 0;
}

void PutInLogBookFonts(DirectDrawContext* context) {
  g_savedSpriteBundle = context->fontSprites;
  g_savedFontTable = context->fontTable;
  context->fontSprites = LoadSpriteBundle(kOverlayFontSpritesPath, 1);
  context->fontTable =
      LoadFontTable(kOverlayFontTablePath, context->fontSprites, OriginalPaletteEntries(g_gamePaletteEntries), 1);
}

// The open windows, bottom first, closed and recorded; past the limit the
// rest stay open.
void SuspendOpenRoots() {
  int32_t recorded = 0;
  OriginalUiRoot* root = g_uiRootListHead;
  for (int32_t i = 0; i < g_uiRootListCount && root != nullptr && recorded < kOverlaySuspendedRootLimit; ++i) {
    OriginalUiRoot* next = root->next;
    if ((root->flags & kRootOpen) != 0) {
      shippingSuspendedRoots[recorded++] = root;
      CloseOriginalControlRoot(root);
    }
    root = next;
  }
  shippingSuspendedRoots[recorded] = nullptr;
}

void TakeOverView() {
  SetAsideViewState();
  FadeOutAndClear();
  PutInLogBookFonts(g_uiRenderContext);
  g_savedUpdateView = g_updateViewCallback;
  g_savedRestoreView = g_restoreViewCallback;
  g_savedPendingViewInitializer = g_pendingViewCallback;
  memcpy(g_targetPalette, g_gamePaletteEntries, kPaletteBytes);
  g_updateViewCallback = NoOpCallback;
  g_restoreViewCallback = CallSavedViewRestore;
  g_pendingViewCallback = nullptr;
  __atomic_store_n(&g_targetFrameRate, kOverlayFrameRate, __ATOMIC_RELAXED);
  SuspendOpenRoots();
}

// Mended: without the background window (the layout did not load) the log
// book would take the view over black and without a close tab, leaving the
// player stuck; the opening is refused instead and tried again next time.
bool PanelsReady() {
  if (g_overlayPanels[kOverlayPanelBackground].root != nullptr) return true;
  DestroyOriginalOverlayPanels();
  if (BuildOriginalOverlayPanels()) return true;
  DestroyOriginalOverlayPanels();
  PlayOriginalStartupRefusal();
  ReferenceLog("logbook: refusing to open; no background window in '%s'", kOverlayLayoutPath);
  return false;
}

void ShowPanel(int32_t index) {
  ActivateOriginalControlRoot(g_overlayPanels[kOverlayPanelBackground].root, kPlaceWhereItLies);
  if (index > 0 && g_overlayPanels[index].root != nullptr)
    ActivateOriginalControlRoot(g_overlayPanels[index].root, kPlaceWhereItLies);
}

}  // namespace

OriginalOverlayPanel g_overlayPanels[kOverlayPanelCount] = {
    {nullptr, "Background", HandleOverlayBackgroundEvent, 0},
    {nullptr, "Fleet", HandleFleetOverlayEvent, 0},
    {nullptr, "Crew", HandleCrewOverlayEvent, 0},
    {nullptr, "Missions", HandleMissionsOverlayEvent, 0},
    {nullptr, "Letters", HandleLettersOverlayEvent, 0},
    {nullptr, "History", nullptr, 0},
    {nullptr, "LoadAndSave", HandleLoadOverlayEvent, 0},
    {nullptr, "LoadAndSave", HandleSaveOverlayEvent, 0},
    {nullptr, "Options", HandleOptionsOverlayEvent, 0},
    {nullptr, "EndGame", HandleEndGameOverlayEvent, 0},
    {nullptr, "BuildAPirate", HandleBuildAPirateOverlayEvent, 0},
    {nullptr, "ShipInformation", HandleShipInformationOverlayEvent, 0},
    {nullptr, "CrewGraph", [](OriginalControlEvent*) {}, 0},
};
OriginalUiRoot* shippingSuspendedRoots[kOverlaySuspendedRootSlots];

int BuildOriginalOverlayPanels() {
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kOverlayLayoutPath, &size);
  if (layout == nullptr) return 0;
  for (OriginalOverlayPanel& panel : g_overlayPanels)
    panel.root = CreateOriginalControlTree(layout, panel.windowName, panel.handler, g_overlaySpriteBundle, &panel.root);
  OriginalFree(layout);
  return g_overlayPanels[kOverlayPanelBackground].root != nullptr;
}

void DestroyOriginalOverlayPanels() {
  for (OriginalOverlayPanel& panel : g_overlayPanels) {
    DestroyOriginalControlRoot(panel.root);
    panel.root = nullptr;
  }
}

void OpenOverlayPanel(int32_t index, int32_t argument) {
  if (index < 0 || index >= kOverlayPanelCount || g_uiRenderContext == nullptr) return;
  ViewTransitionBegin("Opening panel");
  EnterOriginalUiLock();
  DestroyOriginalControlRoot(g_tooltipWindowRoot);
  bool open = (Flags() & kPresentationLogBookOpen) != 0;
  if (open) {
    CloseOriginalControlRoot(g_overlayPanels[g_selectedPanel].root);
  } else if (PanelsReady()) {
    TakeOverView();
  } else {
    LeaveOriginalUiLock();
    ViewTransitionEnd();
    return;
  }
  SelectOriginalCursor(kCursorNormal);
  g_selectedPanel = index;
  g_selectedPanelArgument = argument;
  ShowPanel(index);
  if (!open) {
    SetFlags(kPresentationLogBookOpen);
    StartOriginalPaletteTransition(kOpeningFadeSteps);
  }
  LeaveOriginalUiLock();
  ViewTransitionEnd();
}
