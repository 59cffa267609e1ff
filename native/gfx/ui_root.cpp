#include "gfx/ui_root.h"

#include <cstring>

#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "platform/lockstep.h"
#include "platform/view_transition.h"
#include "runtime/arena.h"
#include "runtime/ring.h"

int32_t g_uiPointerState = kPointerHover;

namespace {

// The templates nest three deep; the cap only guards an altered table.
constexpr int kTemplateDepthLimit = 8;

OriginalControlNode* NewNode() {
  void* memory = OriginalAllocate(sizeof(OriginalControlNode));
  if (memory != nullptr) std::memset(memory, 0, sizeof(OriginalControlNode));
  return static_cast<OriginalControlNode*>(memory);
}

void LinkLast(OriginalControlNode** first, OriginalControlNode* node) { RingAppend(*first, node); }

void LinkRootLast(OriginalUiRoot* root) {
  RingAppend(g_uiRootListHead, root);
  ++g_uiRootListCount;
}

void CopyTemplateRecord(OriginalControlNode* node, const QxtControlRecord* record, bool literal) {
  if (literal) {
    std::memcpy(node->caption, record->caption, sizeof node->caption - 1);
    node->caption[sizeof node->caption - 1] = 0;
  } else {
    CopyOriginalCaptionText(node->caption, record->caption, sizeof record->caption);
  }
  std::memcpy(node->visualKinds, record->visualKinds, 4);
  node->left = record->left;
  node->top = record->top;
  node->right = record->right;
  node->bottom = record->bottom;
  node->flags = record->flags;
  node->id = record->id;
  for (int i = 0; i < 4; ++i) BindOriginalTemplateVisual(&node->visualPayloads[i], record->visualRefs[i], record->visualKinds[i]);
}

void BuildTemplateNodes(const QxtControlRecord* records, OriginalUiRoot* root, OriginalControlNode* parent,
                        int32_t count, int depth) {
  const QxtControlRecord* end = g_defaultNodeRecords + kDefaultNodeRecordCount;
  for (int32_t i = 0; i < count && records + i < end; ++i) {
    const QxtControlRecord* record = records + i;
    OriginalControlNode* node = root != nullptr ? AppendOriginalRootNode(root) : AppendOriginalChildNode(parent);
    if (node == nullptr) continue;
    CopyTemplateRecord(node, record, root != nullptr);
    uint64_t childEnd = static_cast<uint64_t>(record->firstChild) + record->childCount;
    if (record->childCount > 0 && depth < kTemplateDepthLimit && childEnd <= kDefaultNodeRecordCount)
      BuildTemplateNodes(g_defaultNodeRecords + record->firstChild, nullptr, node,
                         static_cast<int32_t>(record->childCount), depth + 1);
  }
}

// A frame of an entry, or null when the entry or the frame is missing.
OriginalSpriteFrame* EntryFrame(OriginalSpriteEntry* entry, uint32_t frame) {
  if (entry == nullptr || entry->frames == nullptr || frame >= entry->frameCount) return nullptr;
  return static_cast<OriginalSpriteFrame*>(entry->frames) + frame;
}

void SetRootLimits(OriginalUiRoot* root, const OriginalUiRootDescriptor* descriptor) {
  root->minWidth = root->minHeight = 20;
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client == nullptr) {
    root->maxWidth = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->width) : 0;
    root->maxHeight = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->height) : 0;
    return;
  }
  root->maxWidth = WrapI32(int64_t{client->left} + root->contentWidth - client->right - 1);
  root->maxHeight = WrapI32(int64_t{client->top} + root->contentHeight - client->bottom - 1);
  for (int32_t i = 0; descriptor->templateChildren != nullptr && i < descriptor->templateChildCount; ++i)
    CloneOriginalChildNode(client, descriptor->templateChildren + i);
}

void ApplyDescriptor(OriginalUiRoot* root, const OriginalUiRootDescriptor* descriptor, OriginalUiRoot** ownerSlot) {
  uint32_t asked = descriptor->flags;
  if ((asked & kRootTitleBar) == 0) SetOriginalRootTitleHidden(root, 1);
  if ((asked & kRootVerticalScrollbar) == 0) SetOriginalRootVerticalScrollbarHidden(root, 1);
  if ((asked & kRootHorizontalScrollbar) == 0) SetOriginalRootHorizontalScrollbarHidden(root, 1);
  if ((asked & kRootCloseBox) == 0) ConfigureOriginalRootCloseControl(root, 1);
  root->flags |= (asked & 0xdffcf900u) | 0xe40100u;
  root->contentWidth = descriptor->contentWidth;
  root->contentHeight = descriptor->contentHeight;
  root->left = root->layoutLeft = descriptor->left;
  root->top = root->layoutTop = descriptor->top;
  root->right = root->layoutRight = descriptor->right;
  root->bottom = root->layoutBottom = descriptor->bottom;
  root->width = WrapI32(int64_t{root->right} - root->left + 1);
  root->height = WrapI32(int64_t{root->bottom} - root->top + 1);
  root->handler = descriptor->handler;
  root->ownerSlot = ownerSlot;
  char title[64];
  std::memcpy(title, descriptor->title, sizeof title - 1);
  title[sizeof title - 1] = 0;
  SetOriginalControlText(FindOriginalRootControl(root, kControlIdTitle), title, 0);
}

}  // namespace

// Through the transition layer, which counts the entries for the pointer.
void EnterOriginalUiLock() { ViewTransitionLockInput(); }
void LeaveOriginalUiLock() { LeaveCriticalSection(OriginalUiCriticalSection()); }

void CopyOriginalCaptionText(char* caption, const char* source, size_t sourceMax) {
  size_t out = 0;
  for (size_t in = 0; source != nullptr && in < sourceMax && source[in] != 0 && out < 63; ++in) {
    caption[out++] = source[in];
    if (source[in] == '%' && in + 1 < sourceMax && source[in + 1] == '%') ++in;
  }
  caption[out] = 0;
}

OriginalControlNode* FindOriginalRootClient(OriginalUiRoot* root) {
  if (root == nullptr) return nullptr;
  return FindOriginalControl(root->firstNode, root->nodeCount, kControlIdClient, 0);
}

OriginalControlNode* AppendOriginalRootNode(OriginalUiRoot* root) {
  if (root == nullptr) return nullptr;
  OriginalControlNode* node = NewNode();
  if (node == nullptr) return nullptr;
  EnterOriginalUiLock();
  LinkLast(&root->firstNode, node);
  node->flags = kControlTopLevel;
  node->parent = root;
  ++root->nodeCount;
  LeaveOriginalUiLock();
  return node;
}

OriginalControlNode* AppendOriginalChildNode(OriginalControlNode* parent) {
  if (parent == nullptr) return nullptr;
  OriginalControlNode* node = NewNode();
  if (node == nullptr) return nullptr;
  EnterOriginalUiLock();
  node->id = parent->firstChild != nullptr ? WrapI32(int64_t{parent->firstChild->prev->id} + 1) : 0;
  LinkLast(&parent->firstChild, node);
  node->parent = parent;
  ++parent->childCount;
  LeaveOriginalUiLock();
  return node;
}

OriginalControlNode* AppendOriginalChildToControlId(OriginalUiRoot* root, int32_t id) {
  return AppendOriginalChildNode(FindOriginalRootControl(root, id));
}

void BuildOriginalRootTemplateNodes(const QxtControlRecord* records, OriginalUiRoot* root, int32_t count) {
  if (records != nullptr && root != nullptr) BuildTemplateNodes(records, root, nullptr, count, 0);
}

void BuildOriginalChildTemplateNodes(const QxtControlRecord* records, OriginalControlNode* parent, int32_t count) {
  if (records != nullptr && parent != nullptr) BuildTemplateNodes(records, nullptr, parent, count, 0);
}

void BindOriginalTemplateVisual(uint32_t* payload, uint32_t reference, uint8_t kind) {
  DirectDrawContext* context = g_uiRenderContext;
  if (kind != kVisualSpriteFrame || context == nullptr) return;
  uint32_t entryIndex = reference & 0xffff;
  OriginalSpriteEntry* entry = context->templateFrameEntry;
  if (entryIndex != 0) {
    SpriteBundle* bundle = context->templateSprites;
    entry = bundle != nullptr && bundle->entries != nullptr && entryIndex < bundle->entryCount
                ? bundle->entries + entryIndex
                : nullptr;
  }
  OriginalSpriteFrame* frame = EntryFrame(entry, reference >> 16);
  if (frame != nullptr) *payload = OriginalPayloadOf(frame);
}

OriginalControlNode* CloneOriginalChildNode(OriginalControlNode* parent, const OriginalControlNode* record) {
  if (record == nullptr) return nullptr;
  OriginalControlNode* node = AppendOriginalChildNode(parent);
  if (node == nullptr) return nullptr;
  CopyOriginalCaptionText(node->caption, record->caption, sizeof record->caption);
  std::memcpy(node->visualPayloads, record->visualPayloads, sizeof node->visualPayloads);
  node->left = record->left;
  node->top = record->top;
  node->right = record->right;
  node->bottom = record->bottom;
  node->flags = record->flags;
  node->id = record->id;
  node->value = record->value;
  return node;
}

OriginalUiRoot* CreateOriginalUiRoot(const OriginalUiRootDescriptor* descriptor, OriginalUiRoot** ownerSlot) {
  if (descriptor == nullptr) return nullptr;
  auto* root = static_cast<OriginalUiRoot*>(OriginalAllocate(sizeof(OriginalUiRoot)));
  if (root == nullptr) return nullptr;
  std::memset(root, 0, sizeof *root);
  EnterOriginalUiLock();
  LinkRootLast(root);
  root->flags = kRootVerticalScrollbar | kRootHorizontalScrollbar | kRootTitleBar | kRootCloseBox;
  BuildOriginalRootTemplateNodes(g_defaultNodeRecords, root, kRootTemplateNodeCount);
  ApplyDescriptor(root, descriptor, ownerSlot);
  SetRootLimits(root, descriptor);
  SnapOriginalRootSizeToLimits(root);
  UpdateOriginalRootScrollThumbs(root);
  LowerOriginalControlRoot(root);
  LeaveOriginalUiLock();
  return root;
}
