#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"

namespace {

using Node = OriginalEntityActionNode;

Node* NodeAt(void* link) { return static_cast<Node*>(link); }
Node* CurrentOf(Node* root) { return NodeAt(root->current); }

// Makes a node current after its action completed: the previous sibling
// with flag 0x20, else the next one (the ring wraps).
void HandOver(Node* root, Node* node) {
  root->current = (node->flags & kActionHandOverBackward) != 0 ? node->siblingPrevious : node->siblingNext;
}

Node* AddSibling(Node* root, Node* current, uint32_t flags) {
  Node* before = (flags & kAddSiblingAfter) != 0 ? NodeAt(current->siblingNext) : current;
  Node* node = CreateOriginalEntityActionNode(nullptr, before);
  if (node != nullptr && (flags & kAddKeepCurrent) == 0) root->current = node;
  return node;
}

Node* AddChild(Node* root, uint32_t depth) {
  Node* current = CurrentOf(root);
  Node* parent = root->depth >= depth ? PruneOriginalEntityActionsAtDepth(root, depth) : (current != nullptr ? current : root);
  Node* node = CreateOriginalEntityActionNode(parent, nullptr);
  if (node == nullptr) return nullptr;
  root->current = node;
  root->depth = node->depth;
  return node;
}

}  // namespace

OriginalEntityActionNode* AddOriginalEntityAction(OriginalEntityActionNode* root, uint32_t depth, uint32_t flags,
                                                  int32_t value) {
  Node* current = CurrentOf(root);
  Node* node = current != nullptr && (flags & (kAddSiblingBefore | kAddSiblingAfter)) != 0
                   ? AddSibling(root, current, flags)
                   : AddChild(root, depth);
  if (node == nullptr) return nullptr;
  node->flags = flags & kActionKeptFlags;
  node->value = static_cast<uint32_t>(value);
  return node;
}

OriginalEntityActionNode* AddOriginalEntityCallbackAction(OriginalEntity* entity, uint32_t flags, uint32_t depth,
                                                          OriginalEntityActionCallback callback, int32_t value) {
  Node* node = AddOriginalEntityAction(&entity->actionRoot, depth, flags, value);
  if (node != nullptr) node->callback = reinterpret_cast<void*>(callback);
  return node;
}

OriginalEntityActionNode* AddOriginalEntityClassAction(OriginalEntity* entity, uint32_t parameter0,
                                                       uint32_t parameter1, uint32_t flags, uint32_t depth,
                                                       int32_t value) {
  Node* node = AddOriginalEntityAction(&entity->actionRoot, depth, flags, value);
  if (node == nullptr) return nullptr;
  node->callback = g_entityClassSlots[entity->entityClass].defaultAction;
  *OriginalActionParameter(node, 0) = parameter0;
  *OriginalActionParameter(node, 1) = parameter1;
  return node;
}

OriginalEntityActionNode* PruneOriginalEntityActionsAtDepth(OriginalEntityActionNode* root, uint32_t depth) {
  Node* keep = CurrentOf(root);
  while (keep != nullptr && keep != root && keep->depth >= depth) keep = NodeAt(keep->parent);
  if (keep == nullptr) keep = root;
  while (keep->firstChild != nullptr) ReleaseOriginalEntityActionNode(NodeAt(keep->firstChild));
  if (keep == root) {
    root->current = nullptr;
    root->depth = 0;
  } else {
    root->current = keep;
    root->depth = keep->depth;
  }
  return keep;
}

int RunOriginalEntityActionSequence(OriginalEntity* entity) {
  Node* root = &entity->actionRoot;
  Node* node = CurrentOf(root);
  if (node == nullptr) {
    if (root->firstChild == nullptr) return 0;
    node = NodeAt(root->firstChild);
  }
  while (node->firstChild != nullptr) node = NodeAt(node->firstChild);
  root->current = node;
  root->depth = node->depth;
  int result = kActionComplete;
  if (node->callback != nullptr) result = reinterpret_cast<OriginalEntityActionCallback>(node->callback)(entity);
  if ((entity->flags & kEntityReleased) != 0 || result == kActionEntityGone) return 1;
  if (result != kActionComplete || root->current != node) return 0;
  if ((node->flags & kActionReleaseOnComplete) != 0)
    ReleaseOriginalEntityActionNode(node);
  else
    HandOver(root, node);
  return 0;
}

OriginalEntityActionNode* FindOriginalEntityActionByTag(OriginalEntityActionNode* root, int32_t value) {
  for (Node* node = CurrentOf(root); node != nullptr && node != root; node = NodeAt(node->parent))
    if (static_cast<int32_t>(node->value) == value) return node;
  return nullptr;
}
