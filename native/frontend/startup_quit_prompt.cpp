// The quit prompt over the main menu: Yes posts WM_DESTROY, No closes it;
// Enter and Y answer Yes, Escape and N answer No.
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/text.h"
#include "gfx/ui_root_window.h"
#include "platform/ddraw_types.h"
#include "platform/user_types.h"
#include "platform/window_messages.h"
#include "shell/image_vars.h"

namespace {

constexpr int32_t kPictureId = 1, kMessageId = 2, kYesId = 3, kNoId = 4;
constexpr int32_t kPromptTextMargin = 42;
constexpr uint16_t kPromptPictureEntry = 9;
constexpr uint32_t kKeyY = 'Y', kKeyN = 'N';

OriginalSpriteEntry* FontEntryOf(const OriginalControlNode* control, const uint8_t** spacing) {
  const DirectDrawContext* context = g_uiRenderContext;
  *spacing = nullptr;
  if (context == nullptr || context->fontTable == nullptr) return nullptr;
  const OriginalFontStyle& style = context->fontTable->styles[(control->flags >> 24) & 0xf];
  *spacing = static_cast<const uint8_t*>(style.rowSpacing);
  return static_cast<OriginalSpriteEntry*>(style.entry);
}

uint32_t PictureFramePayload() {
  SpriteBundle* bundle = g_startupSpriteBundle;
  if (bundle == nullptr || bundle->entries == nullptr || kPromptPictureEntry >= bundle->entryCount) return 0;
  OriginalSpriteEntry* entry = bundle->entries + kPromptPictureEntry;
  if (entry->frames == nullptr || entry->frameCount == 0) return 0;
  return OriginalPayloadOf(entry->frames);
}

void ActivatePrompt(OriginalUiRoot* root) {
  SetControlVisualPayloadAllStates(FindOriginalRootControl(root, kPictureId), PictureFramePayload());
  OriginalControlNode* message = FindOriginalRootControl(root, kMessageId);
  if (message != nullptr) {
    message->value = OriginalPayloadOf(kQuitPromptMessage);
    message->flags |= kControlTextBuffer;
    PlaceOriginalPromptVertically(root, MeasureOriginalQuitPromptHeight(message, kQuitPromptMessage));
  }
  const char* answers[] = {"Yes", "No"};
  for (int32_t id = kYesId; id <= kNoId; ++id) {
    ClearOriginalControlFlag2(FindOriginalRootControl(root, id));
    SetOriginalControlTextById(root, id, answers[id - kYesId], 0);
  }
  if (g_activePanelRoot != nullptr) g_activePanelRoot->flags |= kRootInputBlocked;
  root->flags |= kUiEventKey;
}

// Enter and Y press Yes, Escape and N press No; 0 for other keys.
int32_t AnswerOfKey(uint32_t key) {
  if (key == VK_RETURN || key == kKeyY) return kYesId;
  if (key == VK_ESCAPE || key == kKeyN) return kNoId;
  return 0;
}

void CloseQuitPrompt(OriginalUiRoot* root) {
  PlayOriginalStartupClick();
  if (g_activePanelRoot != nullptr) g_activePanelRoot->flags &= ~kRootInputBlocked;
  CloseOriginalControlRoot(root);
}

void QuitGame(OriginalUiRoot* root) {
  QuitOriginalStartupMenu();
  CloseQuitPrompt(root);
}

}  // namespace

void QuitOriginalStartupMenu() {
  PlayOriginalStartupClick();
  SelectOriginalCursor(kCursorBusy);
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_DESTROY, 0, 0);
}

void PlaceOriginalPromptVertically(OriginalUiRoot* root, int32_t height) {
  if (root == nullptr) return;
  root->top = (static_cast<int32_t>(kDisplayHeight) - height - 8) / 2;
  root->bottom = root->top + height + 7;
  root->height = root->bottom - root->top + 1;
}

const char kQuitPromptMessage[] = "Are you sure you want to quit?";

int32_t MeasureOriginalQuitPromptHeight(const OriginalControlNode* message, const char* text) {
  const uint8_t* spacing = nullptr;
  OriginalSpriteEntry* entry = FontEntryOf(message, &spacing);
  RECT box{};
  if (!ResolveOriginalControlRectangle(const_cast<OriginalControlNode*>(message), &box))
    return kQuitPromptMinimumHeight;
  int32_t width = box.right - box.left + 1;
  int32_t height = MeasureOriginalWrappedTextHeight(width, entry, 0, text, 0, spacing) + kPromptTextMargin;
  return height > kQuitPromptMinimumHeight ? height : kQuitPromptMinimumHeight;
}

void HandleStartupQuitPromptEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ActivatePrompt(event->root);
    return;
  }
  if (event->code == kUiEventKey) {
    int32_t answer = AnswerOfKey(event->parameter);
    OriginalControlNode* control = answer != 0 ? FindOriginalRootControl(event->root, answer) : nullptr;
    if (control == nullptr) return;
    SetOriginalControlFlag2(control);
    event->code = kUiEventReleased;
    event->control = control;
    HandleStartupQuitPromptEvent(event);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  if (event->control->id == kYesId) QuitGame(event->root);
  if (event->control->id == kNoId) CloseQuitPrompt(event->root);
}
