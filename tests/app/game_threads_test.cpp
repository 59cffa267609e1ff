// The game's thread start and join, live and under forced record mode.
#include "app/game_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../platform/test_log.h"
#include "app/startup.h"
#include "gfx/pointer_worker.h"
#include "os/event.h"
#include "os/thread.h"
#include "platform/lockstep.h"
#include "runtime/game_thread_start.h"
#include "runtime/replay/replay.h"
#include "shell/palette_worker.h"

namespace {

bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return condition();
}

// Parked with its context saved: in self-suspension, not at the start gate.
bool SelfSuspended(HANDLE thread) {
  auto* object = reinterpret_cast<OsThread*>(OsObjectOf(thread, kOsObjectThread));
  constexpr uint32_t kSuspended = kOsThreadParked | kOsThreadContextSaved;
  return object != nullptr && (__atomic_load_n(&object->state, __ATOMIC_ACQUIRE) & kSuspended) == kSuspended;
}

class GameThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LockstepInitialize();
    ReplaySetModeForTest(kReplayOff);
    RequestPaletteWorkerStop(0);
    RequestOriginalPointerWorkerStop(0);
  }
  void TearDown() override {
    ReplaySetModeForTest(kReplayOff);
    LockstepResetForTest();
  }
};

TEST_F(GameThreadsTest, LiveWorkersRunAndJoinWithTheirSlotsCleared) {
  uintptr_t pointer = OriginalBeginThread(RunOriginalPointerWorker, 0, nullptr);
  uintptr_t palette = OriginalBeginThread(RunPaletteWorker, 0, nullptr);
  ASSERT_NE(pointer, kBeginThreadFailed);
  ASSERT_NE(palette, kBeginThreadFailed);
  EXPECT_EQ(reinterpret_cast<HANDLE>(pointer), g_livePointerThread);
  EXPECT_EQ(reinterpret_cast<HANDLE>(palette), g_livePaletteThread);
  // The palette worker sits in its idle self-suspension when the join starts.
  EXPECT_TRUE(WaitFor([] { return SelfSuspended(g_livePaletteThread); }));
  RequestOriginalPointerWorkerStop(1);
  RequestPaletteWorkerStop(1);
  OriginalJoinGameWorkers();
  EXPECT_EQ(g_livePointerThread, nullptr);
  EXPECT_EQ(g_livePaletteThread, nullptr);
  // The pointer worker ran: its duplicate handle was there to be closed.
  EXPECT_EQ(g_mainThreadHandle, reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)));
}

// The shell starts and joins its workers through the runtime's door: the
// wiring must have handed it the start that keeps the live handles.
TEST_F(GameThreadsTest, ConnectedRoomsStartAndJoinTheLiveWorkersThroughTheRuntime) {
  ConnectRooms();
  EXPECT_NE(BeginGameThread(RunOriginalPointerWorker, 0, nullptr), kBeginThreadFailed);
  EXPECT_NE(BeginGameThread(RunPaletteWorker, 0, nullptr), kBeginThreadFailed);
  EXPECT_NE(g_livePointerThread, nullptr);
  EXPECT_NE(g_livePaletteThread, nullptr);
  RequestOriginalPointerWorkerStop(1);
  RequestPaletteWorkerStop(1);
  JoinGameWorkers();
  EXPECT_EQ(g_livePointerThread, nullptr);
  EXPECT_EQ(g_livePaletteThread, nullptr);
  SetGameThreadServices({});
}

std::atomic<int> g_ran[9];
std::atomic<uintptr_t> g_stackSeen[9];

void CountedWorker(void* argument) {
  int local = 0;
  auto index = reinterpret_cast<uintptr_t>(argument);
  g_stackSeen[index] = reinterpret_cast<uintptr_t>(&local);
  g_ran[index] = 1;
}

TEST_F(GameThreadsTest, UnderRecordNineWorkersEightScheduledOneFreeAllOnLowStacks) {
  TestLog log;
  ReplaySetModeForTest(kReplayRecord);
  for (auto& ran : g_ran) ran = 0;
  for (uintptr_t i = 0; i < 9; ++i) ASSERT_NE(OriginalBeginThread(CountedWorker, 0, reinterpret_cast<void*>(i)),
                                              kBeginThreadFailed);
  EXPECT_EQ(log.Count("lockstep: more than 8 worker threads; the new one runs free"), 1);
  EXPECT_TRUE(WaitFor([] { return g_ran[8] == 1; }));  // without any round
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g_ran[i], 0) << i;
  Sleep(0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(g_ran[i], 1) << i;
    EXPECT_LT(g_stackSeen[i].load(), 0x100000000ull) << i;
  }
}

DWORD WaitOnEvent(void* event) {
  OsEventWait(static_cast<OsEventState*>(event), INFINITE);
  return 0;
}

TEST_F(GameThreadsTest, JoinUnderRecordOrReplayReturnsAtOnce) {
  OsEventState release;
  OsEventInit(&release, 1, 0);
  HANDLE blocked = CreateThread(nullptr, 0, WaitOnEvent, &release, 0, nullptr);
  ASSERT_NE(blocked, nullptr);
  for (int mode : {kReplayRecord, kReplayReplay}) {
    ReplaySetModeForTest(mode);
    g_livePaletteThread = blocked;
    OriginalJoinGameWorkers();
    EXPECT_EQ(g_livePaletteThread, blocked);
  }
  g_livePaletteThread = nullptr;
  OsEventSet(&release);
  EXPECT_EQ(WaitForSingleObject(blocked, 5000), WAIT_OBJECT_0);
  OsCloseHandle(blocked);
  OsEventDestroy(&release);
}

}  // namespace
