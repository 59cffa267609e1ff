// Action trees: adding by depth and as siblings, pruning, completion and
// hand-over, release of the current node, the gone answer, exhaustion.
#include <gtest/gtest.h>

#include <vector>

#include "entity/action_tree.h"
#include "entity/entity_fixture.h"

namespace {

using Node = OriginalEntityActionNode;

class ActionTree : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    entity_ = Make(5);
    root_ = &entity_->actionRoot;
    g_answer = kActionContinue;
    g_runs.clear();
  }

  Node* Add(uint32_t depth, uint32_t flags, int32_t value) {
    return AddOriginalEntityCallbackAction(entity_, flags, depth, Record, value);
  }
  Node* Current() const { return static_cast<Node*>(root_->current); }
  uint32_t Nodes() const { return g_allocatedActionCount - g_freeActionCount; }

  static int Record(OriginalEntity* entity) {
    auto* node = static_cast<Node*>(entity->actionRoot.current);
    g_runs.push_back(static_cast<int32_t>(node->value));
    return g_answer;
  }
  static int Release(OriginalEntity* entity) {
    ReleaseOriginalEntity(entity);
    return kActionContinue;
  }

  OriginalEntity* entity_ = nullptr;
  Node* root_ = nullptr;
  static inline int g_answer = kActionContinue;
  static inline std::vector<int32_t> g_runs;
};

void* FailingAllocator(uint32_t) { return nullptr; }

}  // namespace

TEST_F(ActionTree, AddingAtDepthOneOverDepthsOneToThreeLeavesOneNode) {
  Add(1, 0, 1);
  Add(2, 0, 2);
  Add(3, 0, 3);
  EXPECT_EQ(root_->depth, 3u);
  EXPECT_EQ(Nodes(), 3u);
  Node* order = Add(1, 0, 9);
  EXPECT_EQ(Nodes(), 1u);
  EXPECT_EQ(Current(), order);
  EXPECT_EQ(order->depth, 1u);
  EXPECT_EQ(root_->depth, 1u);
  EXPECT_EQ(root_->childCount, 1u);
}

TEST_F(ActionTree, DeeperRequestsAppendOneBelowTheCurrentNode) {
  Node* order = Add(1, 0, 1);
  Node* reaction = Add(3, 0, 2);
  EXPECT_EQ(reaction->depth, 2u);
  EXPECT_EQ(reaction->parent, order);
  EXPECT_EQ(root_->depth, 2u);
  Node* replaced = Add(2, 0, 3);  // prunes the depth-2 node, keeps the order
  EXPECT_EQ(replaced->parent, order);
  EXPECT_EQ(order->childCount, 1u);
  EXPECT_EQ(FindOriginalEntityActionByTag(root_, 1), order);
  EXPECT_EQ(FindOriginalEntityActionByTag(root_, 2), nullptr);
}

TEST_F(ActionTree, SiblingFlagsInsertAroundTheCurrentNode) {
  Node* a = Add(1, 0, 1);
  Node* before = Add(1, kAddSiblingBefore, 2);
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(before->siblingNext, a);
  Node* after = Add(1, kAddSiblingAfter | kAddKeepCurrent, 3);
  EXPECT_EQ(Current(), before);  // 0x2000000 keeps the current node
  EXPECT_EQ(before->siblingNext, after);
  EXPECT_EQ(after->siblingNext, a);
  EXPECT_EQ(after->flags, 0u);  // adding flags are not kept
  EXPECT_EQ(root_->childCount, 3u);
  EXPECT_EQ(root_->depth, 1u);
}

TEST_F(ActionTree, CompletionHandsOverAroundTheRing) {
  struct Case {
    const char* name;
    uint32_t flags;
    std::vector<int32_t> runs;
  } cases[] = {
      {"next sibling, wrapping", 0, {1, 2, 3, 1}},
      {"previous sibling with 0x20", kActionHandOverBackward, {1, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    PruneOriginalEntityActionsAtDepth(root_, 1);
    g_runs.clear();
    Node* first = Add(1, c.flags, 1);
    Add(1, kAddSiblingAfter | kAddKeepCurrent | c.flags, 3);
    Add(1, kAddSiblingAfter | kAddKeepCurrent | c.flags, 2);  // ring: 1, 2, 3
    EXPECT_EQ(Current(), first);
    g_answer = kActionComplete;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 0);
    EXPECT_EQ(g_runs, c.runs) << c.name;
    EXPECT_EQ(Nodes(), 3u) << c.name;
  }
}

TEST_F(ActionTree, CompletedOnlyChildWithFlag8MakesTheParentCurrent) {
  Node* order = Add(1, 0, 1);
  Add(2, kActionReleaseOnComplete, 2);
  g_answer = kActionComplete;
  EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 0);
  EXPECT_EQ(g_runs, (std::vector<int32_t>{2}));
  EXPECT_EQ(Current(), order);
  EXPECT_EQ(root_->depth, 1u);
  EXPECT_EQ(order->firstChild, nullptr);
  EXPECT_EQ(Nodes(), 1u);
}

TEST_F(ActionTree, ReleasingTheOnlyTopNodeEmptiesTheRoot) {
  Node* order = Add(1, 0, 1);
  ReleaseOriginalEntityActionNode(order);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(root_->depth, 0u);
  EXPECT_EQ(root_->firstChild, nullptr);
  EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 0);  // nothing to run
}

TEST_F(ActionTree, GoneAnswersLeaveTheTreeAndReportTheEntityGone) {
  Node* a = Add(1, kActionReleaseOnComplete, 1);
  g_answer = kActionEntityGone;
  EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 1);
  EXPECT_EQ(Current(), a);
  EXPECT_EQ(Nodes(), 1u);

  AddOriginalEntityCallbackAction(entity_, 0, 1, Release, 2);
  EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 1);  // released inside its action
  EXPECT_NE(entity_->flags & kEntityReleased, 0u);
  EXPECT_EQ(Nodes(), 0u);  // the release took the tree
}

TEST_F(ActionTree, RunDescendsToTheDeepestFirstChild) {
  Node* order = Add(1, 0, 1);
  Add(2, 0, 2);
  root_->current = order;  // as a saved tree may hold it
  EXPECT_EQ(RunOriginalEntityActionSequence(entity_), 0);
  EXPECT_EQ(g_runs, (std::vector<int32_t>{2}));
  EXPECT_EQ(root_->depth, 2u);
}

TEST_F(ActionTree, ExhaustedPoolLeavesTheTreeAsItWas) {
  Node* order = Add(1, 0, 1);
  Node* child = Add(2, 0, 2);
  g_entityBlockAllocator = FailingAllocator;
  EXPECT_EQ(Add(3, 0, 3), nullptr);
  EXPECT_EQ(Add(1, kAddSiblingAfter, 4), nullptr);
  EXPECT_EQ(Current(), child);
  EXPECT_EQ(root_->depth, 2u);
  EXPECT_EQ(order->childCount, 1u);
  EXPECT_EQ(child->firstChild, nullptr);
  g_entityBlockAllocator = OriginalMalloc;
}

TEST_F(ActionTree, ReleasedNodesServeAgainFromThePool) {
  Add(1, 0, 1);
  Add(2, 0, 2);
  uint32_t allocated = g_allocatedActionCount;
  PruneOriginalEntityActionsAtDepth(root_, 1);
  EXPECT_EQ(g_freeActionCount, 2u);
  Add(1, 0, 3);
  EXPECT_EQ(g_allocatedActionCount, allocated);
  EXPECT_EQ(g_freeActionCount, 1u);
  ReleaseAllOriginalEntities();
  EXPECT_EQ(g_freeActionNodes, nullptr);
  EXPECT_EQ(g_allocatedActionCount, 0u);
}

TEST_F(ActionTree, ClassActionsTakeTheClassCallbackAndTwoParameters) {
  auto* saved = g_entityClassSlots[5].defaultAction;
  g_entityClassSlots[5].defaultAction = reinterpret_cast<void*>(&ActionTree::Record);
  Node* node = AddOriginalEntityClassAction(entity_, 0x1234, 0x5678, 0x40, 1, 7);
  g_entityClassSlots[5].defaultAction = saved;
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(&ActionTree::Record));
  EXPECT_EQ(*OriginalActionParameter(node, 0), 0x1234u);
  EXPECT_EQ(*OriginalActionParameter(node, 1), 0x5678u);
  EXPECT_EQ(node->flags, 0x40u);
  EXPECT_EQ(node->value, 7u);
}
