#include "shell/shortcuts.h"

#include "audio/image_vars.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_event.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/user_types.h"
#include "platform/window_messages.h"
#include "shell/image_vars.h"

namespace {

constexpr uint32_t kKeyLowest = 0x09;   // Tab
constexpr uint32_t kKeyHighest = 0x7B;  // F12
constexpr uint32_t kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27,
                   kKeyDown = 0x28, kKeyInsert = 0x2D, kKeyA = 'A', kKeyF = 'F', kKeyP = 'P', kKeyQ = 'Q',
                   kKeyZ = 'Z', kKeyNumpadPlus = 0x6B, kKeyNumpadMinus = 0x6D, kKeyF1 = 0x70, kKeyF5 = 0x74,
                   kKeyF6 = 0x75, kKeyF7 = 0x76, kKeyF8 = 0x77, kKeyF12 = 0x7B;
constexpr int32_t kQuitControl = 3;
constexpr int32_t kVolumeStep = 500;
constexpr uint32_t kTopGameSpeed = 32;  // doubled at most once more, to 64
// Log book panels of F1 to F4: Options, Save, Load, End game.
constexpr int32_t kFunctionKeyPanels[4] = {8, 7, 6, 9};

GameShortcutServices g_shortcutServices;

// Calls the registered action when there is one.
template <typename Action, typename... Arguments>
void Run(Action* action, Arguments... arguments) {
  if (action != nullptr) action(arguments...);
}

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
void ToggleFlags(uint32_t bits) { __atomic_xor_fetch(&g_presentationFlags, bits, __ATOMIC_ACQ_REL); }
void SetFlags(uint32_t bits) { __atomic_or_fetch(&g_presentationFlags, bits, __ATOMIC_ACQ_REL); }
bool Paused() { return (Flags() & kPresentationPaused) != 0; }
bool InBattle() { return g_activeViewId == kViewBattle; }
bool Held(uint32_t bit) { return (g_heldShortcutKeys & bit) != 0; }

uint32_t HeldBit(uint32_t key) {
  switch (key) {
    case VK_TAB: return kHeldTab;
    case VK_SHIFT: return kHeldShift;
    case VK_CONTROL: return kHeldCtrl;
    case kKeyLeft: return kHeldLeft;
    case kKeyRight: return kHeldRight;
    case kKeyUp: return kHeldUp;
    case kKeyDown: return kHeldDown;
    default: return 0;
  }
}

void Escape() {
  if (Paused()) return;
  if ((Flags() & kPresentationCampaignActive) != 0) {
    Run(g_shortcutServices.openLogBookPanel, 0, 0);
    return;
  }
  if (g_activeViewId != kViewStartupMenu) return;
  if (g_mainMenuUiRoot != nullptr && g_activePanelRoot != g_mainMenuUiRoot) {
    Run(g_shortcutServices.showMainMenuPanel, g_mainMenuUiRoot);
    return;
  }
  OriginalControlNode* quit = FindOriginalRootControl(g_mainMenuUiRoot, kQuitControl);
  if (quit != nullptr) {
    DispatchOriginalControlEvent(g_mainMenuUiRoot, quit, kUiEventReleased, 0);
    return;
  }
  // Mended: a layout without the main menu or its Quit button left the
  // player no way out but killing the game; Escape quits as Quit's Yes does.
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_DESTROY, 0, 0);
}

void TogglePause() {
  if ((Flags() & kPresentationLogBookOpen) != 0) return;
  ToggleFlags(kPresentationPaused);
  if (Paused())
    ShowOriginalPausedRootAndSuspendMovieWorker();
  else
    HideOriginalPausedRootAndResumeMovieWorker();
}

void ZoomOverview(bool in) {
  EnterOriginalSurfaceLock();
  if (!Paused() && g_activeSimState == kSimBattle) {
    bool changed = false;
    if (in && g_overviewScale > 256) {
      g_overviewScale /= 2;
      changed = true;
    } else if (!in && g_overviewScale < 1024) {
      g_overviewScale *= 2;
      changed = true;
    }
    if (changed) {
      g_terrainOverviewDirty = 1;
      g_cameraOriginX -= 1;
    }
  }
  LeaveOriginalSurfaceLock();
}

// F1 to F12 with Shift: the landing group of that index, in battle.
void CycleUnits(uint32_t index) {
  if (InBattle() && HasOriginalShortcutByte(index)) Run(g_shortcutServices.cycleBattleUnits, index);
}

void FunctionKey(uint32_t key) {
  uint32_t index = key - kKeyF1;
  if (Held(kHeldShift)) {
    CycleUnits(index);
    return;
  }
  if (index < 4) {
    if (!Paused() && (Flags() & kPresentationCampaignActive) != 0)
      Run(g_shortcutServices.openLogBookPanel, kFunctionKeyPanels[index], 0);
  } else if (key == kKeyF5) {
    Held(kHeldCtrl) ? DecreaseOriginalSlotAudioLevel(kVolumeStep) : DecreaseOriginalPrimaryAudioLevel(kVolumeStep);
  } else if (key == kKeyF6) {
    Held(kHeldCtrl) ? IncreaseOriginalSlotAudioLevel(kVolumeStep) : IncreaseOriginalPrimaryAudioLevel(kVolumeStep);
  } else if (key == kKeyF7 || key == kKeyF8) {
    if (Paused() || g_activeViewId == kViewVoyage) return;
    if (key == kKeyF7 && g_gameSpeedLevel > 1) g_gameSpeedLevel /= 2;
    if (key == kKeyF8 && g_gameSpeedLevel <= kTopGameSpeed) g_gameSpeedLevel *= 2;
  } else if (key == kKeyF12) {
    if (InBattle() && g_battleHoverPopupRoot != nullptr && g_uiCurrentNode != nullptr &&
        g_uiCurrentNode->id == 100)
      ActivateOriginalControlRoot(g_battleHoverPopupRoot, kPlaceCentred);
  }
}

void PressBattleControl23() {
  OriginalControlNode* control = FindOriginalRootControl(g_currentUiRoot, 23);
  OriginalControlEvent event{};
  event.code = kUiEventPressed;
  event.root = g_currentUiRoot;
  event.control = control;
  event.pointerX = g_pointerPositionX;
  event.pointerY = g_pointerPositionY;
  Run(g_shortcutServices.battleScreenEvent, &event);
}

}  // namespace

void SetGameShortcutServices(const GameShortcutServices& services) { g_shortcutServices = services; }

int HasOriginalShortcutByte(uint32_t index) {
  for (uint8_t kind : g_landingGroupKinds)
    if (kind == index) return 1;
  return 0;
}

void ReleaseOriginalGameShortcut(uint32_t virtualKey) { g_heldShortcutKeys &= ~HeldBit(virtualKey); }

int HandleOriginalGameShortcut(uint32_t key) {
  if (key < kKeyLowest || key > kKeyHighest) return 0;
  g_heldShortcutKeys |= HeldBit(key);
  switch (key) {
    case kKeyUp:
    case kKeyDown: Run(g_shortcutServices.stepSelectedShipReputation, key == kKeyUp ? 1 : 0); break;
    case VK_ESCAPE: Escape(); break;
    case VK_RETURN:
      if (Paused()) break;
      if (InBattle()) Run(g_shortcutServices.fireBroadside);
      if (g_activeViewId == kViewSailing) Run(g_shortcutServices.openLeavingConfirmation, 4, 1, 0);
      break;
    case VK_SPACE:
      if (InBattle() && !Paused()) Run(g_shortcutServices.fireBroadside);
      break;
    case kKeyPageUp:
    case kKeyPageDown:
      if (!Paused()) Run(g_shortcutServices.stepFleetReputation, key == kKeyPageUp ? 1 : 0);
      break;
    case kKeyInsert:
      if (InBattle() && !Paused()) {
        ToggleFlags(kPresentationBattlePanelMode);
        SetFlags(kPresentationBattleRosterChanged);
      }
      break;
    case kKeyA:
    case kKeyQ:
    case kKeyZ:
      if (InBattle() && !Paused())
        Run(g_shortcutServices.fireSelectedShips, key == kKeyA ? 8u : key == kKeyQ ? 7u : 112u);
      break;
    case kKeyF:
      if (InBattle() && !Paused()) PressBattleControl23();
      break;
    case kKeyP: TogglePause(); break;
    case kKeyNumpadPlus:
    case kKeyNumpadMinus: ZoomOverview(key == kKeyNumpadPlus); break;
    default:
      if (key >= kKeyF1 && key <= kKeyF12) FunctionKey(key);
      break;
  }
  return 1;
}
