#include "gfx/pointer_input.h"

#include "gfx/image_vars.h"
#include "gfx/pointer_lookup.h"
#include "gfx/pointer_state.h"
#include "gfx/pointer_worker.h"
#include "gfx/ui_root.h"
#include "platform/dinput.h"
#include "platform/view_transition.h"

namespace {

constexpr HRESULT kInputLost = static_cast<HRESULT>(0x8007001Eu);

int64_t Distance(int32_t a, int32_t b) {
  int64_t d = int64_t{a} - b;
  return d < 0 ? -d : d;
}

// One axis: the move, the clamp and the drag marks; 1 when it moved.
int MoveAxis(int32_t* position, int32_t* previous, int32_t motion, int32_t low, int32_t high, int32_t leftOrigin,
             int32_t rightOrigin, uint8_t* buttons) {
  int32_t old = *position;
  int32_t x = WrapI32(int64_t{old} + 2 * int64_t{motion});
  *previous = old;
  if (x < low) {
    x = low;
  } else if (x > high) {
    x = high;
  }
  // Stored atomically: the game thread's cursor draw reads the position
  // outside the UI lock.
  __atomic_store_n(position, x, __ATOMIC_RELAXED);
  if ((*buttons & kPointerLeftHeld) != 0 && Distance(leftOrigin, x) > kPointerDragSlack)
    *buttons |= kPointerLeftDragged;
  if ((*buttons & kPointerRightHeld) != 0 && Distance(rightOrigin, x) > kPointerDragSlack)
    *buttons |= kPointerRightDragged;
  return old != x;
}

void TrackButton(bool down, uint8_t held, uint8_t dragged, uint8_t press, uint8_t release, uint8_t dragRelease,
                 int32_t* originX, int32_t* originY, uint8_t* buttons) {
  if (down) {
    if ((*buttons & held) == 0) {
      *originX = g_pointerPositionX;
      *originY = g_pointerPositionY;
      g_pointerEdges |= press;
    }
    *buttons |= held;
    return;
  }
  if ((*buttons & dragged) != 0) {
    g_pointerEdges |= dragRelease;
  } else if ((*buttons & held) != 0) {
    g_pointerEdges |= release;
  }
  *buttons &= static_cast<uint8_t>(~(held | dragged));
}

HRESULT ReadMouse(DIMOUSESTATE* state) {
  ShimMouseDevice* device = g_uiRenderContext->mouseDevice;
  if (device == nullptr) return DIERR_NOTINITIALIZED;
  HRESULT result = device->table->GetDeviceState(device, sizeof(*state), state);
  if (result == DIERR_NOTACQUIRED || result == kInputLost) {
    device->table->Acquire(device);
    result = device->table->GetDeviceState(device, sizeof(*state), state);
  }
  return result;
}

int ApplyMouseState(const DIMOUSESTATE& state) {
  uint8_t buttons = g_pointerButtons;
  int moved = MoveAxis(&g_pointerPositionX, &g_previousPointerX, state.lX, g_pointerBounds[0], g_pointerBounds[2],
                       g_leftDragOriginX, g_rightDragOriginX, &buttons);
  moved |= MoveAxis(&g_pointerPositionY, &g_previousPointerY, state.lY, g_pointerBounds[1], g_pointerBounds[3],
                    g_leftDragOriginY, g_rightDragOriginY, &buttons);
  TrackButton(state.rgbButtons[0] != 0, kPointerLeftHeld, kPointerLeftDragged, kPointerEdgeLeftPress,
              kPointerEdgeLeftRelease, kPointerEdgeLeftDragRelease, &g_leftDragOriginX, &g_leftDragOriginY, &buttons);
  TrackButton(state.rgbButtons[1] != 0, kPointerRightHeld, kPointerRightDragged, kPointerEdgeRightPress,
              kPointerEdgeRightRelease, kPointerEdgeRightDragRelease, &g_rightDragOriginX, &g_rightDragOriginY,
              &buttons);
  g_pointerButtons = buttons;
  return moved;
}

}  // namespace

int PollOriginalPointerInput() {
  EnterOriginalUiLock();
  NoteOriginalPointerPollEntry();
  g_pointerEdges = 0;
  // Set atomically by the game thread while the pointer worker polls.
  uint32_t flags = __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE);
  if (ViewTransitionActive() || (flags & kPresentationQuitting) != 0 || g_uiRenderContext == nullptr) {
    g_pointerButtons = 0;
    LeaveOriginalUiLock();
    return 0;
  }
  DIMOUSESTATE state{};
  int moved = 0;
  if (ReadMouse(&state) >= 0) moved = ApplyMouseState(state);
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & (kPresentationPaused | kPresentationLoadingScreen)) == 0)
    ProcessOriginalControlPointerEvents();
  LeaveOriginalUiLock();
  return moved;
}

void SetOriginalPointerBounds(const RECT* bounds) {
  if (bounds != nullptr) {
    SetOriginalPointerBoundsEdges(bounds->left, bounds->top, bounds->right, bounds->bottom);
    return;
  }
  int32_t width = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->width) : 0;
  int32_t height = g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->height) : 0;
  SetOriginalPointerBoundsEdges(0, 0, WrapI32(int64_t{width} - 1), WrapI32(int64_t{height} - 1));
}

void SetOriginalPointerBoundsEdges(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (left > right) left = right = static_cast<int32_t>((int64_t{left} + right) >> 1);
  if (top > bottom) top = bottom = static_cast<int32_t>((int64_t{top} + bottom) >> 1);
  g_pointerBounds[0] = left;
  g_pointerBounds[1] = top;
  g_pointerBounds[2] = right;
  g_pointerBounds[3] = bottom;
}

void GetOriginalPointerBounds(RECT* bounds) {
  if (bounds == nullptr) return;
  bounds->left = g_pointerBounds[0];
  bounds->top = g_pointerBounds[1];
  bounds->right = g_pointerBounds[2];
  bounds->bottom = g_pointerBounds[3];
}

void SetOriginalPointerPosition(int32_t x, int32_t y) {
  g_pointerPositionX = x;
  g_pointerPositionY = y;
}

// Called by the game thread while the pointer worker may be idling over
// the loading screen, which clears them as well.
void ResetOriginalPointerButtons() {
  __atomic_store_n(&g_pointerButtons, 0, __ATOMIC_RELAXED);
  __atomic_store_n(&g_pointerEdges, 0, __ATOMIC_RELAXED);
}

void InstallPointerTransitionReset() { ViewTransitionSetButtonReset(ResetOriginalPointerButtons); }
