#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/window_input.h"
#include "platform/window_messages.h"
#include "platform/window_state.h"
#include "test_log.h"

// Without a window the peeks read the queue only; nothing is pumped.
namespace {

class Queue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_win.created, 0);
    WindowQueueReset();
    memset(g_keyDown, 0, sizeof g_keyDown);
    memset(g_keyToggle, 0, sizeof g_keyToggle);
  }
  void TearDown() override { WindowQueueReset(); }
  HWND token_ = WindowToken();
  TestLog log_;
};

WindowMessage Take(UINT first = 0, UINT last = 0) {
  WindowMessage m{};
  EXPECT_EQ(WindowPeekMessage(&m, nullptr, first, last, PM_REMOVE), 1);
  return m;
}

}  // namespace

TEST_F(Queue, The513thPostIsRefusedAndLoggedOnce) {
  for (uint32_t i = 0; i < 512; ++i) ASSERT_EQ(Push(token_, 0x400, i, 0), 1) << i;
  EXPECT_EQ(PostMessageA(nullptr, 0x400, 512, 0), 0);
  EXPECT_EQ(WindowPostMessage(nullptr, 0x400, 513, 0), 0);
  EXPECT_EQ(log_.Count("window: message queue full (512); the post is refused, as Win32 does"), 1);
  EXPECT_EQ(Take().wParam, 0u);
  EXPECT_EQ(PostMessageA(nullptr, 0x400, 999, 0), 1);
  for (uint32_t i = 1; i < 512; ++i) ASSERT_EQ(Take().wParam, i);
  WindowMessage last = Take();
  EXPECT_EQ(last.wParam, 999u);
  EXPECT_EQ(last.window, token_);  // a null window posts to the token
  EXPECT_EQ(WindowQueueCount(), 0);
}

TEST_F(Queue, QuitComesAfterTheQueuedMessagesAndOnce) {
  Push(token_, 0x400, 1, 0);
  Push(token_, 0x401, 2, 0);
  PostQuitMessage(3);
  WindowMessage m{};
  EXPECT_EQ(WindowPeekMessage(&m, nullptr, 0x12, 0x12, PM_NOREMOVE), 1);  // the range admits WM_QUIT only
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(Take().message, 0x400u);
  EXPECT_EQ(Take().message, 0x401u);
  WindowMessage quit = Take();
  EXPECT_EQ(quit.message, WM_QUIT);
  EXPECT_EQ(quit.wParam, 3u);
  EXPECT_EQ(quit.window, nullptr);
  EXPECT_EQ(WindowPeekMessage(&m, nullptr, 0, 0, PM_REMOVE), 0);
}

TEST_F(Queue, QuitOutsideTheFilterRangeWaits) {
  PostQuitMessage(0);
  WindowMessage m{};
  EXPECT_EQ(WindowPeekMessage(&m, nullptr, 0x100, 0x109, PM_REMOVE), 0);
  EXPECT_EQ(WindowPeekMessage(&m, nullptr, 0, 0, PM_REMOVE), 1);
  EXPECT_EQ(m.message, WM_QUIT);
}

TEST_F(Queue, FilteredPeekRemovesFromTheMiddleAndKeepsOrder) {
  Push(token_, WM_MOUSEMOVE, 0, 0x00050004);
  Push(token_, WM_KEYDOWN, 0x41, 0);
  Push(token_, WM_PAINT, 0, 0);
  Push(reinterpret_cast<HWND>(0x1234), WM_KEYUP, 0x42, 0);
  WindowMessage m{};
  ASSERT_EQ(WindowPeekMessage(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE), 1);
  EXPECT_EQ(m.message, WM_KEYDOWN);
  EXPECT_EQ(WindowQueueCount(), 4);
  EXPECT_EQ(Take(WM_KEYFIRST, WM_KEYLAST).message, WM_KEYDOWN);
  ASSERT_EQ(WindowPeekMessage(&m, token_, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE), 0);  // other window's key
  ASSERT_EQ(WindowPeekMessage(&m, reinterpret_cast<HWND>(0x1234), 0, 0, PM_REMOVE), 1);
  EXPECT_EQ(m.message, WM_KEYUP);
  EXPECT_EQ(Take().message, WM_MOUSEMOVE);
  EXPECT_EQ(Take().message, WM_PAINT);
  EXPECT_EQ(WindowQueueCount(), 0);
}

TEST_F(Queue, MiddleRemovalAcrossTheRingEnd) {
  // Move the head near the end of the ring so later messages wrap around.
  for (int i = 0; i < 510; ++i) Push(token_, 0x400, 0, 0);
  for (int i = 0; i < 510; ++i) Take();
  for (uint32_t i = 0; i < 6; ++i) Push(token_, i == 2 ? WM_KEYDOWN : 0x400, i, 0);
  EXPECT_EQ(Take(WM_KEYDOWN, WM_KEYDOWN).wParam, 2u);
  for (uint32_t i : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(Take().wParam, i);
}

TEST_F(Queue, TheRemovedMessagesSnapshotIsTheKeyboardState) {
  g_keyDown[0x41] = 0x80;
  g_keyToggle[0x14] = 1;
  Push(token_, WM_KEYDOWN, 0x41, 0);
  g_keyDown[0x41] = 0;
  g_keyDown[0x42] = 0x80;
  Push(token_, WM_KEYDOWN, 0x42, 0);
  g_keyDown[0x43] = 0x80;

  uint8_t state[256];
  ASSERT_EQ(WindowGetKeyboardState(state), 1);  // no removal yet: the live state
  EXPECT_EQ(state[0x43], 0x80);
  EXPECT_EQ(state[0x14], 1);
  EXPECT_EQ(WindowGetKeyboardState(nullptr), 0);

  WindowMessage m{};
  ASSERT_EQ(WindowPeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE), 1);
  WindowGetKeyboardState(state);
  EXPECT_EQ(state[0x43], 0x80);  // a peek without removal applies nothing

  Take(0x100, 0x100);
  WindowGetKeyboardState(state);
  EXPECT_EQ(state[0x41], 0x80);
  EXPECT_EQ(state[0x42], 0);
  EXPECT_EQ(state[0x43], 0);
  EXPECT_EQ(state[0x14], 1);
  Take();
  WindowGetKeyboardState(state);
  EXPECT_EQ(state[0x41], 0);
  EXPECT_EQ(state[0x42], 0x80);
}

TEST(WindowMessages, TranslateAndDispatchWithoutAWindow) {
  MSG key{};
  key.message = WM_KEYDOWN;
  EXPECT_EQ(TranslateMessage(&key), 1);
  key.message = WM_KEYUP;
  EXPECT_EQ(TranslateMessage(&key), 1);
  key.message = WM_CHAR;
  EXPECT_EQ(TranslateMessage(&key), 0);
  EXPECT_EQ(TranslateMessage(nullptr), 0);
  EXPECT_EQ(DispatchMessageA(nullptr), 0);
  EXPECT_EQ(SetWindowLongA(nullptr, GWL_STYLE, 5), 0);
}
