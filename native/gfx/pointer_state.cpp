#include "gfx/pointer_state.h"

#include "gfx/control_destroy.h"
#include "gfx/control_event.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_drag.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_lookup.h"
#include "gfx/root_move.h"
#include "gfx/text_edit.h"
#include "gfx/ui_root_window.h"
#include "platform/replay/recorded_hooks.h"

namespace {

constexpr uint32_t kPressEditCapacity = 63;

bool Held() { return (g_pointerButtons & (kPointerLeftHeld | kPointerRightHeld)) != 0; }
bool IsPopup(const OriginalUiRoot* root) { return (root->flags & kRootPopup) != 0; }

void EndTextEdit() { EndOriginalControlTextEdit(); }

void LeaveCurrentControl() {
  OriginalControlNode* node = g_uiCurrentNode;
  if (node == nullptr) return;
  node->flags &= ~kControlHover;
  DispatchOriginalControlEvent(GetOriginalControlRoot(node), node, kUiEventLeave, 0);
}

void EnterControl(OriginalUiRoot* root, OriginalControlNode* node, bool unlessDisabled) {
  if ((node->flags & kControlHoverHighlight) != 0 && (!unlessDisabled || (node->flags & kControlDisabled) == 0))
    node->flags |= kControlHover;
  DispatchOriginalControlEvent(root, node, kUiEventEnter, 0);
}

void TooltipTiming(uint32_t now) {
  OriginalUiRoot* tooltip = g_tooltipWindowRoot;
  if (g_tooltipTextBuffer[0] == 0 || tooltip == nullptr) return;
  if (g_pointerPositionX != g_previousPointerX || g_pointerPositionY != g_previousPointerY)
    g_uiTooltipOpenTick = now + kTooltipOpenDelayMs;
  if ((tooltip->flags & kRootOpen) == 0 && g_uiTooltipOpenTick < now) {
    ActivateOriginalControlRoot(tooltip, 6);
    g_uiTooltipCloseTick = now + kTooltipShownMs;
  }
}

void ActOnControl(OriginalControlNode* node, uint32_t now) {
  HandleOriginalReservedControl(g_topmostUiRoot, node);
  g_uiRepeatTick = now + kPointerRepeatMs;
}

void RightPress(OriginalUiRoot* root, OriginalControlNode* node) {
  EndTextEdit();
  if (IsPopup(root)) {
    DispatchOriginalControlEvent(root, node, kUiEventRightPressed, 0);
    CloseOriginalRootsWithFlag8000();
  } else if (!CloseOriginalRootsWithFlag8000() && g_topmostUiRoot == root && OriginalNodeInRoot(root, node)) {
    DispatchOriginalControlEvent(root, node, kUiEventRightPressed, 0);
  }
}

void LeftPress(OriginalUiRoot* root, OriginalControlNode* node, uint32_t now) {
  EndTextEdit();
  bool clickable = (node->flags & kControlClickable) != 0;
  if (IsPopup(root)) {
    if (clickable) ActOnControl(node, now);
  } else {
    if (CloseOriginalRootsWithFlag8000()) return;
    if (clickable) {
      if ((node->flags & kControlTextEdit) != 0) BeginOriginalControlTextEdit(node, kPressEditCapacity);
      ActOnControl(node, now);
    }
  }
  // A handler may have destroyed the control: look again before its flags.
  OriginalControlNode* current = g_uiCurrentNode;
  if (current != nullptr && (current->flags & kControlPressRelease) != 0) {
    g_uiPointerState = kPointerTrackingPress;
    current->flags = (current->flags | kControlPressed) & ~kControlHover;
  }
}

void PressStep(uint32_t now) {
  OriginalControlNode* node = g_uiCurrentNode;
  OriginalUiRoot* root = g_topmostUiRoot;
  if (node == nullptr || root == nullptr || !Held()) return;
  CloseOriginalTooltip();
  if (g_uiCurrentNode != node || g_topmostUiRoot != root) return;
  if ((g_pointerEdges & kPointerEdgeRightPress) != 0 && (node->flags & kControlRightClick) != 0) {
    RightPress(root, node);
  } else if ((g_pointerEdges & kPointerEdgeLeftPress) != 0) {
    LeftPress(root, node, now);
  } else if ((g_pointerButtons & kPointerLeftHeld) != 0 && (node->flags & kControlAutoRepeat) != 0 &&
             g_uiRepeatTick <= now) {
    ActOnControl(node, now);
  }
}

void HoverStep(uint32_t now) {
  OriginalUiRoot* root = FindOriginalUiRootUnderPointer();
  g_topmostUiRoot = root;
  if (root == nullptr) {
    if (g_uiCurrentNode != nullptr) {
      LeaveCurrentControl();
      g_uiCurrentNode = nullptr;
      CloseOriginalTooltip();
    }
    return;
  }
  OriginalControlNode* node = FindOriginalNodeUnderPointer(root);
  if (node != g_uiCurrentNode) {
    LeaveCurrentControl();
    CloseOriginalTooltip();
    // The leave handler may have closed or destroyed the root or the node.
    if (g_topmostUiRoot != root || !OriginalNodeInRoot(root, node)) {
      g_uiCurrentNode = nullptr;
      return;
    }
    g_uiCurrentNode = node;
    if (node == nullptr) return;
    EnterControl(root, node, false);
  }
  PressStep(now);
}

void TrackPressStep(uint32_t now) {
  OriginalControlNode* current = g_uiCurrentNode;
  // The root under the pointer is followed as while hovering, so root
  // events are sent once per change and not on every poll.
  OriginalUiRoot* root = FindOriginalUiRootUnderPointer();
  g_topmostUiRoot = root;
  OriginalControlNode* node = root != nullptr ? FindOriginalNodeUnderPointer(root) : nullptr;
  if (current == nullptr || g_uiCurrentNode != current) {
    EndOriginalPointerDrag();
    return;
  }
  if (node == current) {
    if (Held()) {
      current->flags |= kControlPressed;
      if ((current->flags & kControlAutoRepeat) != 0 && g_uiRepeatTick < now) ActOnControl(current, now);
      return;
    }
    current->flags &= ~kControlPressed;
    if ((current->flags & kControlPressRelease) != 0) ReleaseOriginalControlInteraction(g_topmostUiRoot, current);
    EndOriginalPointerDrag();
    return;
  }
  current->flags &= ~kControlPressed;
  if (Held()) return;
  LeaveCurrentControl();
  if (root == nullptr || g_topmostUiRoot != root || !OriginalNodeInRoot(root, node)) node = nullptr;
  g_uiCurrentNode = node;
  if (node != nullptr) EnterControl(root, node, true);
  EndOriginalPointerDrag();
}

void RunState(uint32_t now) {
  int32_t state = g_uiPointerState;
  OriginalUiRoot* root = g_topmostUiRoot;
  OriginalControlNode* node = g_uiCurrentNode;
  switch (state) {
    case kPointerMovingRoot: MoveRootStep(); break;
    case kPointerResizingRoot: ResizeRootStep(); break;
    case kPointerDraggingThumb: ThumbDragStep(); break;
    case kPointerTrackingPress: TrackPressStep(now); break;
    case kPointerDraggingSlider: SliderDragStep(); break;
    case kPointerWaitRelease:
      if (!Held()) EndOriginalPointerDrag();
      break;
    default: HoverStep(now); break;
  }
  // Only hovering on over the same control with no button held changes
  // nothing the searches read; drags, presses, enter and leave may.
  if (state != kPointerHover || g_uiPointerState != kPointerHover || Held() || g_topmostUiRoot != root ||
      g_uiCurrentNode != node)
    NoteOriginalUiChange();
}

// From the top down; the list is walked by position, since a handler may
// destroy roots under the walk.
void PointerPollEvents() {
  for (int32_t k = 0; k < g_uiRootListCount; ++k) {
    OriginalUiRoot* root = g_uiRootListHead != nullptr ? g_uiRootListHead->prev : nullptr;
    for (int32_t i = 0; root != nullptr && i < k; ++i) root = root->prev;
    if (root == nullptr || (root->flags & kRootOpen) == 0) return;
    if ((root->flags & kRootInputBlocked) == 0)
      DispatchOriginalControlEvent(root, g_uiCurrentNode, kUiEventPointerPoll, 0);
  }
}

}  // namespace

void CloseOriginalTooltip() {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
}

void ProcessOriginalControlPointerEvents() {
  if (g_uiRootListHead == nullptr || g_uiRootListCount == 0) return;
  uint32_t now = GetTickCount();
  TooltipTiming(now);
  RunState(now);
  PointerPollEvents();
  OriginalUiRoot* tooltip = g_tooltipWindowRoot;
  if (tooltip != nullptr && (tooltip->flags & kRootOpen) != 0 && g_uiTooltipCloseTick < now) CloseOriginalTooltip();
}
