// P and the pause box, and the order of the three locks before the palette
// and movie worker is suspended.
#include <gtest/gtest.h>

#include <time.h>

#include <atomic>

#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "os/event.h"
#include "os/handle.h"
#include "platform/lockstep.h"
#include "runtime/file_wrappers.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"
#include "shell_fixture.h"

namespace {

constexpr uint32_t kKeyP = 'P';

CRITICAL_SECTION* Section(uint8_t* bytes) { return reinterpret_cast<CRITICAL_SECTION*>(bytes); }

class PauseTest : public ShellTest {
 protected:
  void TearDown() override {
    if (g_pausedMessageRoot != nullptr) DestroyOriginalControlRoot(g_pausedMessageRoot);
    g_pausedMessageRoot = nullptr;
    DestroyAllOriginalControlRoots();
    g_mainMenuUiRoot = g_activePanelRoot = nullptr;
    ShellTest::TearDown();
  }
};

TEST_F(PauseTest, PShowsTheBoxInTheMiddleOfTheDisplayAndASecondPRemovesIt) {
  DirectDrawContext display{};
  display.width = 800, display.height = 600;
  DirectDrawContext* saved = g_uiRenderContext;
  g_uiRenderContext = &display;
  HandleOriginalGameShortcut(kKeyP);
  EXPECT_NE(g_presentationFlags & kPresentationPaused, 0u);
  ASSERT_NE(g_pausedMessageRoot, nullptr);
  EXPECT_NE(g_pausedMessageRoot->flags & kRootOpen, 0u);
  EXPECT_NEAR(g_pausedMessageRoot->left + g_pausedMessageRoot->right, 799, 1);
  EXPECT_NEAR(g_pausedMessageRoot->top + g_pausedMessageRoot->bottom, 599, 1);
  OriginalControlNode* text = FindOriginalRootControl(g_pausedMessageRoot, -19);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->caption, "Game Paused");
  // Without fonts the text measures 6 by 0; the text area, 4 pixels inside
  // the box on each side, is the padding.
  EXPECT_EQ(g_pausedMessageRoot->width, 6 + 56 + 8);
  EXPECT_EQ(g_pausedMessageRoot->height, 20 + 8);
  HandleOriginalGameShortcut(kKeyP);
  EXPECT_EQ(g_presentationFlags & kPresentationPaused, 0u);
  EXPECT_EQ(g_pausedMessageRoot, nullptr);
  g_uiRenderContext = saved;
}

TEST_F(PauseTest, PWithTheLogBookOpenDoesNothing) {
  g_presentationFlags = kPresentationLogBookOpen;
  HandleOriginalGameShortcut(kKeyP);
  EXPECT_EQ(g_presentationFlags, kPresentationLogBookOpen);
  EXPECT_EQ(g_pausedMessageRoot, nullptr);
}

// A worker that takes the three locks in turn, never stopping between.
std::atomic<int> g_stopLockWorker;
DWORD HoldEachLockInTurn(void*) {
  CRITICAL_SECTION* locks[3] = {Section(g_adviserMovieCriticalSection), Section(g_governorMovieCriticalSection),
                                OriginalSurfaceCriticalSection()};
  while (g_stopLockWorker.load() == 0)
    for (CRITICAL_SECTION* lock : locks) {
      EnterCriticalSection(lock);
      // The zero sleep lets a suspend land while the lock is held under
      // ThreadSanitizer too, which delivers signals only at calls it watches.
      for (int spin = 0; spin < 200; ++spin) {
        __asm__ volatile("" ::: "memory");
        if (spin % 50 == 0) {
          timespec none{};
          nanosleep(&none, nullptr);
        }
      }
      LeaveCriticalSection(lock);
    }
  return 0;
}

TEST_F(PauseTest, TheWorkerIsSuspendedOnlyWhileItHoldsNoneOfTheThreeLocks) {
  InitializeCriticalSection(Section(g_adviserMovieCriticalSection));
  InitializeCriticalSection(Section(g_governorMovieCriticalSection));
  g_stopLockWorker = 0;
  HANDLE worker = CreateThread(nullptr, 0, HoldEachLockInTurn, nullptr, 0, nullptr);
  ASSERT_NE(worker, nullptr);
  g_movieWorkerHandle = worker;
  int heldWhileSuspended = 0;
  for (int round = 0; round < 200 && heldWhileSuspended == 0; ++round) {
    ShowOriginalPausedRootAndSuspendMovieWorker();
    for (CRITICAL_SECTION* lock : {Section(g_adviserMovieCriticalSection), Section(g_governorMovieCriticalSection),
                                   OriginalSurfaceCriticalSection()}) {
      if (TryEnterCriticalSection(lock))
        LeaveCriticalSection(lock);
      else
        ++heldWhileSuspended;
    }
    HideOriginalPausedRootAndResumeMovieWorker();
  }
  EXPECT_EQ(heldWhileSuspended, 0);
  g_stopLockWorker = 1;
  WaitForSingleObject(worker, 5000);
  CloseHandle(worker);
  g_movieWorkerHandle = nullptr;
  DeleteCriticalSection(Section(g_adviserMovieCriticalSection));
  DeleteCriticalSection(Section(g_governorMovieCriticalSection));
}

}  // namespace
