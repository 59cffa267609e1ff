#include "gfx/control.h"

#include <cstring>

#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"

namespace {

OriginalControlNode* FindUnlocked(OriginalControlNode* first, int32_t count, int32_t id, int recurse) {
  OriginalControlNode* node = first;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->next) {
    if (node->id == id) return node;
    if (recurse && node->firstChild != nullptr) {
      OriginalControlNode* found = FindUnlocked(node->firstChild, node->childCount, id, recurse);
      if (found != nullptr) return found;
    }
  }
  return nullptr;
}

void SetFlag(OriginalControlNode* control, uint32_t flag, bool set) {
  if (control == nullptr) return;
  if (set)
    control->flags |= flag;
  else
    control->flags &= ~flag;
}

}  // namespace

OriginalControlNode* FindOriginalControl(OriginalControlNode* first, int32_t count, int32_t id, int recurse) {
  if (first == nullptr || count <= 0) return nullptr;
  EnterOriginalUiLock();
  OriginalControlNode* found = FindUnlocked(first, count, id, recurse);
  LeaveOriginalUiLock();
  return found;
}

OriginalControlNode* FindOriginalNodeWithFlag100000(OriginalControlNode* node) {
  while (node != nullptr && (node->flags & kControlTopLevel) == 0) {
    if ((node->flags & kControlContainer) != 0) return node;
    node = static_cast<OriginalControlNode*>(node->parent);
  }
  return nullptr;
}

int32_t SetOriginalControlText(OriginalControlNode* control, const char* text, int toBuffer) {
  if (control == nullptr) return kControlTextNoControl;
  char* target = control->caption;
  size_t capacity = sizeof control->caption;
  if (toBuffer) {
    if ((control->flags & kControlTextBuffer) == 0) return kControlTextNotBuffered;
    if (control->value == 0) return kControlTextNoBuffer;
    target = OriginalPayloadTarget<char>(control->value);
    capacity = OriginalAllocationSize(target);
  }
  if (text == nullptr) {
    if (capacity > 0) target[0] = 0;
    return 0;
  }
  size_t length = strnlen(text, capacity);
  if (length >= capacity) return kControlTextTooLong;
  std::memcpy(target, text, length + 1);
  return 0;
}

int32_t SetOriginalControlTextById(OriginalUiRoot* root, int32_t id, const char* text, int toBuffer) {
  if (root == nullptr) return kControlTextNoRoot;
  return SetOriginalControlText(FindOriginalControl(root->firstNode, root->nodeCount, id, 1), text, toBuffer);
}

int SelectControlVisualState(const OriginalControlNode* control) {
  if ((control->flags & kControlHover) != 0) return 1;
  if ((control->flags & kControlPressed) != 0) return 2;
  if ((control->flags & kControlDisabled) != 0) return 3;
  return 0;
}

uint8_t SelectControlVisualKind(const OriginalControlNode* control, const uint8_t* bytes) {
  return bytes[SelectControlVisualState(control)];
}

uint32_t* SelectControlVisualPayloadSlot(OriginalControlNode* control) {
  return &control->visualPayloads[SelectControlVisualState(control)];
}

void SetControlVisualPayloadAllStates(OriginalControlNode* control, uint32_t payload) {
  if (control == nullptr) return;
  EnterOriginalUiLock();
  for (uint32_t& slot : control->visualPayloads) slot = payload;
  LeaveOriginalUiLock();
}

void SetControlVisualKindAllStates(OriginalControlNode* control, uint8_t kind) {
  if (control != nullptr) std::memset(control->visualKinds, kind, sizeof control->visualKinds);
}

void ClearOriginalControlVisualPayload(OriginalControlNode* control) { SetControlVisualPayloadAllStates(control, 0); }

void SetOriginalControlVisualPayloadById(OriginalUiRoot* root, int32_t id, uint32_t payload) {
  SetControlVisualPayloadAllStates(FindOriginalRootControl(root, id), payload);
}

void ClearOriginalControlVisualPayloadById(OriginalUiRoot* root, int32_t id) {
  ClearOriginalControlVisualPayload(FindOriginalRootControl(root, id));
}

void SetOriginalControlVisualKindById(OriginalUiRoot* root, int32_t id, uint8_t kind) {
  SetControlVisualKindAllStates(FindOriginalRootControl(root, id), kind);
}

void SetOriginalControlFlag1(OriginalControlNode* control) { SetFlag(control, kControlHover, true); }
void ClearOriginalControlFlag1(OriginalControlNode* control) { SetFlag(control, kControlHover, false); }
void SetOriginalControlFlag2(OriginalControlNode* control) { SetFlag(control, kControlPressed, true); }
void ClearOriginalControlFlag2(OriginalControlNode* control) { SetFlag(control, kControlPressed, false); }
void SetOriginalControlFlag4(OriginalControlNode* control) { SetFlag(control, kControlDisabled, true); }
void ClearOriginalControlFlag4(OriginalControlNode* control) { SetFlag(control, kControlDisabled, false); }
