#include <cstring>

#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/template.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "save/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/panel_controls.h"
#include "shell/software_cursor.h"

namespace {

constexpr int32_t kTitle = 1, kFrame = 2, kFirstSlotName = 5, kLoad = 99, kMainMenu = 100;
constexpr uint32_t kSlotFont = 4, kSelectedSlotFont = 3;

int32_t SlotNameId(int32_t slot) { return kFirstSlotName + 2 * slot; }

void Activate(OriginalUiRoot* root) {
  PopulateOriginalSaveList();
  SetOriginalControlTextById(root, kTitle, "Load Game", 0);
  if (OriginalControlNode* frame = FindOriginalRootControl(root, kFrame))
    ApplyOriginalNamedControlTemplate(frame, "WindowBorder");
  for (int32_t slot = 0; slot < static_cast<int32_t>(kSaveSlotRowCount); ++slot) {
    const char* description = OriginalSaveSlotDescription(static_cast<uint32_t>(slot));
    OriginalControlNode* name = FindOriginalRootControl(root, SlotNameId(slot));
    BindOriginalControlText(name, OriginalSaveSlotName(static_cast<uint32_t>(slot)));
    SetOriginalControlFont(name, kSlotFont);
    EnableOriginalControl(name, description[0] != 0);
    BindOriginalControlText(FindOriginalRootControl(root, SlotNameId(slot) + 1), description);
  }
  g_selectedSaveSlotIndex = kNoSaveSlotSelected;
  SetOriginalControlTextById(root, kLoad, "Load", 0);
  EnableOriginalControl(FindOriginalRootControl(root, kLoad), false);
  SetOriginalControlTextById(root, kMainMenu, "Main Menu", 0);
}

void Select(OriginalUiRoot* root, OriginalControlNode* pressed) {
  PlayOriginalStartupClick();
  if (g_selectedSaveSlotIndex >= 0)
    SetOriginalControlFont(FindOriginalRootControl(root, SlotNameId(g_selectedSaveSlotIndex)), kSlotFont);
  g_selectedSaveSlotIndex = static_cast<int8_t>((pressed->id - kFirstSlotName) / 2);
  SetOriginalControlFont(pressed, kSelectedSlotFont);
  EnableOriginalControl(FindOriginalRootControl(root, kLoad), true);
}

// Mended: a refused load would leave the menu black under the busy pointer;
// the panel comes back under the game palette with the normal pointer.
void ShowPanelAgain() {
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationFadedOut, __ATOMIC_ACQ_REL);
  memcpy(g_targetPalette, g_gamePaletteEntries, kPaletteBytes);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  SelectOriginalCursor(kCursorNormal);
}

void Load() {
  if (g_selectedSaveSlotIndex < 0) return;
  PlayOriginalStartupClick();
  SelectOriginalCursor(kCursorBusy);
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  WaitForOriginalPaletteTransition();
  char path[32];
  OriginalSnprintf(path, sizeof path, kSaveSlotPathFormat, static_cast<int32_t>(g_selectedSaveSlotIndex));
  if (!RestoreOriginalSavedGame(path)) ShowPanelAgain();
}

bool IsSlotName(int32_t id) {
  return id >= kFirstSlotName && id < SlotNameId(kSaveSlotRowCount) && (id - kFirstSlotName) % 2 == 0;
}

}  // namespace

void HandleStartupLoadGameEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    Activate(event->root);
    return;
  }
  OriginalControlNode* control = event->control;
  if (control == nullptr) return;
  if (event->code == kUiEventPressed && IsSlotName(control->id)) {
    Select(event->root, control);
  } else if (event->code == kUiEventReleased && control->id == kLoad) {
    Load();
  } else if (event->code == kUiEventReleased && control->id == kMainMenu) {
    PlayOriginalStartupClick();
    SwitchOriginalStartupPanel(g_mainMenuUiRoot);
  }
}
