// The log book's load and save panels: the seven slots by name and
// description; the load panel restores a used slot, the save panel names a
// slot and saves the running game into it.
#include "frontend/log_book.h"
#include "frontend/save_description.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/win_types.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "save/image_vars.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "shell/software_cursor.h"

namespace {

constexpr int32_t kFirstName = 1, kFirstDescription = 11, kAction = 99, kCancel = 100;
constexpr int32_t kRefusal = 1000, kRefusalOk = 1001;
constexpr int32_t kSlotCount = static_cast<int32_t>(kSaveSlotRowCount);
constexpr const char kRefusalText[] = "You cannot save during this part of the game.";
constexpr const char kSaveFailedText[] =
    "The game could not be saved. Any previous save in this slot is intact. Check disk space and folder access, "
    "then try again.";

OriginalControlNode* Find(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }

bool IsSlotName(int32_t id) { return id >= kFirstName && id < kFirstName + kSlotCount; }
bool SlotUsed(int32_t slot) { return OriginalSaveSlotDescription(static_cast<uint32_t>(slot))[0] != 0; }

void SetUpButtons(OriginalUiRoot* root, const char* action) {
  SetOriginalControlTextById(root, kAction, action, 0);
  SetOriginalControlFont(Find(root, kAction), kOverlayFontNormal);
  EnableOriginalControl(Find(root, kAction), false);
  SetOriginalControlTextById(root, kCancel, "Cancel", 0);
  SetOriginalControlFont(Find(root, kCancel), kOverlayFontNormal);
}

// Names editable in the save panel; in the load panel only used slots can
// be chosen.
void ListSlots(OriginalUiRoot* root, bool saving) {
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    OriginalControlNode* name = Find(root, kFirstName + slot);
    BindOriginalControlText(name, OriginalSaveSlotName(static_cast<uint32_t>(slot)));
    SetOriginalControlFont(name, kOverlayFontNormal);
    EnableOriginalControl(name, saving || SlotUsed(slot));
    if (name != nullptr) name->flags = saving ? name->flags | kControlTextEdit : name->flags & ~kControlTextEdit;
    BindOriginalControlText(Find(root, kFirstDescription + slot),
                            OriginalSaveSlotDescription(static_cast<uint32_t>(slot)));
  }
  g_selectedSaveSlotIndex = kNoSaveSlotSelected;
}

void Select(OriginalUiRoot* root, OriginalControlNode* name) {
  PlayOriginalStartupClick();
  if (g_selectedSaveSlotIndex >= 0)
    SetOriginalControlFont(Find(root, kFirstName + g_selectedSaveSlotIndex), kOverlayFontNormal);
  g_selectedSaveSlotIndex = static_cast<int8_t>(name->id - kFirstName);
  SetOriginalControlFont(name, kOverlayFontMarked);
  EnableOriginalControl(Find(root, kAction), true);
}

void SlotPath(char* path, size_t size) {
  OriginalSnprintf(path, size, kSaveSlotPathFormat, static_cast<int32_t>(g_selectedSaveSlotIndex));
}

void Load() {
  if (g_selectedSaveSlotIndex < 0) return;
  PlayOriginalStartupClick();
  SelectOriginalCursor(kCursorBusy);
  char path[32];
  SlotPath(path, sizeof path);
  CloseOverlayPanel();
  RestoreOriginalSavedGame(path);
}

void Save() {
  if (g_selectedSaveSlotIndex < 0) return;
  PlayOriginalStartupClick();
  SelectOriginalCursor(kCursorBusy);
  char description[kSaveSlotDescriptionBytes];
  FormatOriginalSaveDescription0046c890(description);
  char path[32];
  SlotPath(path, sizeof path);
  SerializeOriginalGameToSaveFile(path, OriginalSaveSlotName(static_cast<uint32_t>(g_selectedSaveSlotIndex)),
                                  description);
  if (SaveGuardLastSaveSucceeded()) {
    CloseOverlayPanel();
    return;
  }
  SelectOriginalCursor(kCursorNormal);
  PlayOriginalStartupRefusal();
  MessageBoxA(nullptr, kSaveFailedText, "Saltmarrow", MB_ICONERROR);
}

// Only the refusal and its OK: every other control of the client is hidden.
void ShowRefusal(OriginalUiRoot* root, bool refused) {
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode* child = client != nullptr ? client->firstChild : nullptr;
  for (int32_t i = 0; child != nullptr && i < client->childCount; ++i, child = child->next) {
    bool refusalPart = child->id == kRefusal || child->id == kRefusalOk;
    if (refusalPart == refused)
      ShowOriginalControl(child);
    else
      HideOriginalControl(child);
  }
  if (!refused) return;
  BindOriginalControlText(Find(root, kRefusal), kRefusalText);
  SetOriginalControlTextById(root, kRefusalOk, "OK", 0);
}

void ActivateLoad(OriginalUiRoot* root) {
  PopulateOriginalSaveList();
  HideOriginalControl(Find(root, kRefusal));
  HideOriginalControl(Find(root, kRefusalOk));
  SetUpButtons(root, "Load");
  ListSlots(root, false);
}

void ActivateSave(OriginalUiRoot* root) {
  bool refused = (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationNoSave) != 0;
  ShowRefusal(root, refused);
  if (refused) {
    g_selectedSaveSlotIndex = kNoSaveSlotSelected;
    return;
  }
  PopulateOriginalSaveList();
  SetUpButtons(root, "Save");
  ListSlots(root, true);
}

}  // namespace

void HandleLoadOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ActivateLoad(event->root);
    return;
  }
  if (MarkOverlayButtonUnderPointer(event, kAction, kCancel) || event->code != kUiEventPressed ||
      event->control == nullptr)
    return;
  int32_t id = event->control->id;
  if (IsSlotName(id)) {
    if (SlotUsed(id - kFirstName))
      Select(event->root, event->control);
    else
      PlayOriginalStartupRefusal();
  } else if (id == kAction) {
    Load();
  } else if (id == kCancel) {
    PlayOriginalStartupClick();
    CloseOverlayPanel();
  }
}

void HandleSaveOverlayEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ActivateSave(event->root);
    return;
  }
  if (MarkOverlayButtonUnderPointer(event, kAction, kCancel) || event->code != kUiEventPressed ||
      event->control == nullptr)
    return;
  int32_t id = event->control->id;
  if (IsSlotName(id)) {
    Select(event->root, event->control);
  } else if (id == kAction) {
    Save();
  } else if (id == kCancel || id == kRefusalOk) {
    PlayOriginalStartupClick();
    CloseOverlayPanel();
  }
}
