#include "gfx/scroll_list.h"

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"

namespace {

constexpr uint32_t kItemContainerFlags = 0x30300000;
constexpr uint32_t kItemFlags = 0x10200000;
constexpr int kVerticalThumbRecord = 36;

OriginalControlNode* DirectChild(OriginalControlNode* node, int32_t id) {
  return FindOriginalControl(node->firstChild, node->childCount, id, 0);
}

// Takes over the client's child ring of a root built from the layout.
void AdoptClientChildren(OriginalControlNode* node, OriginalControlNode* client) {
  node->firstChild = client->firstChild;
  node->childCount = client->childCount;
  OriginalControlNode* child = client->firstChild;
  for (int32_t i = 0; i < client->childCount && child != nullptr; ++i, child = child->next) child->parent = node;
  client->firstChild = nullptr;
  client->childCount = 0;
  node->flags |= kControlContainer;
}

void ScrollBy(OriginalControlNode* container, int64_t delta) {
  OriginalControlNode* bar = container->next;
  bar->visualPayloads[0] = static_cast<uint32_t>(WrapI32(int64_t{static_cast<int32_t>(bar->visualPayloads[0])} + delta));
  bar->visualPayloads[1] = static_cast<uint32_t>(WrapI32(int64_t{static_cast<int32_t>(bar->visualPayloads[1])} + delta));
  RefreshOriginalScrollListLayout(container);
}

}  // namespace

void BuildOriginalScrollList(OriginalControlNode* list) {
  if (list == nullptr) return;
  OriginalControlNode* container = AppendOriginalChildNode(list);
  if (container != nullptr) {
    container->left = container->top = 0;
    container->right = -19;
    container->bottom = -1;
    container->id = kControlIdScrollListClient;
    container->flags |= kItemContainerFlags;
  }
  list->flags |= kControlClickable | kControlRightClick;
  OriginalControlNode* bar = AppendOriginalChildNode(list);
  if (bar != nullptr) {
    bar->left = -18;
    bar->top = 0;
    bar->right = bar->bottom = -1;
    BuildOriginalNodeScrollbar(bar, 1);
  }
  list->flags |= kControlContainer;
}

void BuildOriginalRootScrollList(OriginalUiRoot* root, int32_t id) {
  BuildOriginalScrollList(FindOriginalRootControl(root, id));
}

int BuildOriginalNodeScrollbar(OriginalControlNode* node, int vertical) {
  if (node == nullptr) return 0;
  DirectDrawContext* context = g_uiRenderContext;
  OriginalUiRoot* temporary = nullptr;
  if (context != nullptr && context->customControlsLayout != nullptr)
    temporary = CreateOriginalControlTree(context->customControlsLayout, vertical ? "VScroll" : "HScroll", nullptr,
                                          context->templateSprites, nullptr);
  OriginalControlNode* client = temporary != nullptr ? FindOriginalRootClient(temporary) : nullptr;
  if (client != nullptr) AdoptClientChildren(node, client);
  RECT r{};
  ResolveOriginalControlRectangle(node, &r);
  int32_t extent = vertical ? WrapI32(int64_t{r.bottom} - r.top + 1) : WrapI32(int64_t{r.right} - r.left + 1);
  node->visualPayloads[2] = node->visualPayloads[3] = static_cast<uint32_t>(extent);
  node->visualPayloads[0] = 0;
  node->visualPayloads[1] = static_cast<uint32_t>(extent - 1);
  OriginalControlNode* track = client != nullptr ? FindOriginalControl(node->firstChild, node->childCount,
                                                                       vertical ? 1 : -17, 1)
                                                 : nullptr;
  if (track != nullptr) {
    if (vertical) track->id = -12;
    const QxtControlRecord* thumb = &g_defaultNodeRecords[vertical ? kVerticalThumbRecord : kVerticalThumbRecord + 3];
    BuildOriginalChildTemplateNodes(thumb, track, 1);
  }
  if (temporary != nullptr) DestroyOriginalControlRoot(temporary);
  return 1;
}

OriginalControlNode* AppendOriginalScrollListItem(OriginalControlNode* list, OriginalControlNode* parentItem,
                                                  uint32_t height, int32_t left) {
  if (list == nullptr) return nullptr;
  OriginalControlNode* container = DirectChild(list, kControlIdScrollListClient);
  if (container == nullptr) return nullptr;
  OriginalControlNode* owner = parentItem != nullptr ? parentItem : container;
  OriginalControlNode* item = AppendOriginalChildNode(owner);
  if (item == nullptr) return nullptr;
  item->left = left;
  item->right = -1;
  item->value = height;
  item->id = item == owner->firstChild ? 0 : WrapI32(int64_t{item->prev->id} + 1);
  item->flags |= kItemFlags;
  RefreshOriginalScrollListLayout(container);
  return item;
}

OriginalControlNode* AppendOriginalRootScrollListItem(OriginalUiRoot* root, int32_t id,
                                                      OriginalControlNode* parentItem, uint32_t height, int32_t left) {
  return AppendOriginalScrollListItem(FindOriginalRootControl(root, id), parentItem, height, left);
}

int32_t LayoutOriginalScrollListItems(OriginalControlNode* node) {
  int32_t y = static_cast<int32_t>(node->value);
  OriginalControlNode* child = node->firstChild;
  for (int32_t i = 0; i < node->childCount && child != nullptr; ++i, child = child->next) {
    if ((child->flags & kControlListItem) == 0) continue;
    child->top = y;
    y = WrapI32(int64_t{y} + LayoutOriginalScrollListItems(child));
    child->bottom = y;
  }
  return (node->flags & kControlExpanded) != 0 ? y : static_cast<int32_t>(node->value);
}

void RefreshOriginalScrollListLayout(OriginalControlNode* container) {
  if (container == nullptr) return;
  int32_t total = LayoutOriginalScrollListItems(container);
  if (container->next == nullptr || container->next == container) return;
  container->next->visualPayloads[3] = static_cast<uint32_t>(total);
  // The scrollbar's thumb and the keeping of payloads 0 and 1 inside the
  // total belong to the scrolling module (UpdateOriginalNodeScrollThumb).
}

OriginalControlNode* FindOriginalScrollListClient(OriginalControlNode* node) {
  while (node != nullptr) {
    if (node->id == kControlIdScrollListClient) return node;
    if (node->id == kControlIdClient || (node->flags & kControlTopLevel) != 0) return nullptr;
    node = static_cast<OriginalControlNode*>(node->parent);
  }
  return nullptr;
}

void RevealOriginalScrollListItem(OriginalControlNode* item) {
  OriginalControlNode* container = FindOriginalScrollListClient(item);
  if (container == nullptr || item == container || container->next == container) return;
  RECT k{}, i{};
  ResolveOriginalControlRectangle(container, &k);
  ResolveOriginalControlRectangle(item, &i);
  int64_t s = static_cast<int32_t>(container->next->visualPayloads[0]);
  int64_t top = i.top - s, bottom = i.bottom - s;
  if (top < k.top) {
    ScrollBy(container, top - k.top);
  } else if (bottom > k.bottom) {
    ScrollBy(container, top - (bottom - k.bottom) < k.top ? top - k.top : bottom - k.bottom);
  }
}
