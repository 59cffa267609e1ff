// The window layer over SDL's dummy driver: events pushed into SDL's queue
// come out of the platform's queue as the game's messages.
#include "platform/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "os/clock.h"
#include "platform/cursor.h"
#include "platform/ddraw_types.h"
#include "platform/frame_upload.h"
#include "platform/scaler.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/presenter.h"
#include "platform/sdl_pump.h"
#include "platform/system_metrics.h"
#include "platform/window.h"
#include "platform/window_input.h"
#include "platform/window_messages.h"
#include "platform/window_state.h"
#include "test_log.h"

namespace {

int g_destroyCount;

LRESULT TestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) ++g_destroyCount;
  return DefWindowProcA(window, message, wParam, lParam);
}

std::vector<WindowMessage> Drain() {
  std::vector<WindowMessage> messages;
  WindowMessage m{};
  while (WindowPeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) messages.push_back(m);
  return messages;
}

// Only the messages of the given kinds, in order.
std::vector<WindowMessage> Only(const std::vector<WindowMessage>& all, std::initializer_list<UINT> kinds) {
  std::vector<WindowMessage> kept;
  for (const WindowMessage& m : all)
    for (UINT k : kinds)
      if (m.message == k) kept.push_back(m);
  return kept;
}

void PushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void PushKey(bool down, SDL_Scancode scancode, Uint16 modifiers = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = modifiers;
  PushEvent(e);
}

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  strncpy(e.text.text, text, sizeof e.text.text - 1);
  PushEvent(e);
}

void PushMotion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  PushEvent(e);
}

void PushButton(bool down, Uint8 button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = 999;  // the event's own position is not used
  e.button.y = 999;
  PushEvent(e);
}

void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  PushEvent(e);
}

struct Sample {
  int32_t dx, dy;
  uint8_t left;
};

Sample ReadSample() {
  Sample s{};
  uint8_t buttons[4];
  WindowMouseDelta(&s.dx, &s.dy, buttons);
  s.left = buttons[0];
  return s;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const char* name : {"SALTMARROW_WINDOW_SCALE", "SALTMARROW_SCALE_MODE", "SALTMARROW_SCALE_FILTER",
                             "SALTMARROW_WINDOW_RESIZABLE", "SALTMARROW_EXIT_AFTER_MS"})
      unsetenv(name);
    WindowQueueReset();
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyLatch, 0, sizeof g_keyLatch);
    g_wantRelative = 0;
    g_destroyCount = 0;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TestProcedure;
    windowClass.lpszClassName = "TestClass";
    ASSERT_EQ(RegisterClassA(&windowClass), 0xC001);
    ASSERT_NE(CreateWindowExA(0, "TestClass", "Test", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
    Drain();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Drain();
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    WindowClearMouse();
  }
  void TearDown() override {
    WindowSetTextureCreator(nullptr);
    WindowShutdown();
    WindowQueueReset();
  }
  TestLog log_;
};

}  // namespace

TEST_F(Window, EnterGivesKeyDownAndChar13) {
  PushKey(true, SDL_SCANCODE_RETURN);
  auto messages = Only(Drain(), {WM_KEYDOWN, WM_CHAR});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].message, WM_KEYDOWN);
  EXPECT_EQ(messages[0].wParam, 13u);
  EXPECT_EQ(messages[0].lParam, 0x001C0001u);
  EXPECT_EQ(messages[0].window, WindowToken());
  EXPECT_EQ(messages[1].message, WM_CHAR);
  EXPECT_EQ(messages[1].wParam, 13u);
  EXPECT_EQ(messages[1].lParam, 1u);
}

TEST_F(Window, LetterAGivesKeyDown41AndOneCharFromTheTextEvent) {
  PushKey(true, SDL_SCANCODE_A);
  PushText("a");
  PushText("\xc3\xa9");  // not ASCII: no character
  PushKey(true, SDL_SCANCODE_A);  // auto-repeat carries the previous-state bit
  PushKey(false, SDL_SCANCODE_A);
  auto messages = Only(Drain(), {WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].message, WM_KEYDOWN);
  EXPECT_EQ(messages[0].wParam, 0x41u);
  EXPECT_EQ(messages[0].lParam, 0x001E0001u);
  EXPECT_EQ(messages[1].message, WM_CHAR);
  EXPECT_EQ(messages[1].wParam, 97u);
  EXPECT_EQ(messages[2].lParam, 0x401E0001u);
  EXPECT_EQ(messages[3].message, WM_KEYUP);
  EXPECT_EQ(messages[3].lParam, 0xC01E0001u);
}

TEST_F(Window, BothShiftsKeepTheGenericState) {
  PushKey(true, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT);
  PushKey(true, SDL_SCANCODE_LSHIFT, KMOD_SHIFT);
  PushKey(false, SDL_SCANCODE_LSHIFT, KMOD_RSHIFT);
  auto messages = Only(Drain(), {WM_KEYDOWN, WM_KEYUP});
  ASSERT_EQ(messages.size(), 3u);
  for (const WindowMessage& m : messages) EXPECT_EQ(m.wParam, 0x10u);
  EXPECT_EQ(g_keyDown[VK_SHIFT], 0x80);
  EXPECT_EQ(g_keyDown[VK_RSHIFT], 0x80);
  EXPECT_EQ(g_keyDown[VK_LSHIFT], 0);
  PushKey(false, SDL_SCANCODE_RSHIFT);
  Drain();
  EXPECT_EQ(g_keyDown[VK_SHIFT], 0);
}

TEST_F(Window, KeypadFollowsTheEventsNumLock) {
  PushKey(true, SDL_SCANCODE_KP_7, KMOD_NUM);
  PushKey(true, SDL_SCANCODE_KP_7);
  PushKey(true, SDL_SCANCODE_NONUSHASH);  // no virtual key: nothing posted
  auto messages = Only(Drain(), {WM_KEYDOWN});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].wParam, 0x67u);
  EXPECT_EQ(messages[1].wParam, 0x24u);
}

TEST_F(Window, ClicksGiveOneSampleEachAfterTheMotionBeforeThem) {
  PushButton(true, SDL_BUTTON_LEFT);
  PushButton(false, SDL_BUTTON_LEFT);
  Drain();
  Sample a = ReadSample();
  Sample b = ReadSample();
  EXPECT_EQ(a.dx, 0);
  EXPECT_EQ(a.left, 0x80);
  EXPECT_EQ(b.dx, 0);
  EXPECT_EQ(b.left, 0);

  PumpSdl();  // the reads asked for relative mode; switching it drops SDL's pending motion
  PushMotion(10, 20, 3, -4);
  PushButton(true, SDL_BUTTON_LEFT);
  auto messages = Drain();
  auto clicks = Only(messages, {WM_LBUTTONDOWN});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].wParam, MK_LBUTTON);
  EXPECT_EQ(clicks[0].lParam, (20u << 16) | 10u);
  EXPECT_EQ(clicks[0].x, 10);
  Sample motion = ReadSample();
  Sample press = ReadSample();
  EXPECT_EQ(motion.dx, 3);
  EXPECT_EQ(motion.dy, -4);
  EXPECT_EQ(motion.left, 0);  // the buttons as they were
  EXPECT_EQ(press.dx, 0);
  EXPECT_EQ(press.left, 0x80);
  Sample idle = ReadSample();  // no samples left: the accumulation (empty)
  EXPECT_EQ(idle.dx, 0);
  EXPECT_EQ(idle.left, 0x80);
}

TEST_F(Window, FocusLossClearsSamplesAndReadsReturnZeros) {
  PushMotion(1, 1, 5, 5);
  PushButton(true, SDL_BUTTON_RIGHT);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  auto messages = Only(Drain(), {WM_ACTIVATEAPP, WM_ACTIVATE, WM_KILLFOCUS, WM_RBUTTONDOWN});
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[1].message, WM_ACTIVATEAPP);
  EXPECT_EQ(messages[1].wParam, 0u);
  EXPECT_EQ(messages[3].message, WM_KILLFOCUS);
  PushMotion(2, 2, 7, 7);  // discarded while unfocused
  Drain();
  Sample s = ReadSample();
  EXPECT_EQ(s.dx, 0);
  EXPECT_EQ(s.left, 0);
  EXPECT_EQ(g_mouseSamples.count, 0u);
  EXPECT_EQ(g_mouseSamples.buttons[1], 0);
}

TEST_F(Window, AsyncKeyLatchAnswersOnceAfterAPressAndRelease) {
  PushKey(true, SDL_SCANCODE_B);
  PushKey(false, SDL_SCANCODE_B);
  Drain();
  EXPECT_EQ(WindowGetAsyncKeyState(0x42), 0x0001u);
  EXPECT_EQ(WindowGetAsyncKeyState(0x42), 0u);
  PushKey(true, SDL_SCANCODE_B);
  Drain();
  EXPECT_EQ(WindowGetAsyncKeyState(0x42), 0x8001u);
  EXPECT_EQ(WindowGetAsyncKeyState(0x42), 0x8000u);
  EXPECT_EQ(WindowGetAsyncKeyState(0x1000), 0u);
}

TEST_F(Window, TransitionCleaningKeepsPaintAndActivateInOrder) {
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  PumpSdl();
  PushKey(true, SDL_SCANCODE_C);
  PumpSdl();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushMotion(4, 4, 1, 1);
  PumpSdl();
  PushKey(true, SDL_SCANCODE_D);  // still in SDL's queue: discarded by the cleaning pump
  WindowTransitionProgress("loading", 3, 1);
  auto messages = Drain();
  std::vector<UINT> kinds;
  for (const WindowMessage& m : messages) kinds.push_back(m.message);
  EXPECT_EQ(kinds, (std::vector<UINT>{WM_PAINT, WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS}));
  EXPECT_EQ(g_keyDown[0x43], 0);
  EXPECT_EQ(WindowGetAsyncKeyState(0x43), 0u);
  EXPECT_EQ(g_mouseSamples.accumulatedDx, 0);
  WindowTransitionProgress(nullptr, 0, 1);
  EXPECT_EQ(g_transitionVisible, 0);
  PushKey(true, SDL_SCANCODE_E);
  EXPECT_EQ(Only(Drain(), {WM_KEYDOWN}).size(), 1u);
}

TEST_F(Window, CloseDestroysTheWindowOnce) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  auto closes = Only(Drain(), {WM_CLOSE});
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(DispatchMessageA(&closes[0]), 0);
  EXPECT_EQ(DispatchMessageA(&closes[0]), 0);
  EXPECT_EQ(g_destroyCount, 1);
  EXPECT_EQ(DestroyWindow(WindowToken()), 0);
  EXPECT_EQ(g_destroyCount, 1);
  // SC_CLOSE becomes a posted WM_CLOSE.
  EXPECT_EQ(DefWindowProcA(WindowToken(), WM_SYSCOMMAND, SC_CLOSE | 0x2, 0), 0);
  EXPECT_EQ(Only(Drain(), {WM_CLOSE}).size(), 1u);
  EXPECT_EQ(DefWindowProcA(WindowToken(), WM_SETCURSOR, 0, 0), 1);
}

TEST_F(Window, ExitTimerPostsCloseOnce) {
  setenv("SALTMARROW_EXIT_AFTER_MS", "5", 1);
  WindowReadExitAfter();
  unsetenv("SALTMARROW_EXIT_AFTER_MS");
  std::vector<WindowMessage> closes;
  uint64_t start = SDL_GetTicks64();
  while (closes.empty() && SDL_GetTicks64() - start < 5000) {
    closes = Only(Drain(), {WM_CLOSE});
    SDL_Delay(1);
  }
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_GE(SDL_GetTicks64() - start, 5u);
  SDL_Delay(20);
  EXPECT_TRUE(Only(Drain(), {WM_CLOSE}).empty());
  EXPECT_EQ(log_.Count("window: SALTMARROW_EXIT_AFTER_MS=5; WM_CLOSE will be posted once"), 1);
  EXPECT_EQ(log_.Count("window: SALTMARROW_EXIT_AFTER_MS=5 elapsed; posting WM_CLOSE"), 1);
}

TEST_F(Window, ExitTimerTextReadsAsOffButIsLogged) {
  setenv("SALTMARROW_EXIT_AFTER_MS", "soon", 1);
  WindowReadExitAfter();
  unsetenv("SALTMARROW_EXIT_AFTER_MS");
  EXPECT_EQ(g_exitAfterMs, 0u);
  EXPECT_TRUE(log_.Has("window: SALTMARROW_EXIT_AFTER_MS=0; WM_CLOSE will be posted once"));
  SDL_Delay(2);
  EXPECT_TRUE(Only(Drain(), {WM_CLOSE}).empty());
}

TEST_F(Window, FailedTextureIsLoggedAndRetriedAtTheNextUpload) {
  if (g_win.renderer == nullptr) GTEST_SKIP() << "the dummy driver gave no renderer";
  WindowSetTextureCreator([](SDL_Renderer*, Uint32, int, int, int) -> SDL_Texture* {
    SDL_SetError("refused by the test");
    return nullptr;
  });
  uint32_t pixels[4 * 3] = {};
  WindowPresentRgba(pixels, 4, 3);
  PumpSdl();
  EXPECT_TRUE(log_.Has("window: SDL_CreateTexture(4x3) failed: refused by the test"));
  EXPECT_EQ(g_uploadCount, 0u);
  WindowSetTextureCreator(nullptr);
  PumpSdl();  // nothing new to upload
  EXPECT_EQ(g_uploadCount, 0u);
  WindowPresentRgba(pixels, 4, 3);
  PumpSdl();
  EXPECT_TRUE(log_.Has("window: presenting 4x3 frames"));
  EXPECT_EQ(g_uploadCount, 1u);
}

// The presenter's own buffer becomes the hand-over without a copy; it gets
// the previous hand-over buffer back, and the frame reaches the screen.
TEST_F(Window, TakenFrameBuffersAreSwappedNotCopied) {
  if (g_win.renderer == nullptr) GTEST_SKIP() << "the dummy driver gave no renderer";
  uint64_t capacity = 12;
  auto* first = static_cast<uint32_t*>(AllocFrameBuffer(capacity * 4));
  uint32_t* mine = first;
  uint64_t uploads = g_uploadCount;
  ASSERT_EQ(WindowTakeRgba(&mine, &capacity, 4, 3), 1);
  EXPECT_EQ(g_frameRgba, reinterpret_cast<uint8_t*>(first));
  EXPECT_EQ(mine, nullptr);
  EXPECT_EQ(capacity, 0u);
  PumpSdl();
  EXPECT_EQ(g_uploadCount, uploads + 1);
  uint32_t* tooSmall = static_cast<uint32_t*>(AllocFrameBuffer(16));
  uint64_t small = 4;
  EXPECT_EQ(WindowTakeRgba(&tooSmall, &small, 4, 3), 0) << "a buffer smaller than the frame is refused";
  free(tooSmall);
}

// From the presenter's pass to the screen: the 8-bit frame (its pitch gap
// never shown) is composed by the window thread into the texture, at the
// scaler's factor, with the colours it was handed with.
TEST_F(Window, IndexFramesAreComposedIntoTheTexture) {
  if (g_win.renderer == nullptr) GTEST_SKIP() << "the dummy driver gave no renderer";
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i)
    entries[i] = {static_cast<uint8_t>(255 - i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(i), 0};
  struct Case {
    const char* scaler;
    uint32_t width, height;
    int32_t pitch;
  } cases[] = {{"none", 800, 600, 808}, {"scale2x", 400, 300, 416}};
  for (const Case& c : cases) {
    setenv("SALTMARROW_SCALER", c.scaler, 1);
    ComposeResetScaler();
    // Vertical stripes: scale2x doubles them plainly.
    std::vector<uint8_t> picture(static_cast<size_t>(c.pitch) * c.height, 0xEE);
    for (uint32_t y = 0; y < c.height; ++y)
      for (uint32_t x = 0; x < c.width; ++x) picture[y * c.pitch + x] = static_cast<uint8_t>(1 + x * 9 / c.width);
    PresentSetDisplayMode(WindowToken(), 800, 600);
    PresentSetPalette(entries);
    PresentSetSource(nullptr, picture.data(), c.width, c.height, c.pitch);
    uint64_t uploads = g_uploadCount;
    ASSERT_EQ(PresenterPass(), 1) << c.scaler;
    PumpSdl();
    EXPECT_EQ(g_uploadCount, uploads + 1) << c.scaler;
    SDL_RenderCopy(g_win.renderer, g_win.texture, nullptr, nullptr);
    std::vector<uint32_t> back(800 * 600);
    ASSERT_EQ(SDL_RenderReadPixels(g_win.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, back.data(), 800 * 4), 0);
    int wrong = 0;
    uint32_t factor = 800 / c.width;
    for (uint32_t y = 0; y < 600; ++y)
      for (uint32_t x = 0; x < 800; ++x) {
        uint8_t i = picture[y / factor * c.pitch + x / factor];
        uint32_t expected = 0xFF000000u | static_cast<uint32_t>(255 - i) << 16 |
                            static_cast<uint32_t>(2 * i & 0xFF) << 8 | i;
        if ((back[y * 800 + x] | 0xFF000000u) != expected && ++wrong <= 3)
          ADD_FAILURE() << c.scaler << " pixel " << x << "," << y << ": " << std::hex << back[y * 800 + x];
      }
    EXPECT_EQ(wrong, 0) << c.scaler;
    PresentSetSource(nullptr, nullptr, 0, 0, 0);
    PresentRestoreDisplayMode();
    PresenterFreeBuffers();
  }
  unsetenv("SALTMARROW_SCALER");
  ComposeResetScaler();
}

// An unchanged frame is not handed over or uploaded again, so the window
// itself shows the last texture again where its picture may be lost; and a
// frame the window did not take is handed over at the next pass.
TEST_F(Window, AnUnchangedFrameIsShownAgainOnExposureAndResizeWithoutAnUpload) {
  if (g_win.renderer == nullptr) GTEST_SKIP() << "the dummy driver gave no renderer";
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i), 0};
  std::vector<uint8_t> picture(800 * 600);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i / 800);
  PresentSetDisplayMode(WindowToken(), 800, 600);
  PresentSetPalette(entries);
  PresentSetSource(nullptr, picture.data(), 800, 600, 800);
  ASSERT_EQ(PresenterPass(), 1);
  PumpSdl();
  uint64_t uploads = g_uploadCount;
  auto shown = [] {
    std::vector<uint32_t> back(800 * 600);
    EXPECT_EQ(SDL_RenderReadPixels(g_win.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, back.data(), 800 * 4), 0);
    return back;
  };
  std::vector<uint32_t> frame = shown();
  EXPECT_EQ(frame[800 * 300] | 0xFF000000u, 0xFF000000u | 300 % 256 << 16 | (255 - 300 % 256));
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 0);
  PumpSdl();
  EXPECT_EQ(g_uploadCount, uploads);
  for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    SDL_SetRenderDrawColor(g_win.renderer, 255, 0, 0, 255);
    SDL_RenderClear(g_win.renderer);  // the window's picture lost
    PushWindowEvent(event);
    PumpSdl();
    EXPECT_EQ(shown(), frame) << "window event " << static_cast<int>(event);
    EXPECT_EQ(g_uploadCount, uploads);
  }
  picture[800 * 300] = 7;
  __atomic_store_n(&g_win.created, 0, __ATOMIC_RELEASE);
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 0) << "no window takes it";
  __atomic_store_n(&g_win.created, 1, __ATOMIC_RELEASE);
  PresentMarkDirty();
  EXPECT_EQ(PresenterPass(), 1) << "the picture has not changed since, but it was never shown";
  PumpSdl();
  EXPECT_EQ(g_uploadCount, uploads + 1);
  EXPECT_EQ(shown()[800 * 300] | 0xFF000000u, 0xFF070000u | (255 - 7));
  Drain();
  PresentSetSource(nullptr, nullptr, 0, 0, 0);
  PresentRestoreDisplayMode();
  PresenterFreeBuffers();
}

// A load yields to the window as often as every millisecond; a visible
// transition shows the last frame again at most every 16 ms.
namespace {
uint64_t g_windowNs;
uint64_t WindowNow() { return g_windowNs; }
}  // namespace

TEST_F(Window, AVisibleTransitionShowsTheLastFrameAgainAtTheDisplaysPace) {
  if (g_win.renderer == nullptr) GTEST_SKIP() << "the dummy driver gave no renderer";
  uint32_t pixels[800 * 600];
  for (uint32_t& p : pixels) p = 0xFF00FF00u;
  WindowPresentRgba(pixels, 800, 600);
  PumpSdl();
  g_windowNs = 5000000000ull;
  OsSetClockSource(WindowNow);
  g_transitionShownTick = 0;
  auto shownAfterDamage = [](uint64_t ms) {
    SDL_SetRenderDrawColor(g_win.renderer, 255, 0, 0, 255);
    SDL_RenderClear(g_win.renderer);
    g_windowNs += ms * 1000000ull;
    WindowTransitionProgress("loading", 0, 1);
    uint32_t pixel = 0;
    SDL_Rect one{400, 300, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(g_win.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    return (pixel & 0xFFFFFF) == 0x00FF00;
  };
  EXPECT_TRUE(shownAfterDamage(0)) << "the first round shows it";
  EXPECT_FALSE(shownAfterDamage(1));
  EXPECT_FALSE(shownAfterDamage(14));
  EXPECT_TRUE(shownAfterDamage(1)) << "16 ms after the last";
  EXPECT_FALSE(shownAfterDamage(15));
  EXPECT_TRUE(shownAfterDamage(40));
  OsSetClockSource(nullptr);
  WindowTransitionProgress(nullptr, 0, 1);
  Drain();
}

TEST_F(Window, IndexFramesOutOfBoundsAreRefused) {
  uint8_t pixels[16] = {};
  struct Case {
    const char* what;
    uint64_t capacity;
    int32_t pitch;
    uint32_t width, height;
    int32_t factor;
  } cases[] = {
      {"a buffer smaller than pitch x height", 15, 4, 4, 4, 1},
      {"a pitch narrower than the width", 16, 3, 4, 4, 1},
      {"a factor beyond 3", 16, 4, 4, 4, 4},
      {"a factor of 0", 16, 4, 4, 4, 0},
      {"no rows", 16, 4, 4, 0, 1},
  };
  for (const Case& c : cases) {
    IndexFrame frame{pixels, c.capacity, c.pitch, c.width, c.height, c.factor, {}};
    EXPECT_EQ(WindowTakeIndices(&frame), 0) << c.what;
    EXPECT_EQ(frame.indices, pixels) << c.what << ": the presenter keeps its buffer";
  }
}

TEST_F(Window, CreationLogAndWindowFacts) {
  EXPECT_TRUE(log_.Has("window: SDL window \"Test\" 800x600 created (scale 1, aspect-correct scaling, nearest); "
                       "logical size 800x600"));
  EXPECT_EQ(WindowHandle(), WindowToken());
  EXPECT_EQ(SetFocus(nullptr), WindowToken());
  EXPECT_EQ(WindowGetWindowProc(), &TestProcedure);
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
  EXPECT_EQ(GetSystemMetrics(5), 0);
  EXPECT_EQ(SendMessageA(WindowToken(), WM_SETCURSOR, 0, 0), 1);
  EXPECT_EQ(SendMessageA(nullptr, WM_SETCURSOR, 0, 0), 0);
}

TEST_F(Window, CursorCounterAndPosition) {
  EXPECT_EQ(ShowCursor(0), -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(ShowCursor(1), 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  EXPECT_EQ(arrow, reinterpret_cast<HCURSOR>(IDC_ARROW));
  EXPECT_EQ(LoadCursorA(nullptr, "other"), nullptr);
  EXPECT_EQ(SetCursor(arrow), nullptr);
  EXPECT_EQ(SetCursor(nullptr), arrow);
  RECT clip{};
  EXPECT_EQ(GetClipCursor(&clip), 1);
  EXPECT_EQ(clip.right, 800);
  EXPECT_EQ(clip.bottom, 600);
  EXPECT_EQ(SetCursorPos(123, 45), 1);
  PostMessageA(nullptr, 0x400, 0, 0);
  auto posted = Only(Drain(), {0x400});
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].x, 123);
  EXPECT_EQ(posted[0].y, 45);
}

TEST_F(Window, MessageBoxWithoutADisplayAnswersTheFallback) {
  EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_RETRYCANCEL | MB_ICONWARNING), IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "text", nullptr, MB_OK), IDOK);
  EXPECT_EQ(log_.Count("window: SDL_ShowMessageBox failed ("), 2);
  EXPECT_TRUE(log_.Has("window: SDL_ShowMessageBox failed (" + std::string(SDL_GetError()) + "); answering IDOK"));
}

// A box that takes the keyboard and mouse as a real one does while the
// window thread pumps on: the window loses its focus, and with it SDL's
// relative mode.
int FocusTakingBox(const SDL_MessageBoxData*, int* chosen) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PumpSdl();
  PumpSdl();
  *chosen = IDOK;
  return 0;
}

TEST_F(Window, AfterAMessageBoxTheWindowHasItsKeyboardAndMouseBack) {
  g_wantRelative = 1;
  PumpSdl();
  ASSERT_EQ(g_haveRelative, 1);
  MessageBoxSetShowForTest(FocusTakingBox);
  EXPECT_EQ(MessageBoxA(nullptr, "The game could not be saved.", "Saltmarrow", MB_ICONERROR), IDOK);
  MessageBoxSetShowForTest(nullptr);
  ASSERT_EQ(g_focused, 0);
  ASSERT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
  // The box's loss, then the window's return.
  auto activations = Only(Drain(), {WM_ACTIVATEAPP});
  PumpSdl();
  EXPECT_EQ(g_focused, 1);
  EXPECT_EQ(g_haveRelative, 1);
  EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
  ASSERT_FALSE(activations.empty());
  EXPECT_EQ(activations.back().wParam, 1u);
}

TEST(WindowScale, FitRuleAndSettings) {
  struct Case {
    const char* scale;
    const char* mode;
    const char* filter;
    int desktopW, desktopH;
    int width, height, factor, fullscreen, integer, linear;
    int refused;  // the value is logged as ignored
  } cases[] = {
      {nullptr, nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 0},
      {"fit", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 0},
      {"FIT", nullptr, nullptr, 2560, 1440, 1600, 1200, 2, 0, 0, 0, 0},
      {"fit", nullptr, nullptr, 2400, 1863, 1600, 1200, 2, 0, 0, 0, 0},
      {"fit", nullptr, nullptr, 2400, 1864, 2400, 1800, 3, 0, 0, 0, 0},
      {"fit", nullptr, nullptr, 9000, 9000, 6400, 4800, 8, 0, 0, 0, 0},
      {"fit", nullptr, nullptr, 0, 0, 800, 600, 1, 0, 0, 0, 0},
      {"max", nullptr, nullptr, 2560, 1440, 800, 600, 0, 1, 0, 1, 0},
      {"Fullscreen", nullptr, "nearest", 2560, 1440, 800, 600, 0, 1, 0, 0, 0},
      {"3", "integer", nullptr, 1920, 1080, 2400, 1800, 3, 0, 1, 0, 0},
      {"2", "INTEGER", "Linear", 1920, 1080, 1600, 1200, 2, 0, 1, 1, 0},
      {"2", "stretch", "bilinear", 1920, 1080, 1600, 1200, 2, 0, 0, 0, 0},
      {"0", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 1},
      {"9", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 1},
      {"big", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 1},
      {"2x", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 1},
      {"", nullptr, nullptr, 1920, 1080, 800, 600, 1, 0, 0, 0, 0},
  };
  auto set = [](const char* name, const char* value) {
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  for (const Case& c : cases) {
    TestLog log;
    set("SALTMARROW_WINDOW_SCALE", c.scale);
    set("SALTMARROW_SCALE_MODE", c.mode);
    set("SALTMARROW_SCALE_FILTER", c.filter);
    WindowScaleConfig config;
    WindowReadScaleConfig(&config);
    int width = 0, height = 0, fullscreen = -1;
    WindowSizeFor(&config, c.desktopW, c.desktopH, &width, &height, &fullscreen);
    std::string label = std::string(c.scale ? c.scale : "(unset)") + " on " + std::to_string(c.desktopW) + "x" +
                        std::to_string(c.desktopH);
    EXPECT_EQ(width, c.width) << label;
    EXPECT_EQ(height, c.height) << label;
    EXPECT_EQ(config.factor, c.factor) << label;
    EXPECT_EQ(fullscreen, c.fullscreen) << label;
    EXPECT_EQ(config.integer, c.integer) << label;
    EXPECT_EQ(config.linear, c.linear) << label;
    EXPECT_EQ(log.Count("window: SALTMARROW_WINDOW_SCALE="), c.refused) << label;
    if (c.refused) {
      EXPECT_TRUE(log.Has("window: SALTMARROW_WINDOW_SCALE=" + std::string(c.scale) +
                          " ignored (1 to 8, fit, max or fullscreen); using 1"))
          << label;
    }
  }
  set("SALTMARROW_WINDOW_SCALE", nullptr);
  set("SALTMARROW_SCALE_MODE", nullptr);
  set("SALTMARROW_SCALE_FILTER", nullptr);
  setenv("SALTMARROW_WINDOW_RESIZABLE", "1yes", 1);
  WindowScaleConfig config;
  WindowReadScaleConfig(&config);
  EXPECT_EQ(config.resizable, 1);
  unsetenv("SALTMARROW_WINDOW_RESIZABLE");
}
