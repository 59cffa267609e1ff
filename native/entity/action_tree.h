// Action trees: every entity embeds the root of a tree of actions, each node
// naming a callback run once a step while it is current. Adding an action
// at a depth cuts away that depth and below, so a depth works as a priority.
// Nodes come from one pool shared by every entity.
#pragma once

#include <cstdint>

#include "runtime/records.h"

using OriginalEntityActionCallback = int (*)(OriginalEntity* entity);

// What an action callback answers.
constexpr int kActionComplete = -1;
constexpr int kActionContinue = 0;
constexpr int kActionEntityGone = -2;

// Node flags (24 bits are kept in a node).
constexpr uint32_t kActionReleaseOnComplete = 0x8;
constexpr uint32_t kActionHandOverBackward = 0x20;
constexpr uint32_t kActionTargetEntityLink = 0x40;
// Adding flags: a sibling before the current node, one just after it, and
// one that does not become current.
constexpr uint32_t kAddSiblingBefore = 0x1000000;
constexpr uint32_t kAddSiblingAfter = 0x4000000;
constexpr uint32_t kAddKeepCurrent = 0x2000000;
constexpr uint32_t kActionKeptFlags = 0xffffff;

// Parameter i of a node (0 to 3) as a 32-bit word; in a root the first two
// hold the current node.
uint32_t* OriginalActionParameter(OriginalEntityActionNode* node, int index);

OriginalEntityActionNode* CreateOriginalEntityActionNode(OriginalEntityActionNode* parent,
                                                         OriginalEntityActionNode* sibling);
void ReleaseOriginalEntityActionNode(OriginalEntityActionNode* node);
OriginalEntityActionNode* FindOriginalEntityActionRoot(OriginalEntityActionNode* node);
OriginalEntityActionNode* AddOriginalEntityAction(OriginalEntityActionNode* root, uint32_t depth, uint32_t flags,
                                                  int32_t value);
OriginalEntityActionNode* AddOriginalEntityCallbackAction(OriginalEntity* entity, uint32_t flags, uint32_t depth,
                                                          OriginalEntityActionCallback callback, int32_t value);
OriginalEntityActionNode* AddOriginalEntityClassAction(OriginalEntity* entity, uint32_t parameter0,
                                                       uint32_t parameter1, uint32_t flags, uint32_t depth,
                                                       int32_t value);
OriginalEntityActionNode* PruneOriginalEntityActionsAtDepth(OriginalEntityActionNode* root, uint32_t depth);
// True when the entity is gone (released, or its action said so).
int RunOriginalEntityActionSequence(OriginalEntity* entity);
OriginalEntityActionNode* FindOriginalEntityActionByTag(OriginalEntityActionNode* root, int32_t value);
void FreeOriginalEntityActionPool();
