#include "gfx/pointer_lookup.h"

#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"

namespace {

bool InNodes(const OriginalControlNode* first, int32_t count, const OriginalControlNode* wanted) {
  const OriginalControlNode* node = first;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->next) {
    if (node == wanted || InNodes(node->firstChild, node->childCount, wanted)) return true;
  }
  return false;
}

}  // namespace

int OriginalRootListed(const OriginalUiRoot* root) {
  const OriginalUiRoot* r = g_uiRootListHead;
  for (int32_t i = 0; r != nullptr && i < g_uiRootListCount; ++i, r = r->next)
    if (r == root) return 1;
  return 0;
}

int OriginalNodeInRoot(const OriginalUiRoot* root, const OriginalControlNode* node) {
  if (node == nullptr) return 1;
  if (root == nullptr || !OriginalRootListed(root)) return 0;
  return InNodes(root->firstNode, root->nodeCount, node) ? 1 : 0;
}

OriginalUiRoot* FindOriginalUiRootUnderPointer() {
  OriginalUiRoot* root = FindOriginalPointerRoot(g_pointerPositionX, g_pointerPositionY);
  return root != nullptr && OriginalRootListed(root) ? root : nullptr;
}

OriginalControlNode* FindOriginalNodeUnderPointer(OriginalUiRoot* root) {
  if (root == nullptr || root->firstNode == nullptr) return nullptr;
  RECT r{root->left, root->top, root->right, root->bottom};
  return FindOriginalPointerNode(root->firstNode->prev, root->nodeCount, &r, g_pointerPositionX, g_pointerPositionY, 0);
}
