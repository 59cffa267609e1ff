#include "platform/sdl_pump.h"

#include <cstring>

#include "os/quit_signals.h"
#include "platform/frame_upload.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/platform_core.h"
#include "platform/window_state.h"

namespace {

constexpr int kPumpQueueLimit = 504;
constexpr uint32_t kPumpSampleLimit = 254;
constexpr uint64_t kSlowGapMs = 31;
constexpr uint32_t kSlowGapLines = 8;

uint8_t g_relativeHintSet;
int32_t g_reclaimInput;

void Post(uint32_t message, uint32_t wParam, uint32_t lParam) { Push(WindowToken(), message, wParam, lParam); }

uint32_t PointerLparam() {
  return (static_cast<uint32_t>(g_mouseY) << 16) | (static_cast<uint32_t>(g_mouseX) & 0xFFFF);
}

void WatchPumpGap() {
  uint64_t now = SDL_GetTicks64();
  if (g_focused && g_pacedWaitSeen && g_lastPumpTick != 0) {
    uint64_t gap = now - g_lastPumpTick;
    if (gap > g_maxPumpGapMs) g_maxPumpGapMs = gap;
    if (gap >= kSlowGapMs && g_slowPumpGapLogs < kSlowGapLines) {
      ++g_slowPumpGapLogs;
      PlatformLog("window: input pump gap %llu ms after pump %llu", gap, g_pumpCount);
    }
  }
  ++g_pumpCount;
  g_lastPumpTick = g_focused ? now : 0;
}

bool RoomForEvent() {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  return WindowQueueCount() <= kPumpQueueLimit && g_mouseSamples.count <= kPumpSampleLimit;
}

void SetFocus(bool focused) {
  {
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    g_focused = focused ? 1 : 0;
    if (!focused) WindowClearMouse();
  }
  Post(WM_ACTIVATEAPP, focused ? 1 : 0, 0);
  Post(WM_ACTIVATE, focused ? 1 : 0, 0);
  Post(focused ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      Post(WM_PAINT, 0, 0);
      // An unchanged frame is not handed over again, so a damaged window
      // is repaired from the last uploaded texture here.
      WindowRepresent();
      break;
    // A new size may come without an exposure on some drivers, and the
    // window's surface is new: shown again from the texture.
    case SDL_WINDOWEVENT_SIZE_CHANGED: WindowRepresent(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
    case SDL_WINDOWEVENT_CLOSE: Post(WM_CLOSE, 0, 0); break;
    default: break;
  }
}

// WM_CHAR for the keys whose characters SDL sends no text event for.
void PostControlChar(const SDL_KeyboardEvent& event) {
  uint32_t key = KeymapVkFromScancode(event.keysym.scancode);
  if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) Post(WM_CHAR, key, 1);
}

void TranslateMotion(const SDL_MouseMotionEvent& event) {
  {
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    g_mouseX = event.x;
    g_mouseY = event.y;
    g_mouseSamples.accumulatedDx += event.xrel;
    g_mouseSamples.accumulatedDy += event.yrel;
  }
  Post(WM_MOUSEMOVE, WindowButtonFlags(), PointerLparam());
}

bool Discarded(const SDL_Event& event) {
  bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  return (g_transitionVisible && (key || mouse)) || (!g_focused && mouse);
}

void TranslateEvent(const SDL_Event& event) {
  if (Discarded(event)) return;
  switch (event.type) {
    case SDL_QUIT: Post(WM_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); break;
    case SDL_KEYDOWN:
      TranslateKey(event.key, 1);
      PostControlChar(event.key);
      break;
    case SDL_KEYUP: TranslateKey(event.key, 0); break;
    case SDL_TEXTINPUT:
      if (uint32_t c = KeymapCharFromUtf8(event.text.text)) Post(WM_CHAR, c, 1);
      break;
    case SDL_MOUSEMOTION: TranslateMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN: TranslateButton(event.button, 1); break;
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button, 0); break;
    default: break;
  }
}

void SetToggles(uint32_t modifiers) {
  g_keyToggle[VK_CAPITAL] = (modifiers & KMOD_CAPS) ? 1 : 0;
  g_keyToggle[VK_NUMLOCK] = (modifiers & KMOD_NUM) ? 1 : 0;
}

// Mended: a message box takes the focus, and SDL on its own thread turns
// relative mode off and on around it; an X server without a window manager
// then gives the keyboard back to the window under the pointer, which SDL
// does not report as a focus gain, so the window stayed without input.
void ReclaimInput() {
  if (__atomic_exchange_n(&g_reclaimInput, 0, __ATOMIC_ACQ_REL) == 0 || g_win.sdlWindow == nullptr) return;
  SDL_RaiseWindow(g_win.sdlWindow);
  SDL_SetWindowInputFocus(g_win.sdlWindow);
  if (!g_focused) SetFocus(true);
  // Applied afresh by the next pump.
  if (g_haveRelative) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    g_haveRelative = 0;
  }
}

// Left/right Shift, Control and Alt report their generic key.
uint32_t GenericKey(uint32_t key) {
  if (key == VK_LSHIFT || key == VK_RSHIFT) return VK_SHIFT;
  if (key == VK_LCONTROL || key == VK_RCONTROL) return VK_CONTROL;
  if (key == VK_LMENU || key == VK_RMENU) return VK_MENU;
  return key;
}

}  // namespace

uint32_t WindowButtonFlags() {
  const uint8_t* b = g_mouseSamples.buttons;
  uint32_t flags = 0;
  if (b[0]) flags |= MK_LBUTTON;
  if (b[1]) flags |= MK_RBUTTON;
  if (g_keyDown[VK_SHIFT]) flags |= MK_SHIFT;
  if (g_keyDown[VK_CONTROL]) flags |= MK_CONTROL;
  if (b[2]) flags |= MK_MBUTTON;
  return flags;
}

void TranslateKey(const SDL_KeyboardEvent& event, int down) {
  uint32_t modifiers = event.keysym.mod;
  uint32_t key =
      KeymapVkFromScancodeState(event.keysym.scancode, (modifiers & KMOD_NUM) != 0, (modifiers & KMOD_SHIFT) != 0);
  if (key < 1 || key > 255) return;
  uint32_t reported = GenericKey(key);
  int previous = g_keyDown[key] != 0;
  g_keyDown[key] = down ? 0x80 : 0;
  g_keyToggle[VK_CAPITAL] = (modifiers & KMOD_CAPS) ? 1 : 0;
  g_keyToggle[VK_NUMLOCK] = (modifiers & KMOD_NUM) ? 1 : 0;
  if (reported != key) {
    uint32_t otherSide = (key & 1) ? key - 1 : key + 1;
    g_keyDown[reported] = (down ? 0x80 : 0) | g_keyDown[otherSide];
  }
  if (down) {
    g_keyLatch[key] = 1;
    g_keyLatch[reported] = 1;
  }
  uint32_t lParam = KeymapKeyLparam(event.keysym.scancode, 1, !down, previous, 0);
  Post(down ? WM_KEYDOWN : WM_KEYUP, reported, lParam);
}

void TranslateButton(const SDL_MouseButtonEvent& event, int down) {
  static const int kByte[4] = {-1, 0, 2, 1};
  static const uint32_t kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  if (event.button < 1 || event.button > 3) return;
  int index = kByte[event.button];
  {
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    MouseSamples& m = g_mouseSamples;
    if (m.accumulatedDx != 0 || m.accumulatedDy != 0) {
      WindowAppendSample(m.accumulatedDx, m.accumulatedDy, m.buttons);
      m.accumulatedDx = m.accumulatedDy = 0;
    }
    m.buttons[index] = down ? 0x80 : 0;
    WindowAppendSample(0, 0, m.buttons);
  }
  Post(kDown[index] + (down ? 0 : 1), WindowButtonFlags(), PointerLparam());
}

void WindowApplyRelativeMode() {
  // The pointer worker asks for relative mode; the pump applies it.
  int wanted = g_focused && __atomic_load_n(&g_wantRelative, __ATOMIC_RELAXED) && !g_transitionVisible;
  if (wanted == g_haveRelative) return;
  if (!g_relativeHintSet) {
    g_relativeHintSet = 1;
    SDL_SetHint("SDL_MOUSE_RELATIVE_SYSTEM_SCALE", "1");
  }
  SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
  g_haveRelative = wanted;
}

void WindowReclaimInput() { __atomic_store_n(&g_reclaimInput, 1, __ATOMIC_RELEASE); }

void PumpSdl() {
  WatchPumpGap();
  WindowApplyRelativeMode();
  SDL_PumpEvents();
  // Mended: these ended the game by their default action, without the
  // shutdown and with no line in the log.
  if (const char* name = OsTakeQuitSignal()) {
    PlatformLog("window: %s received; posting WM_CLOSE", name);
    Post(WM_CLOSE, 0, 0);
  }
  SDL_Event event;
  while (RoomForEvent() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    TranslateEvent(event);
  // After the events, so that a focus loss the box left queued comes first.
  ReclaimInput();
  SetToggles(SDL_GetModState());
  g_keyToggle[VK_SCROLL] = 0;
  WindowUploadFrame();
  if (!g_focused) g_lastPumpTick = 0;
}
