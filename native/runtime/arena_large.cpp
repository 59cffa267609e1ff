// The free large blocks: a treap keyed by address whose nodes live in the
// blocks' own payloads, each knowing the largest capacity below it. The
// lowest-addressed block that fits is found in logarithmic time, so the
// choice stays the address-ordered first fit while the search no longer
// walks every free block.
#include "runtime/arena.h"

using namespace arena;

namespace {

// The first bytes of a free large block's payload; left unpoisoned while the
// block is in the tree.
// The first 8 bytes keep the free-list link's place; the tree follows.
struct LargeNode {
  ArenaBlockHeader* left;
  ArenaBlockHeader* right;
  uint32_t maxCapacity;  // of this block and every block below it
  uint32_t priority;
};

LargeNode* Node(ArenaBlockHeader* header) { return reinterpret_cast<LargeNode*>(reinterpret_cast<char*>(header + 1) + 8); }
uint32_t MaxOf(ArenaBlockHeader* header) { return header != nullptr ? Node(header)->maxCapacity : 0; }

// A fixed priority from the address: the tree's shape repeats run after run.
uint32_t PriorityFor(ArenaBlockHeader* header) {
  return static_cast<uint32_t>(((reinterpret_cast<uint64_t>(header) >> 4) * 0x9e3779b97f4a7c15ull) >> 32);
}
uint32_t Priority(ArenaBlockHeader* header) { return Node(header)->priority; }

void Update(ArenaBlockHeader* header) {
  LargeNode* n = Node(header);
  uint32_t best = header->capacity;
  if (MaxOf(n->left) > best) best = MaxOf(n->left);
  if (MaxOf(n->right) > best) best = MaxOf(n->right);
  n->maxCapacity = best;
}

// Blocks below key go to *low, the others to *high.
void Split(ArenaBlockHeader* tree, ArenaBlockHeader* key, ArenaBlockHeader** low, ArenaBlockHeader** high) {
  if (tree == nullptr) {
    *low = *high = nullptr;
  } else if (tree < key) {
    Split(Node(tree)->right, key, &Node(tree)->right, high);
    *low = tree;
    Update(tree);
  } else {
    Split(Node(tree)->left, key, low, &Node(tree)->left);
    *high = tree;
    Update(tree);
  }
}

// Every block of low lies below every block of high.
ArenaBlockHeader* Merge(ArenaBlockHeader* low, ArenaBlockHeader* high) {
  if (low == nullptr) return high;
  if (high == nullptr) return low;
  if (Priority(low) > Priority(high)) {
    Node(low)->right = Merge(Node(low)->right, high);
    Update(low);
    return low;
  }
  Node(high)->left = Merge(low, Node(high)->left);
  Update(high);
  return high;
}

ArenaBlockHeader* Erase(ArenaBlockHeader* tree, ArenaBlockHeader* key) {
  if (tree == nullptr) return nullptr;
  if (tree == key) return Merge(Node(tree)->left, Node(tree)->right);
  if (key < tree) Node(tree)->left = Erase(Node(tree)->left, key);
  else Node(tree)->right = Erase(Node(tree)->right, key);
  Update(tree);
  return tree;
}

// Puts by in key's place (by takes key's children and priority) and
// refreshes the capacities on the way back up.
void Refresh(ArenaBlockHeader** link, ArenaBlockHeader* key, ArenaBlockHeader* by) {
  ArenaBlockHeader* tree = *link;
  if (tree == nullptr) return;
  if (key < tree) {
    Refresh(&Node(tree)->left, key, by);
  } else if (key > tree) {
    Refresh(&Node(tree)->right, key, by);
  } else if (by != key) {
    ARENA_UNPOISON(Node(by), sizeof(LargeNode));
    *Node(by) = *Node(key);
    ARENA_POISON(Node(key), sizeof(LargeNode));
    *link = tree = by;
  }
  Update(tree);
}

ArenaBlockHeader* Lowest(ArenaBlockHeader* tree) {
  while (tree != nullptr && Node(tree)->left != nullptr) tree = Node(tree)->left;
  return tree;
}

}  // namespace

void ArenaLargeInsert(ArenaBlockHeader* header) {
  ARENA_UNPOISON(Node(header), sizeof(LargeNode));
  *Node(header) = {nullptr, nullptr, header->capacity, PriorityFor(header)};
  ArenaBlockHeader *low = nullptr, *high = nullptr;
  Split(g_largeTree, header, &low, &high);
  g_largeTree = Merge(Merge(low, header), high);
  g_large = Lowest(g_largeTree);
}

void ArenaLargeErase(ArenaBlockHeader* header) {
  g_largeTree = Erase(g_largeTree, header);
  ARENA_POISON(Node(header), sizeof(LargeNode));
  g_large = Lowest(g_largeTree);
}

void ArenaLargeResized(ArenaBlockHeader* header) { Refresh(&g_largeTree, header, header); }

void ArenaLargeReplace(ArenaBlockHeader* header, ArenaBlockHeader* by) {
  Refresh(&g_largeTree, header, by);
  g_large = Lowest(g_largeTree);
}

ArenaBlockHeader* ArenaLargeFirstFit(uint32_t capacity) {
  ArenaBlockHeader* tree = g_largeTree;
  if (MaxOf(tree) < capacity) return nullptr;
  for (;;) {
    LargeNode* n = Node(tree);
    if (MaxOf(n->left) >= capacity) tree = n->left;
    else if (tree->capacity >= capacity) return tree;
    else tree = n->right;
  }
}

void ArenaLargeNeighbours(ArenaBlockHeader* header, ArenaBlockHeader** below, ArenaBlockHeader** above) {
  *below = *above = nullptr;
  for (ArenaBlockHeader* tree = g_largeTree; tree != nullptr && tree != header;) {
    if (tree < header) {
      *below = tree;
      tree = Node(tree)->right;
    } else {
      *above = tree;
      tree = Node(tree)->left;
    }
  }
}
