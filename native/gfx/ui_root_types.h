// The control toolkit's records: roots (windows), control nodes, the event a
// handler receives and the creation record of a root, with their flag bits,
// event codes, visual kinds and reserved ids. Memory only; nothing is saved.
#pragma once

#include <cstdint>

struct OriginalUiRoot;
struct OriginalControlNode;

struct OriginalControlEvent {
  uint32_t code;
  OriginalUiRoot* root;
  OriginalControlNode* control;  // null for root and key events
  int32_t pointerX;
  int32_t pointerY;
  uint32_t parameter;  // the virtual key of a key event, else 0
  uint8_t edges;
  uint8_t buttons;
};

using OriginalControlHandler = void (*)(OriginalControlEvent* event);

struct OriginalUiRoot {
  OriginalUiRoot* next;
  OriginalUiRoot* prev;
  OriginalControlNode* firstNode;
  int32_t nodeCount;
  uint32_t flags;  // root flags; the same word is the event mask
  int32_t left, top, right, bottom;  // inclusive
  int32_t layoutLeft, layoutTop, layoutRight, layoutBottom;
  int32_t contentWidth, contentHeight;
  int32_t width, height;
  int32_t minWidth, minHeight;
  int32_t maxWidth, maxHeight;
  int32_t scrollLeft, scrollTop, scrollRight, scrollBottom;
  OriginalControlHandler handler;
  char name[64];
  OriginalUiRoot** ownerSlot;
};

struct OriginalControlNode {
  OriginalControlNode* next;
  OriginalControlNode* prev;
  OriginalControlNode* firstChild;
  int32_t childCount;
  char caption[64];
  uint8_t visualKinds[4];  // normal, hover, pressed, disabled
  uint32_t visualPayloads[4];  // 32-bit addresses: game heap, image and code lie below 4 GB
  int32_t left, top, right, bottom;  // relative to the parent by the edge rule
  uint32_t flags;
  int32_t id;
  uint32_t value;
  void* parent;  // the parent node, or the OriginalUiRoot of a top-level node
};

struct OriginalUiRootDescriptor {
  int32_t contentWidth, contentHeight;
  int32_t left, top, right, bottom;
  uint32_t flags;
  int32_t templateChildCount;
  OriginalControlHandler handler;
  const OriginalControlNode* templateChildren;
  char title[64];
};

// Root flags.
constexpr uint32_t kRootOpen = 0x1;
constexpr uint32_t kRootVerticalScrollbar = 0x2;
constexpr uint32_t kRootHorizontalScrollbar = 0x4;
constexpr uint32_t kRootInputBlocked = 0x8;
constexpr uint32_t kRootTitleBar = 0x10;
constexpr uint32_t kRootCloseBox = 0x20;
constexpr uint32_t kRootPinnedBottom = 0x400;
constexpr uint32_t kRootMovable = 0x800;
constexpr uint32_t kRootResizableX = 0x1000;
constexpr uint32_t kRootResizableY = 0x2000;
constexpr uint32_t kRootKeepOnScreen = 0x4000;
constexpr uint32_t kRootPopup = 0x8000;
constexpr uint32_t kRootClientOnly = 0x40000000;
constexpr uint32_t kRootWarpPointer = 0x80000000;

// Event codes, each also a bit of the event mask.
constexpr uint32_t kUiEventClosed = 0x100;
constexpr uint32_t kUiEventKey = 0x10000;
constexpr uint32_t kUiEventPointerPoll = 0x20000;
constexpr uint32_t kUiEventReleased = 0x40000;
constexpr uint32_t kUiEventRootEntered = 0x80000;
constexpr uint32_t kUiEventRootLeft = 0x100000;
constexpr uint32_t kUiEventCloseBox = 0x200000;
constexpr uint32_t kUiEventActivated = 0x400000;
constexpr uint32_t kUiEventPressed = 0x800000;
constexpr uint32_t kUiEventResizeEnded = 0x2000000;
constexpr uint32_t kUiEventRightPressed = 0x4000000;
constexpr uint32_t kUiEventEnter = 0x8000000;
constexpr uint32_t kUiEventLeave = 0x10000000;

// Control flags; bits 24 to 27 hold the font style index.
constexpr uint32_t kControlHover = 0x1;
constexpr uint32_t kControlPressed = 0x2;
constexpr uint32_t kControlDisabled = 0x4;
constexpr uint32_t kControlHidden = 0x8;
constexpr uint32_t kControlTiled = 0x10;
constexpr uint32_t kControlCentreX = 0x20;
constexpr uint32_t kControlAlignRight = 0x40;
constexpr uint32_t kControlCentreY = 0x80;
constexpr uint32_t kControlAlignBottom = 0x100;
constexpr uint32_t kControlTranslucent = 0x1000;
constexpr uint32_t kControlClickable = 0x2000;
constexpr uint32_t kControlHoverHighlight = 0x4000;
constexpr uint32_t kControlRightClick = 0x8000;
constexpr uint32_t kControlAutoRepeat = 0x10000;
constexpr uint32_t kControlPressRelease = 0x20000;
constexpr uint32_t kControlTextEdit = 0x40000;
constexpr uint32_t kControlPixelHitTest = 0x80000;
constexpr uint32_t kControlContainer = 0x100000;
constexpr uint32_t kControlListItem = 0x200000;
constexpr uint32_t kControlTextBuffer = 0x800000;
constexpr uint32_t kControlPassToParent = 0x10000000;
constexpr uint32_t kControlExpanded = 0x20000000;
constexpr uint32_t kControlWrapText = 0x40000000;
constexpr uint32_t kControlTopLevel = 0x80000000;

// Visual kinds.
constexpr uint8_t kVisualNone = 0;
constexpr uint8_t kVisualSpriteFrame = 1;
constexpr uint8_t kVisualSpriteEntry = 2;
constexpr uint8_t kVisualSilhouette = 3;
constexpr uint8_t kVisualAnimation = 4;
constexpr uint8_t kVisualColour = 5;
constexpr uint8_t kVisualCustomDraw = 6;
constexpr uint8_t kVisualColourByte = 7;
constexpr uint8_t kVisualMovie = 8;

// Reserved control ids.
constexpr int32_t kControlIdCloseBox = -9;
constexpr int32_t kControlIdClient = -19;
constexpr int32_t kControlIdTitle = -20;
constexpr int32_t kControlIdScrollListClient = -39;

// States of the pointer state machine the toolkit resets.
constexpr int32_t kPointerHover = 1;

// Edge and size sums wrap at 32 bits as the game's arithmetic does; values
// from a layout file must not make them undefined.
inline int32_t WrapI32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// A 32-bit payload from an address below 4 GB, and back.
inline uint32_t OriginalPayloadOf(const void* address) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
}
template <typename T>
inline T* OriginalPayloadTarget(uint32_t payload) {
  return reinterpret_cast<T*>(static_cast<uintptr_t>(payload));
}
