#include "gfx/pointer_lookup.h"

#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "platform/view_transition.h"
#include "runtime/replay/replay.h"

namespace {

// The last answer of the pointer's searches and what it was found for. The
// roots and nodes change only under the UI lock, in a handler, or by the
// state machine itself, and each of those moves the stamp; while the stamp,
// the pointer and its buttons stay, the answer stands and the poll does not
// search again.
struct PointerHit {
  uint32_t stamp;
  int32_t x, y;
  uint8_t buttons;
  uint8_t haveRoot;
  uint8_t haveNode;
  OriginalUiRoot* root;      // the topmost open root under the pointer
  OriginalUiRoot* nodeRoot;  // the root the node was searched in
  OriginalControlNode* node;
};

PointerHit g_pointerHit;
uint32_t g_uiChangeCount;
uint32_t g_pointerPollEntries;

bool InNodes(const OriginalControlNode* first, int32_t count, const OriginalControlNode* wanted) {
  const OriginalControlNode* node = first;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->next) {
    if (node == wanted || InNodes(node->firstChild, node->childCount, wanted)) return true;
  }
  return false;
}

// Lock entries other than the poll's own, and the other changes.
uint32_t Stamp() { return ViewTransitionInputLockEntries() - g_pointerPollEntries + g_uiChangeCount; }

// Under record and replay the game's frames hold no UI lock, so there the
// stamp proves nothing.
bool Unchanged(const PointerHit& hit) { return ReplayMode() == kReplayOff && hit.stamp == Stamp(); }

// Forgets the answer when anything it was found for moved.
PointerHit& CurrentHit() {
  PointerHit& hit = g_pointerHit;
  if (!Unchanged(hit) || hit.x != g_pointerPositionX || hit.y != g_pointerPositionY || hit.buttons != g_pointerButtons)
    hit =
        PointerHit{Stamp(), g_pointerPositionX, g_pointerPositionY, g_pointerButtons, 0, 0, nullptr, nullptr, nullptr};
  return hit;
}

}  // namespace

void NoteOriginalUiChange() { ++g_uiChangeCount; }

void NoteOriginalPointerPollEntry() { ++g_pointerPollEntries; }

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
  PointerHit& hit = CurrentHit();
  if (!hit.haveRoot) {
    hit.root = FindOriginalOpenRootAt(g_pointerPositionX, g_pointerPositionY);
    hit.haveRoot = 1;
  }
  OriginalUiRoot* root = EnterOriginalPointerRoot(hit.root);
  // Found in the list, and still there unless the root events ran a handler.
  if (root == nullptr || Unchanged(hit)) return root;
  return OriginalRootListed(root) ? root : nullptr;
}

OriginalControlNode* FindOriginalNodeUnderPointer(OriginalUiRoot* root) {
  if (root == nullptr || root->firstNode == nullptr) return nullptr;
  PointerHit& hit = CurrentHit();
  if (!hit.haveNode || hit.nodeRoot != root) {
    RECT r{root->left, root->top, root->right, root->bottom};
    hit.node =
        FindOriginalPointerNode(root->firstNode->prev, root->nodeCount, &r, g_pointerPositionX, g_pointerPositionY, 0);
    hit.nodeRoot = root;
    hit.haveNode = 1;
  }
  return hit.node;
}
