// A display context with a scripted mouse, a fake clock and a root handler
// that records every event it gets, for driving the pointer state machine.
#pragma once

#include <deque>
#include <vector>

#include "gfx/control_geometry.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "gfx/pointer_worker.h"
#include "gfx/ui_root_window.h"
#include "os/clock.h"
#include "ui_fixture.h"

struct MouseSample {
  int32_t dx, dy;
  bool left, right;
  HRESULT result;
};

struct RecordedEvent {
  uint32_t code;
  int32_t id;  // 0 for no control
  bool operator==(const RecordedEvent&) const = default;
};

constexpr uint32_t kAllEvents = kUiEventClosed | kUiEventKey | kUiEventPointerPoll | kUiEventReleased |
                                kUiEventRootEntered | kUiEventRootLeft | kUiEventCloseBox | kUiEventActivated |
                                kUiEventPressed | kUiEventResizeEnded | kUiEventRightPressed | kUiEventEnter |
                                kUiEventLeave;

inline std::deque<MouseSample> g_samples;
inline MouseSample g_lastSample;
inline int g_acquires;
inline uint64_t g_fakeNs;
inline std::vector<RecordedEvent> g_events;
inline void (*g_eventHook)(OriginalControlEvent*);

inline HRESULT FakeGetDeviceState(ShimMouseDevice*, DWORD size, void* buffer) {
  MouseSample s = g_samples.empty() ? MouseSample{0, 0, g_lastSample.left, g_lastSample.right, 0} : g_samples.front();
  if (!g_samples.empty()) g_samples.pop_front();
  if (s.result < 0) return s.result;
  g_lastSample = s;
  DIMOUSESTATE state{};
  state.lX = s.dx, state.lY = s.dy;
  state.rgbButtons[0] = s.left ? 0x80 : 0;
  state.rgbButtons[1] = s.right ? 0x80 : 0;
  std::memcpy(buffer, &state, size < sizeof(state) ? size : sizeof(state));
  return 0;
}
inline HRESULT FakeAcquire(ShimMouseDevice*) {
  ++g_acquires;
  return 0;
}
inline uint64_t FakeNow() { return g_fakeNs; }

inline void RecordEvent(OriginalControlEvent* event) {
  if (event->code != kUiEventPointerPoll)
    g_events.push_back({event->code, event->control != nullptr ? event->control->id : 0});
  if (g_eventHook != nullptr) g_eventHook(event);
}

class PointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    table_ = g_deviceVtable;
    table_.GetDeviceState = FakeGetDeviceState;
    table_.Acquire = FakeAcquire;
    device_.table = &table_;
    context_.width = 800, context_.height = 600;
    context_.mouseDevice = &device_;
    g_uiRenderContext = &context_;
    g_samples.clear();
    g_lastSample = {};
    g_acquires = 0;
    g_events.clear();
    g_eventHook = nullptr;
    g_fakeNs = 1000000ull * 1000000ull;
    OsSetClockSource(FakeNow);
    g_presentationFlags = 0;
    g_pointerButtons = g_pointerEdges = 0;
    g_uiPointerState = kPointerHover;
    g_tooltipTextBuffer[0] = 0;
    g_tooltipWindowRoot = nullptr;
    SetOriginalPointerBounds(nullptr);
    SetOriginalPointerPosition(0, 0);
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    UiTest::TearDown();
  }
  // One poll with this motion and these buttons.
  static int Poll(int32_t dx = 0, int32_t dy = 0, bool left = false, bool right = false) {
    g_samples.push_back({dx, dy, left, right, 0});
    return PollOriginalPointerInput();
  }
  // Polls once with the pointer put at (x, y) first.
  static void PollAt(int32_t x, int32_t y, bool left = false, bool right = false) {
    SetOriginalPointerPosition(x, y);
    Poll(0, 0, left, right);
  }
  // Moves to the middle of r, then presses the left button there.
  static void PressAt(const RECT& r) {
    PollAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Poll(0, 0, true);
  }
  static void Advance(uint32_t ms) { g_fakeNs += uint64_t{ms} * 1000000ull; }
  // An open root at the rectangle with the recording handler.
  static OriginalUiRoot* OpenRoot(uint32_t flags, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  uint32_t mask = kAllEvents) {
    OriginalUiRoot* root = MakeRoot(flags, left, top, right, bottom);
    root->layoutLeft = left, root->layoutTop = top, root->layoutRight = right, root->layoutBottom = bottom;
    root->handler = RecordEvent;
    root->flags |= mask;
    ActivateOriginalControlRoot(root, kPlaceLayout);
    return root;
  }
  // A top-level control at the edges relative to its root.
  static OriginalControlNode* AddControl(OriginalUiRoot* root, int32_t id, uint32_t flags, int32_t left, int32_t top,
                                         int32_t right, int32_t bottom) {
    OriginalControlNode* node = AppendOriginalRootNode(root);
    node->id = id;
    node->flags |= flags;
    node->left = left, node->top = top, node->right = right, node->bottom = bottom;
    return node;
  }
  static RECT Where(OriginalUiRoot* root, int32_t id) {
    RECT r{};
    ResolveOriginalRootControlRectangle(root, id, &r);
    return r;
  }
  ShimMouseDevice device_{};
  DeviceVtable table_{};
  DirectDrawContext context_{};
};
