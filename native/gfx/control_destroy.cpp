#include "gfx/control_destroy.h"

#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/ddraw_types.h"
#include "platform/smack.h"
#include "runtime/arena.h"

namespace {

void UnlinkNode(OriginalControlNode* node) {
  OriginalControlNode** first = nullptr;
  int32_t* count = nullptr;
  if ((node->flags & kControlTopLevel) != 0) {
    auto* root = static_cast<OriginalUiRoot*>(node->parent);
    if (root != nullptr) first = &root->firstNode, count = &root->nodeCount;
  } else if (node->parent != nullptr) {
    auto* parent = static_cast<OriginalControlNode*>(node->parent);
    first = &parent->firstChild, count = &parent->childCount;
  }
  bool alone = node->next == node || node->next == nullptr;
  if (!alone) {
    node->prev->next = node->next;
    node->next->prev = node->prev;
  }
  if (first == nullptr) return;
  if (*first == node) *first = alone ? nullptr : node->next;
  --*count;
}

// A text edit bound to a destroyed control would write into freed memory:
// the binding ends with the control.
void EndEditOf(OriginalControlNode* node) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->editControl != node) return;
  context->editControl = nullptr;
  context->editBuffer = nullptr;
  context->editCapacity = context->editLength = context->editCaret = 0;
}

void UnlinkRootFromList(OriginalUiRoot* root) {
  if (root->next == root || root->next == nullptr) {
    if (g_uiRootListHead == root) g_uiRootListHead = nullptr;
  } else {
    if (g_uiRootListHead == root) g_uiRootListHead = root->next;
    root->prev->next = root->next;
    root->next->prev = root->prev;
  }
  --g_uiRootListCount;
}

OriginalUiRoot* FirstOpenPopup() {
  OriginalUiRoot* root = g_uiRootListHead;
  for (int32_t i = 0; root != nullptr && i < g_uiRootListCount; ++i, root = root->next)
    if ((root->flags & (kRootOpen | kRootPopup)) == (kRootOpen | kRootPopup)) return root;
  return nullptr;
}

}  // namespace

void DestroyOriginalControlNode(OriginalControlNode* node) {
  if (node == nullptr) return;
  EnterOriginalUiLock();
  UnlinkNode(node);
  while (node->firstChild != nullptr) DestroyOriginalControlNode(node->firstChild);
  if (node == g_uiCurrentNode) {
    g_uiPointerState = kPointerHover;
    ResetOriginalPointerBoundsToDisplay();
    g_uiCurrentNode = nullptr;
  }
  EndEditOf(node);
  if (node->visualKinds[0] == kVisualMovie) ReleaseOriginalControlMovie(node);
  LeaveOriginalUiLock();
  OriginalFree(node);
}

void DestroyOriginalControlById(OriginalUiRoot* root, OriginalControlNode* parent, int32_t id) {
  if (parent != nullptr)
    DestroyOriginalControlNode(FindOriginalControl(parent->firstChild, parent->childCount, id, 0));
  else if (root != nullptr)
    DestroyOriginalControlNode(FindOriginalControl(root->firstNode, root->nodeCount, id, 0));
}

void ReleaseOriginalControlMovie(OriginalControlNode* node) {
  if (node == nullptr) return;
  if (node->visualPayloads[1] != 0) SmackClose(OriginalPayloadTarget<SmackHandle>(node->visualPayloads[1]));
  if ((node->flags & kControlWrapText) == 0 && node->visualPayloads[0] != 0) {
    auto* surface = OriginalPayloadTarget<ShimSurface>(node->visualPayloads[0]);
    surface->table->Release(surface);
  }
  node->visualPayloads[0] = node->visualPayloads[1] = 0;
}

void DestroyOriginalControlRoot(OriginalUiRoot* root) {
  if (root == nullptr) return;
  EnterOriginalUiLock();
  CloseOriginalControlRoot(root);
  while (root->firstNode != nullptr) DestroyOriginalControlNode(root->firstNode);
  UnlinkRootFromList(root);
  if (root == g_topmostUiRoot) {
    ResetOriginalPointerBoundsToDisplay();
    g_uiPointerState = kPointerHover;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
  }
  if (root->ownerSlot != nullptr) *root->ownerSlot = nullptr;
  LeaveOriginalUiLock();
  OriginalFree(root);
}

void DestroyAllOriginalControlRoots() {
  EnterOriginalUiLock();
  while (g_uiRootListHead != nullptr) DestroyOriginalControlRoot(g_uiRootListHead);
  g_uiPointerState = kPointerHover;
  LeaveOriginalUiLock();
}

int CloseOriginalRootsWithFlag8000() {
  int closed = 0;
  for (OriginalUiRoot* root = FirstOpenPopup(); root != nullptr; root = FirstOpenPopup()) {
    CloseOriginalControlRoot(root);
    closed = 1;
  }
  return closed;
}
