#include <cstring>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "runtime/arena.h"

namespace {

using Node = OriginalEntityActionNode;

Node* NodeAt(void* link) { return static_cast<Node*>(link); }

Node* TakeNode() {
  Node* node = g_freeActionNodes;
  if (node != nullptr) {
    g_freeActionNodes = NodeAt(node->siblingNext);
    --g_freeActionCount;
  } else {
    node = static_cast<Node*>(g_entityBlockAllocator(sizeof(Node)));
    if (node == nullptr) return nullptr;
    ++g_allocatedActionCount;
  }
  std::memset(node, 0, sizeof *node);
  return node;
}

void LinkBefore(Node* node, Node* sibling) {
  Node* previous = NodeAt(sibling->siblingPrevious);
  node->siblingNext = sibling;
  node->siblingPrevious = previous;
  previous->siblingNext = node;
  sibling->siblingPrevious = node;
}

// The node's parent loses it: a sibling or the parent becomes current when
// the node was.
void UnlinkFromParent(Node* node, Node* root) {
  Node* parent = NodeAt(node->parent);
  bool wasCurrent = root != nullptr && root->current == node;
  Node* next = NodeAt(node->siblingNext);
  Node* previous = NodeAt(node->siblingPrevious);
  if (parent != nullptr) --parent->childCount;
  if (next == node) {
    if (parent != nullptr) parent->firstChild = nullptr;
    if (!wasCurrent) return;
    if (parent == root) {
      root->current = nullptr;
      root->depth = 0;
    } else {
      root->current = parent;
      --root->depth;
    }
    return;
  }
  previous->siblingNext = next;
  next->siblingPrevious = previous;
  if (parent != nullptr && parent->firstChild == node) parent->firstChild = next;
  if (wasCurrent) root->current = (node->flags & kActionHandOverBackward) != 0 ? previous : next;
}

}  // namespace

uint32_t* OriginalActionParameter(OriginalEntityActionNode* node, int index) {
  if (index == 0) return reinterpret_cast<uint32_t*>(&node->current);
  return reinterpret_cast<uint32_t*>(node->parameters) + (index - 1);
}

OriginalEntityActionNode* CreateOriginalEntityActionNode(OriginalEntityActionNode* parent,
                                                         OriginalEntityActionNode* sibling) {
  Node* node = TakeNode();
  if (node == nullptr) return nullptr;
  if (sibling != nullptr) {
    LinkBefore(node, sibling);
    node->parent = sibling->parent;
    node->depth = sibling->depth;
    if (node->parent != nullptr) ++NodeAt(node->parent)->childCount;
  } else if (parent != nullptr) {
    if (parent->firstChild != nullptr) {
      LinkBefore(node, NodeAt(parent->firstChild));
    } else {
      parent->firstChild = node;
      node->siblingNext = node->siblingPrevious = node;
    }
    node->parent = parent;
    node->depth = parent->depth + 1;
    ++parent->childCount;
  }
  return node;
}

void ReleaseOriginalEntityActionNode(OriginalEntityActionNode* node) {
  if (node == nullptr) return;
  Node* root = FindOriginalEntityActionRoot(node);
  if (root == node) root = nullptr;
  while (node->firstChild != nullptr) ReleaseOriginalEntityActionNode(NodeAt(node->firstChild));
  if (node->siblingNext != nullptr) UnlinkFromParent(node, root);
  node->siblingNext = g_freeActionNodes;
  node->siblingPrevious = node->parent = nullptr;
  g_freeActionNodes = node;
  ++g_freeActionCount;
}

OriginalEntityActionNode* FindOriginalEntityActionRoot(OriginalEntityActionNode* node) {
  while (node != nullptr && node->parent != nullptr) node = NodeAt(node->parent);
  return node;
}

void FreeOriginalEntityActionPool() {
  while (g_freeActionNodes != nullptr) {
    Node* node = g_freeActionNodes;
    g_freeActionNodes = NodeAt(node->siblingNext);
    OriginalFree(node);
    --g_allocatedActionCount;
  }
  g_freeActionCount = 0;
}
