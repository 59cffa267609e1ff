// Palette fades: the step tables and a pass over them, then the worker's
// passes on a real device palette: a whole fade, the cut-off at the
// deadline, a pause, and the wait that gives up once the game quits.
#include <gtest/gtest.h>

#include <cstring>

#include "os/handle.h"
#include "os/thread.h"
#include "runtime/file_wrappers.h"
#include "gfx/pointer_worker.h"
#include "shell_fixture.h"

namespace {

struct Channel {
  uint8_t from, to;
};

// One entry of every colour channel set to from/to, flags bytes differing.
void Fill(PALETTEENTRY* current, PALETTEENTRY* target, Channel c) {
  for (int i = 0; i < 256; ++i) {
    current[i] = {c.from, c.from, c.from, 0x11};
    target[i] = {c.to, c.to, c.to, 0x22};
  }
}

int PassesToTarget(Channel c, uint8_t* firstStep, uint8_t* afterOne) {
  PALETTEENTRY current[256], target[256], steps[256];
  Fill(current, target, c);
  PreparePaletteTransitionSteps(current, target, steps, kPaletteTransitionDivisor);
  *firstStep = steps[7].peGreen;
  for (int pass = 1; pass <= 40; ++pass) {
    int done = AdvancePaletteTowardTarget(current, target, steps);
    if (pass == 1) *afterOne = current[7].peGreen;
    EXPECT_EQ(current[7].peFlags, 0x11) << "the flags byte moved";
    if (done) {
      EXPECT_EQ(current[7].peRed, c.to);
      return pass;
    }
  }
  return -1;
}

}  // namespace

TEST(PaletteSteps, EveryChannelReachesItsTargetWithinFifteenPasses) {
  struct Row {
    int passes;
    uint8_t step, afterOne;
    Channel channel;
  };
  const Row rows[] = {
      {15, 18, 237, {255, 0}},                        // 255 apart: 18 a pass
      {15, 18, 18, {0, 255}},  {1, 0, 77, {77, 77}},  // equal colours end in one pass
      {1, 1, 6, {5, 6}},                              // 1 apart: one step lands on it
      {15, 14, 186, {200, 0}},                        // 200 / 15 + 1 = 14; the last pass lands on the target
      {3, 1, 1, {0, 3}},                              // below 15 apart: one a pass
  };
  for (const Row& row : rows) {
    uint8_t step = 0, afterOne = 0;
    EXPECT_EQ(row.passes, PassesToTarget(row.channel, &step, &afterOne))
        << int(row.channel.from) << "->" << int(row.channel.to);
    EXPECT_EQ(row.step, step);
    EXPECT_EQ(row.afterOne, afterOne);
  }
}

TEST(PaletteSteps, ChannelsOfOneEntryMoveApartAndEqualOnesStay) {
  PALETTEENTRY current[256] = {}, target[256] = {}, steps[256];
  current[3] = {250, 10, 90, 7};
  target[3] = {0, 40, 90, 9};
  PreparePaletteTransitionSteps(current, target, steps, kPaletteTransitionDivisor);
  EXPECT_EQ(0, AdvancePaletteTowardTarget(current, target, steps));
  EXPECT_EQ(current[3].peRed, 250 - 17);
  EXPECT_EQ(current[3].peGreen, 10 + 3);
  EXPECT_EQ(current[3].peBlue, 90);
  EXPECT_EQ(current[3].peFlags, 7);
  EXPECT_EQ(current[4].peRed, 0);
}

class PaletteWorker : public ShellTest {
 protected:
  void StartFade(uint32_t from, uint32_t to) {
    FillOriginalPaletteRange(g_currentPalette, 0, 255, from);
    FillOriginalPaletteRange(g_targetPalette, 0, 255, to);
    __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut | kPresentationPaletteReapply, __ATOMIC_ACQ_REL);
    StartOriginalPaletteTransition(30);
  }
  uint32_t DeviceEntry(int i) {
    uint32_t entry;
    memcpy(&entry, &palette_->entries[i], 4);
    return entry;
  }
};

TEST_F(PaletteWorker, CompletesAFadeOnTheDevicePaletteAndRestoresThePointerPriority) {
  BindDevicePalette(0x00ffffff);
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_mainThreadHandle, 0, 0,
                              DUPLICATE_SAME_ACCESS));
  StartFade(0x00ffffff, 0x00000000);
  EXPECT_EQ(g_presentationFlags & (kPresentationFading | kPresentationFadedOut), kPresentationFading);
  EXPECT_EQ(g_transitionDeadline, 10000u + kPaletteTransitionDeadlineMs);

  int passes = 0;
  while ((g_presentationFlags & kPresentationFading) != 0 && passes < 30) {
    ASSERT_EQ(StepPaletteWorker(), kPaletteWorkerStepped);
    ++passes;
    if ((g_presentationFlags & kPresentationFading) != 0) {
      EXPECT_EQ(GetThreadPriority(g_mainThreadHandle), THREAD_PRIORITY_BELOW_NORMAL);
    }
    if (passes == 1) {
      EXPECT_EQ(DeviceEntry(9), 0x00EDEDEDu) << "each pass reaches the device palette";
    }
  }
  EXPECT_EQ(passes, 15);
  EXPECT_EQ(g_presentationFlags & kPresentationPaletteReapply, 0u);
  EXPECT_EQ(GetThreadPriority(g_mainThreadHandle), THREAD_PRIORITY_NORMAL);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(DeviceEntry(i), 0u);
  CloseHandle(g_mainThreadHandle);
  g_mainThreadHandle = nullptr;
}

TEST_F(PaletteWorker, CutsAFadeAtItsDeadlineWithCurrentEqualToTarget) {
  BindDevicePalette(0);
  StartFade(0x00000000, 0x00c08040);
  FakeTick() += kPaletteTransitionDeadlineMs;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerStepped);
  EXPECT_NE(g_presentationFlags & kPresentationFading, 0u) << "at the deadline itself the fade goes on";
  FakeTick() += 1;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerStepped);
  EXPECT_EQ(g_presentationFlags & (kPresentationFading | kPresentationPaletteReapply), 0u);
  EXPECT_EQ(0, memcmp(g_currentPalette, g_targetPalette, kPaletteBytes));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(DeviceEntry(i), 0x00c08040u);
}

TEST_F(PaletteWorker, StandsStillWhilePausedAndEndsOnQuit) {
  BindDevicePalette(0);
  StartFade(0x00000000, 0x00ffffff);
  g_presentationFlags |= kPresentationPaused;
  FakeTick() += 2 * kPaletteTransitionDeadlineMs;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerIdle);
  EXPECT_EQ(g_currentPalette[0], 0u);
  EXPECT_EQ(DeviceEntry(0), 0u);
  g_presentationFlags |= kPresentationQuitting;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerEnd);
}

TEST_F(PaletteWorker, AReapplySetsTheCurrentPaletteOnce) {
  BindDevicePalette(0);
  FillOriginalPaletteRange(g_currentPalette, 0, 255, 0x00030201);
  g_presentationFlags |= kPresentationPaletteReapply;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerStepped);
  EXPECT_EQ(g_presentationFlags & kPresentationPaletteReapply, 0u);
  EXPECT_EQ(DeviceEntry(200), 0x00030201u);
}

TEST_F(PaletteWorker, WithoutADevicePaletteAFadeStillRunsToItsEnd) {
  StartFade(0x00ffffff, 0);
  for (int pass = 0; pass < 15; ++pass) StepPaletteWorker();
  EXPECT_EQ(g_presentationFlags & kPresentationFading, 0u);
  EXPECT_EQ(g_currentPalette[100], 0u);
}

TEST_F(PaletteWorker, TheWaitReturnsAtOnceOnceTheGameQuits) {
  StartFade(0x00ffffff, 0);
  g_presentationFlags |= kPresentationQuitting;
  WaitForOriginalPaletteTransition();
  EXPECT_NE(g_presentationFlags & kPresentationFading, 0u);
}

// The worker thread itself: it suspends when idle, a fade start resumes it,
// and it ends on the quitting flag, retiring its handle.
TEST_F(PaletteWorker, TheThreadWakesForAFadeAndEndsOnQuit) {
  BindDevicePalette(0x00ffffff);
  HANDLE thread = StartPaletteWorkerThread();
  ASSERT_NE(thread, nullptr);
  StartFade(0x00ffffff, 0x00102030);
  WaitForOriginalPaletteTransition();
  EXPECT_EQ(DeviceEntry(17), 0x00102030u);
  __atomic_or_fetch(&g_presentationFlags, kPresentationQuitting, __ATOMIC_ACQ_REL);
  while (WaitForSingleObject(thread, 10) == WAIT_TIMEOUT) ResumeOriginalPaletteWorker();
  EXPECT_EQ(reinterpret_cast<uintptr_t>(g_movieWorkerHandle), 0xffffffffu);
  CloseHandle(thread);
}
