#include "gfx/text_edit.h"

#include <cstring>

#include "gfx/control_event.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "platform/key_map.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/arena.h"
#include "runtime/log.h"

namespace {

OriginalGameShortcutHandler g_gameShortcutHandler;

constexpr uint32_t kKeyBackspace = 0x08;
constexpr uint32_t kKeyTab = 0x09;
constexpr uint32_t kKeyEnter = 0x0d;
constexpr uint32_t kKeyShift = 0x10;
constexpr uint32_t kKeyEscape = 0x1b;
constexpr uint32_t kKeyEnd = 0x23;
constexpr uint32_t kKeyHome = 0x24;
constexpr uint32_t kKeyLeft = 0x25;
constexpr uint32_t kKeyRight = 0x27;
constexpr uint32_t kKeyDelete = 0x2e;

bool ShiftHeld() { return (GetAsyncKeyState(kKeyShift) & 0x8000) != 0; }

// Moves the text from the caret to its terminator by delta places.
void MoveTail(DirectDrawContext* c, uint32_t from, uint32_t to) {
  memmove(c->editBuffer + to, c->editBuffer + from, c->editLength - from);
}

void Backspace(DirectDrawContext* c) {
  if (c->editCaret == 0) return;
  if (ShiftHeld()) {
    MoveTail(c, c->editCaret, 0);
    c->editLength -= c->editCaret;
    c->editCaret = 0;
    return;
  }
  MoveTail(c, c->editCaret, c->editCaret - 1);
  --c->editLength;
  --c->editCaret;
}

void Delete(DirectDrawContext* c) {
  if (c->editCaret + 1 >= c->editLength) return;
  if (ShiftHeld()) {
    c->editBuffer[c->editCaret] = '\0';
    c->editLength = c->editCaret + 1;
    return;
  }
  MoveTail(c, c->editCaret + 1, c->editCaret);
  --c->editLength;
}

void Insert(DirectDrawContext* c, uint32_t virtualKey, uint32_t keyData) {
  // A capacity below 2 would wrap the test below and let typing write
  // without limit: such a text is read-only.
  if (c->editCapacity < 2 || c->editLength >= c->editCapacity - 1) return;
  uint8_t state[256] = {};
  GetKeyboardState(state);
  uint16_t out[2] = {};
  if (ToAscii(virtualKey, keyData, state, out, 0) != 1) return;
  MoveTail(c, c->editCaret, c->editCaret + 1);
  c->editBuffer[c->editCaret] = static_cast<char>(out[0]);
  ++c->editLength;
  ++c->editCaret;
}

void FinishEdit(DirectDrawContext* c) {
  OriginalControlNode* control = c->editControl;
  EndOriginalControlTextEdit();
  DispatchOriginalControlEvent(GetOriginalControlRoot(control), control, kUiEventReleased, 0);
}

void EditKey(DirectDrawContext* c, uint32_t virtualKey, uint32_t keyData) {
  switch (virtualKey) {
    case kKeyBackspace: Backspace(c); break;
    case kKeyTab:
    case kKeyEnter:
    case kKeyEscape: FinishEdit(c); break;
    case kKeyEnd: c->editCaret = c->editLength - 1; break;
    case kKeyHome: c->editCaret = 0; break;
    case kKeyLeft:
      if (c->editCaret != 0) --c->editCaret;
      break;
    case kKeyRight:
      if (c->editCaret + 1 < c->editLength) ++c->editCaret;
      break;
    case kKeyDelete: Delete(c); break;
    default: Insert(c, virtualKey, keyData); break;
  }
}

void OfferKeyToRoots(uint32_t virtualKey) {
  OriginalUiRoot* head = g_uiRootListHead;
  if (head != nullptr) {
    OriginalUiRoot* root = head->prev;
    for (int32_t n = 0; n < g_uiRootListCount && (root->flags & kRootOpen) != 0; ++n, root = root->prev) {
      if (DispatchOriginalControlEvent(root, nullptr, kUiEventKey, virtualKey)) return;
      if (root == head) break;
    }
  }
  if (g_gameShortcutHandler != nullptr) g_gameShortcutHandler(virtualKey);
}

}  // namespace

void SetOriginalGameShortcutHandler(OriginalGameShortcutHandler handler) { g_gameShortcutHandler = handler; }

void BeginOriginalControlTextEdit(OriginalControlNode* control, uint32_t capacity) {
  DirectDrawContext* c = g_uiRenderContext;
  if (control == nullptr || c == nullptr) return;
  char* text = control->caption;
  if ((control->flags & kControlTextBuffer) != 0 && control->value != 0) {
    text = OriginalPayloadTarget<char>(control->value);
    capacity = OriginalAllocationSize(text);
  }
  static bool s_readOnlyLogged = false;
  if (capacity < 2 && !s_readOnlyLogged) {
    s_readOnlyLogged = true;
    ReferenceLog("text edit: capacity %lu leaves the text read-only", capacity);
  }
  uint32_t length = static_cast<uint32_t>(strlen(text));
  c->editBuffer = text;
  c->editLength = length + 1;
  c->editCaret = length;
  c->editControl = control;
  c->editCapacity = capacity;
}

void EndOriginalControlTextEdit() {
  DirectDrawContext* c = g_uiRenderContext;
  if (c == nullptr) return;
  c->editBuffer = nullptr;
  c->editControl = nullptr;
  c->editCapacity = c->editLength = c->editCaret = 0;
}

void HandleOriginalControlKey(uint32_t virtualKey, uint32_t keyData) {
  DirectDrawContext* c = g_uiRenderContext;
  if (c != nullptr && c->editBuffer != nullptr)
    EditKey(c, virtualKey, keyData);
  else
    OfferKeyToRoots(virtualKey);
}
