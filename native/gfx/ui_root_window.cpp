#include "gfx/ui_root_window.h"

#include "gfx/control.h"
#include "gfx/control_event.h"
#include "gfx/control_geometry.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root.h"

namespace {

OriginalControlNode* TopPart(OriginalUiRoot* root, int32_t id) {
  return FindOriginalControl(root->firstNode, root->nodeCount, id, 0);
}

void ShowPart(OriginalControlNode* node, bool shown) {
  if (shown)
    ShowOriginalControl(node);
  else
    HideOriginalControl(node);
}

void ShowParts(OriginalUiRoot* root, const int32_t* ids, int count, bool shown) {
  for (int i = 0; i < count; ++i) ShowPart(FindOriginalRootControl(root, ids[i]), shown);
}

uint32_t TemplateFramePayload(uint32_t frame) {
  DirectDrawContext* context = g_uiRenderContext;
  OriginalSpriteEntry* entry = context != nullptr ? context->templateFrameEntry : nullptr;
  if (entry == nullptr || entry->frames == nullptr || frame >= entry->frameCount) return 0;
  return OriginalPayloadOf(static_cast<OriginalSpriteFrame*>(entry->frames) + frame);
}

void DressPart(OriginalUiRoot* root, int32_t id, uint32_t frame) {
  OriginalControlNode* node = FindOriginalRootControl(root, id);
  if (node == nullptr) return;
  ShowOriginalControl(node);
  SetControlVisualPayloadAllStates(node, TemplateFramePayload(frame));
}

void UnlinkRoot(OriginalUiRoot* root) {
  if (g_uiRootListHead == root) g_uiRootListHead = root->next != root ? root->next : nullptr;
  root->prev->next = root->next;
  root->next->prev = root->prev;
  root->next = root->prev = root;
}

void InsertRootBefore(OriginalUiRoot* root, OriginalUiRoot* anchor) {
  if (anchor == nullptr) {
    g_uiRootListHead = root;
    return;
  }
  root->prev = anchor->prev;
  root->next = anchor;
  anchor->prev->next = root;
  anchor->prev = root;
}

// One scroll axis of a thumb: its near and far edges inside a track of span.
void PlaceThumbAxis(int32_t* nearEdge, int32_t* farEdge, int32_t span, int32_t first, int32_t last, int32_t content) {
  // A root without content would divide by zero: its thumb fills the track.
  if (content == 0) {
    *nearEdge = 0;
    *farEdge = span;
    return;
  }
  uint32_t size = static_cast<uint32_t>(content);
  uint32_t track = static_cast<uint32_t>(span);
  *nearEdge = first <= 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(first) * track / size + 1);
  uint32_t shown = static_cast<uint32_t>(last) - static_cast<uint32_t>(first);
  *farEdge = int64_t{last} >= int64_t{content} - 1 ? span : WrapI32(int64_t{shown * track / size} + *nearEdge);
}

struct RootSize {
  int32_t w, h;
};

// Placement 3 measures differences, 4 to 6 inclusive sizes; the layout
// rectangle stands in when a side measures `fallback`.
RootSize SpanOf(const OriginalUiRoot* root, int32_t add, int32_t fallback) {
  RootSize size{WrapI32(int64_t{root->right} - root->left + add), WrapI32(int64_t{root->bottom} - root->top + add)};
  if (size.w == fallback || size.h == fallback) {
    size.w = WrapI32(int64_t{root->layoutRight} - root->layoutLeft + add);
    size.h = WrapI32(int64_t{root->layoutBottom} - root->layoutTop + add);
  }
  return size;
}

void SetRootRectangle(OriginalUiRoot* root, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  root->left = WrapI32(left);
  root->top = WrapI32(top);
  root->right = WrapI32(right);
  root->bottom = WrapI32(bottom);
}

void PlaceBesidePointer(OriginalUiRoot* root, uint32_t displayWidth, bool below, uint32_t displayHeight) {
  RootSize s = SpanOf(root, 1, 0);
  int64_t px = g_pointerPositionX, py = g_pointerPositionY;
  if (below) {
    int64_t left = px - (s.w >> 1);
    if (py > int64_t{displayHeight / 2})
      SetRootRectangle(root, left, py - 20 - s.h + 1, left + s.w - 1, py - 20);
    else
      SetRootRectangle(root, left, py + 30, left + s.w - 1, py + 30 + s.h - 1);
    return;
  }
  int64_t top = py - (s.h >> 1);
  if (px > int64_t{displayWidth / 2})
    SetRootRectangle(root, px - 80 - s.w + 1, top, px - 80, top + s.h - 1);
  else
    SetRootRectangle(root, px + 80, top, px + 80 + s.w - 1, top + s.h - 1);
}

void PlaceRoot(OriginalUiRoot* root, int placement) {
  DirectDrawContext* context = g_uiRenderContext;
  uint32_t displayWidth = context != nullptr ? context->width : 0;
  uint32_t displayHeight = context != nullptr ? context->height : 0;
  if (placement == kPlaceLayout) {
    SetRootRectangle(root, root->layoutLeft, root->layoutTop, root->layoutRight, root->layoutBottom);
    return;
  }
  if (placement == kPlaceOnPointer) {
    RootSize s = SpanOf(root, 0, 0);
    int64_t left = int64_t{g_pointerPositionX} - (s.w >> 1), top = int64_t{g_pointerPositionY} - (s.h >> 1);
    SetRootRectangle(root, left, top, left + s.w, top + s.h);
  } else if (placement == kPlaceCentred) {
    // Unsigned halving as the game does: a root larger than the display lands far off it.
    RootSize s = SpanOf(root, 1, 1);
    int32_t left = static_cast<int32_t>((displayWidth - static_cast<uint32_t>(s.w)) / 2);
    int32_t top = static_cast<int32_t>((displayHeight - static_cast<uint32_t>(s.h)) / 2);
    SetRootRectangle(root, left, top, int64_t{left} + s.w - 1, int64_t{top} + s.h - 1);
    return;
  } else if (placement == kPlaceBesidePointer || placement == kPlaceBelowPointer) {
    PlaceBesidePointer(root, displayWidth, placement == kPlaceBelowPointer, displayHeight);
  } else {
    return;
  }
  if ((root->flags & kRootKeepOnScreen) != 0) ClampOriginalRootToDisplay(root);
}

void ApplyRootLimits(OriginalUiRoot* root, const OriginalControlNode* client) {
  if (client != nullptr) {
    root->minWidth = root->minHeight = 20;
    root->maxWidth = WrapI32(int64_t{client->left} + root->contentWidth - client->right - 1);
    root->maxHeight = WrapI32(int64_t{client->top} + root->contentHeight - client->bottom - 1);
  }
  if (int64_t{root->left} + root->maxWidth < root->right) root->right = WrapI32(int64_t{root->left} + root->maxWidth - 1);
  if (int64_t{root->top} + root->maxHeight < root->bottom)
    root->bottom = WrapI32(int64_t{root->top} + root->maxHeight - 1);
  root->width = WrapI32(int64_t{root->right} - root->left + 1);
  root->height = WrapI32(int64_t{root->bottom} - root->top + 1);
  if (client == nullptr) return;
  root->scrollLeft = root->scrollTop = 0;
  root->scrollRight = WrapI32(int64_t{client->right} - client->left + root->width);
  root->scrollBottom = WrapI32(int64_t{client->bottom} - client->top + root->height);
}

}  // namespace

void ResetOriginalPointerBoundsToDisplay() { SetOriginalPointerBounds(nullptr); }

OriginalUiRoot* ActivateOriginalControlRoot(OriginalUiRoot* root, int placement) {
  if (root == nullptr) return nullptr;
  EnterOriginalUiLock();
  OriginalControlNode* client = FindOriginalRootClient(root);
  PlaceRoot(root, placement);
  ApplyRootLimits(root, client);
  UpdateOriginalRootScrollThumbs(root);
  RaiseOriginalControlRoot(root);
  if ((root->flags & kRootWarpPointer) != 0) {
    // The pointer state machine owns the pointer; until it offers its setter
    // the position words are moved directly.
    g_pointerPositionX = WrapI32((int64_t{root->left} + root->right) / 2);
    g_pointerPositionY = WrapI32((int64_t{root->top} + root->bottom) / 2);
  }
  root->flags |= kRootOpen;
  DispatchOriginalControlEvent(root, nullptr, kUiEventActivated, 0);
  LeaveOriginalUiLock();
  return root;
}

void CloseOriginalControlRoot(OriginalUiRoot* root) {
  if (root == nullptr || (root->flags & kRootOpen) == 0) return;
  DispatchOriginalControlEvent(root, nullptr, kUiEventClosed, 0);
  if (root == g_topmostUiRoot) {
    ResetOriginalPointerBoundsToDisplay();
    g_uiPointerState = kPointerHover;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
  }
  root->flags &= ~kRootOpen;
  LowerOriginalControlRoot(root);
}

void RaiseOriginalControlRoot(OriginalUiRoot* root) {
  if (root == nullptr || (root->flags & kRootPinnedBottom) != 0) return;
  EnterOriginalUiLock();
  if (root == g_uiRootListHead) {
    g_uiRootListHead = root->next;
  } else {
    UnlinkRoot(root);
    InsertRootBefore(root, g_uiRootListHead);
  }
  LeaveOriginalUiLock();
}

void LowerOriginalControlRoot(OriginalUiRoot* root) {
  OriginalUiRoot* head = g_uiRootListHead;
  if (root == nullptr || head == nullptr) return;
  OriginalUiRoot* anchor = (head->flags & kRootPinnedBottom) != 0 ? head->next : head;
  if (root == anchor) return;
  EnterOriginalUiLock();
  UnlinkRoot(root);
  InsertRootBefore(root, anchor);
  if (anchor == head) g_uiRootListHead = root;
  LeaveOriginalUiLock();
}

void UpdateOriginalRootScrollThumbs(OriginalUiRoot* root) {
  if (root == nullptr) return;
  RECT track{};
  OriginalControlNode* bar = (root->flags & kRootVerticalScrollbar) != 0 ? TopPart(root, -12) : nullptr;
  OriginalControlNode* thumb = bar != nullptr ? FindOriginalControl(bar->firstChild, bar->childCount, -13, 1) : nullptr;
  if (thumb != nullptr && thumb->parent != nullptr) {
    ResolveOriginalControlRectangle(static_cast<OriginalControlNode*>(thumb->parent), &track);
    PlaceThumbAxis(&thumb->top, &thumb->bottom, WrapI32(int64_t{track.bottom} - track.top), root->scrollTop,
                   root->scrollBottom,
                   root->contentHeight);
  }
  bar = (root->flags & kRootHorizontalScrollbar) != 0 ? TopPart(root, -16) : nullptr;
  thumb = bar != nullptr ? FindOriginalControl(bar->firstChild, bar->childCount, -17, 1) : nullptr;
  if (thumb != nullptr && thumb->parent != nullptr) {
    ResolveOriginalControlRectangle(static_cast<OriginalControlNode*>(thumb->parent), &track);
    PlaceThumbAxis(&thumb->left, &thumb->right, WrapI32(int64_t{track.right} - track.left), root->scrollLeft,
                   root->scrollRight,
                   root->contentWidth);
  }
}

void SnapOriginalRootSizeToLimits(OriginalUiRoot* root) {
  if (FindOriginalRootClient(root) == nullptr) return;
  uint32_t width = static_cast<uint32_t>(WrapI32(int64_t{root->right} - root->left + 1));
  uint32_t height = static_cast<uint32_t>(WrapI32(int64_t{root->bottom} - root->top + 1));
  uint32_t maxWidth = static_cast<uint32_t>(root->maxWidth);
  uint32_t maxHeight = static_cast<uint32_t>(root->maxHeight);
  if (width > maxWidth || maxWidth - width <= 20) root->right = WrapI32(int64_t{root->left} + root->maxWidth - 1);
  if (height > maxHeight || maxHeight - height <= 20) root->bottom = WrapI32(int64_t{root->top} + root->maxHeight - 1);
  root->width = WrapI32(int64_t{root->right} - root->left + 1);
  root->height = WrapI32(int64_t{root->bottom} - root->top + 1);
}

int ConfigureOriginalRootCloseControl(OriginalUiRoot* root, uint8_t disable) {
  if (root == nullptr) return 0;
  static const int32_t kEndPieces[] = {-22, -24, -25};
  bool shown = (root->flags & (kRootTitleBar | kRootVerticalScrollbar)) != 0;
  ShowParts(root, kEndPieces, 3, shown);
  if (shown) DressPart(root, -25, (root->flags & kRootVerticalScrollbar) != 0 ? 9 : 8);
  OriginalControlNode* box = FindOriginalRootControl(root, kControlIdCloseBox);
  uint32_t states = kControlHover | kControlPressed | kControlDisabled;
  if (disable) {
    if (box != nullptr) box->flags = (box->flags & ~states) | kControlDisabled;
    root->flags &= ~kRootCloseBox;
  } else {
    if (box != nullptr) box->flags &= ~states;
    root->flags |= kRootCloseBox;
  }
  return 1;
}

int SetOriginalRootTitleHidden(OriginalUiRoot* root, uint8_t hidden) {
  if (root == nullptr) return 0;
  static const int32_t kTitleParts[] = {kControlIdTitle, -30, -31};
  ShowParts(root, kTitleParts, 3, hidden == 0);
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client != nullptr) client->top = hidden ? 4 : g_defaultNodeRecords[0].top;
  if (hidden)
    root->flags &= ~kRootTitleBar;
  else
    root->flags |= kRootTitleBar;
  ConfigureOriginalRootCloseControl(root, (root->flags & kRootCloseBox) == 0);
  return hidden == 0;
}

int SetOriginalRootVerticalScrollbarHidden(OriginalUiRoot* root, uint8_t hidden) {
  if (root == nullptr) return 0;
  static const int32_t kParts[] = {-12, -32, -33};
  ShowParts(root, kParts, 3, hidden == 0);
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client != nullptr) client->right = hidden ? -5 : g_defaultNodeRecords[0].right;
  if (hidden)
    root->flags &= ~kRootVerticalScrollbar;
  else
    root->flags |= kRootVerticalScrollbar;
  ConfigureOriginalRootCloseControl(root, (root->flags & kRootCloseBox) == 0);
  UpdateOriginalRootBottomCorner(root);
  return 1;
}

int SetOriginalRootHorizontalScrollbarHidden(OriginalUiRoot* root, uint8_t hidden) {
  if (root == nullptr) return 0;
  static const int32_t kParts[] = {-16, -29, -28, -34};
  ShowParts(root, kParts, 4, hidden == 0);
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client != nullptr) client->bottom = hidden ? -5 : g_defaultNodeRecords[0].bottom;
  if (hidden)
    root->flags &= ~kRootHorizontalScrollbar;
  else
    root->flags |= kRootHorizontalScrollbar;
  UpdateOriginalRootBottomCorner(root);
  return 1;
}

int UpdateOriginalRootBottomCorner(OriginalUiRoot* root) {
  if (root == nullptr) return 0;
  bool vertical = (root->flags & kRootVerticalScrollbar) != 0;
  if ((root->flags & kRootHorizontalScrollbar) != 0 || vertical) {
    bool horizontal = (root->flags & kRootHorizontalScrollbar) != 0;
    DressPart(root, -26, horizontal && !vertical ? 10 : 11);
    DressPart(root, -27, horizontal ? 16 : 15);
    ShowOriginalControl(FindOriginalRootControl(root, -23));
  } else {
    static const int32_t kCorner[] = {-23, -26, -27};
    ShowParts(root, kCorner, 3, false);
  }
  return 1;
}

void SetOriginalRootsInputBlocked(std::initializer_list<OriginalUiRoot*> roots, bool blocked) {
  for (OriginalUiRoot* root : roots) {
    if (root == nullptr) continue;
    if (blocked)
      root->flags |= kRootInputBlocked;
    else
      root->flags &= ~kRootInputBlocked;
  }
}

void HideOriginalControl(OriginalControlNode* node) {
  if (node != nullptr) node->flags |= kControlHidden;
}

void ShowOriginalControl(OriginalControlNode* node) {
  if (node != nullptr) node->flags &= ~kControlHidden;
}

OriginalControlNode* FindOriginalRootControl(OriginalUiRoot* root, int32_t id) {
  if (root == nullptr) return nullptr;
  return FindOriginalControl(root->firstNode, root->nodeCount, id, 1);
}

OriginalUiRoot* GetOriginalControlRoot(OriginalControlNode* node) {
  while (node != nullptr && (node->flags & kControlTopLevel) == 0) node = static_cast<OriginalControlNode*>(node->parent);
  return node != nullptr ? static_cast<OriginalUiRoot*>(node->parent) : nullptr;
}

int IsOriginalClientDescendant(OriginalControlNode* node) {
  if (node == nullptr || (node->flags & kControlTopLevel) != 0) return 0;
  while ((node->flags & kControlTopLevel) == 0) {
    node = static_cast<OriginalControlNode*>(node->parent);
    if (node == nullptr) return 0;
  }
  return node->id == kControlIdClient;
}

int ResolveOriginalRootControlRectangle(OriginalUiRoot* root, int32_t id, RECT* rectangle) {
  OriginalControlNode* node = FindOriginalRootControl(root, id);
  if (node == nullptr) return 0;
  return ResolveOriginalControlRectangle(node, rectangle);
}

void ClampOriginalRootToDisplay(OriginalUiRoot* root) {
  DirectDrawContext* context = g_uiRenderContext;
  if (root == nullptr || context == nullptr) return;
  int32_t width = static_cast<int32_t>(context->width);
  int32_t height = static_cast<int32_t>(context->height);
  int64_t dx = root->left < 0 ? -int64_t{root->left} : (root->right >= width ? int64_t{width} - 1 - root->right : 0);
  int64_t dy = root->top < 0 ? -int64_t{root->top} : (root->bottom >= height ? int64_t{height} - 1 - root->bottom : 0);
  root->left = WrapI32(root->left + dx);
  root->right = WrapI32(root->right + dx);
  root->top = WrapI32(root->top + dy);
  root->bottom = WrapI32(root->bottom + dy);
}
