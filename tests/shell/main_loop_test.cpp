// The frame and the view switch over scripted view callbacks, on the real
// display context (dummy video driver), the real palette worker thread and
// the real transitions of the host loop: the test bodies run on the game
// fiber, the clock is injected and the limiter's waits are caught.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entity/image_vars.h"
#include "extras/gameplay_qol.h"
#include "os/handle.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/message_queue.h"
#include "platform/sdl_window.h"
#include "platform/test_log.h"
#include "platform/view_transition.h"
#include "platform/window.h"
#include "runtime/file_wrappers.h"
#include "runtime/image_vars.h"
#include "shell/movie_queue.h"
#include "shell_fixture.h"

namespace {

struct Script {
  int updates = 0;
  int newUpdates = 0;
  int inits = 0;
  int forwardingInits = 0;
  int teardowns = 0;
  int restores = 0;
  int requestAtUpdate = 0;     // the update that stores a pending view
  uint32_t tickPerUpdate = 0;  // how far an update moves the clock
  uint64_t cadenceAtFirstNewUpdate = 0;
  int restoreHeldUiLock = 0;
  int flips = 0;
  int lostFlips = 0;           // flips still to answer DDERR_SURFACELOST
  int createSurfaceFails = 0;  // primary creations still to fail
  int createSurfaceCalls = 0;
  std::vector<uint32_t> sleeps;
};
Script g_script;

void NewUpdate(void*) {
  if (++g_script.newUpdates == 1) g_script.cadenceAtFirstNewUpdate = og_pack_g_currentEntityCadence;
}
void NewView(void*) {
  ++g_script.inits;
  g_updateViewCallback = NewUpdate;
  g_activeViewId = kViewCredits;
}
void SailingView(void*) {
  ++g_script.inits;
  g_updateViewCallback = NewUpdate;
  g_activeViewId = kViewSailing;
}
// A view whose first update, run while the switch prepares it, asks for an
// adviser movie (a file that is not there: the worker takes it and drops it).
constexpr const char kPreparingMovie[] = "gfx/ad/none.smk";
void MovieUpdate(void*) {
  if (++g_script.newUpdates == 1) RequestOriginalQueuedMovie(kPreparingMovie, 0, 1, nullptr, 0);
}
void MovieView(void*) {
  ++g_script.inits;
  g_updateViewCallback = MovieUpdate;
  g_activeViewId = kViewCredits;
}

// An initializer that finds it cannot stay and asks for another view.
void ForwardingView(void*) {
  ++g_script.forwardingInits;
  g_pendingViewCallback = NewView;
}
void OldUpdate(void*) {
  FakeTick() += g_script.tickPerUpdate;
  if (++g_script.updates == g_script.requestAtUpdate) g_pendingViewCallback = NewView;
}
void OldTeardown(void*) { ++g_script.teardowns; }
int CountingRestore(void*) {
  ++g_script.restores;
  auto* lock = reinterpret_cast<CRITICAL_SECTION*>(g_uiCriticalSection);
  g_script.restoreHeldUiLock = lock->OwningThread == GetCurrentThreadId();
  return 1;
}
void CatchSleep(uint32_t ms) { g_script.sleeps.push_back(ms); }

const SurfaceVtable* g_realSurfaceTable;
SurfaceVtable g_scriptedSurfaceTable;
HRESULT ScriptedFlip(ShimSurface* surface, ShimSurface* target, DWORD flags) {
  ++g_script.flips;
  if (g_script.lostFlips > 0) {
    --g_script.lostFlips;
    return static_cast<HRESULT>(0x887601C2u);
  }
  return g_realSurfaceTable->Flip(surface, target, flags);
}

const DrawVtable* g_realDrawTable;
DrawVtable g_scriptedDrawTable;
HRESULT ScriptedCreateSurface(DrawFace* face, DDSURFACEDESC2* desc, ShimSurface** out, void* outer) {
  ++g_script.createSurfaceCalls;
  if (g_script.createSurfaceFails > 0) {
    --g_script.createSurfaceFails;
    return DDERR_INVALIDCAPS;
  }
  HRESULT result = g_realDrawTable->CreateSurface(face, desc, out, outer);
  if (result == 0) (*out)->table = &g_scriptedSurfaceTable;
  return result;
}

std::function<void()> g_body;
int BodyLoop(HINSTANCE, HINSTANCE, LPSTR, int) {
  g_body();
  return 0;
}
// Runs the body as the game's main loop, on the game fiber of the host loop.
void OnGameFiber(std::function<void()> body) {
  g_body = std::move(body);
  ViewTransitionRun(BodyLoop, nullptr, nullptr, nullptr, 0);
}

int Frame() {
  int exitCode = -1;
  EXPECT_EQ(RunOriginalGameFrame(&exitCode), 0);
  return exitCode;
}

class MainLoop : public ShellTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SALTMARROW_EXIT_AFTER_MS");
    WindowQueueReset();
    ShellTest::SetUp();
    // The world camera of a step, as the entity system applies it.
    SetGameLoopServices({nullptr, nullptr,
                         [](int) {
                           g_cameraOriginX = g_cameraTargetX;
                           g_cameraOriginY = g_cameraTargetY;
                         },
                         nullptr, nullptr, nullptr});
    g_script = Script{};
    DirectDrawContextSettings settings{};
    settings.width = 800, settings.height = 600, settings.bitsPerPixel = 8, settings.backBufferCount = 1;
    settings.windowName = "Saltmarrow";
    settings.windowProcedure = DefWindowProcA;
    ASSERT_EQ(InitializeOriginalInputAndUi(&settings), 0);
    CopyOriginalDisplayObjects();
    g_realSurfaceTable = g_primarySurface->table;
    g_scriptedSurfaceTable = *g_realSurfaceTable;
    g_scriptedSurfaceTable.Flip = ScriptedFlip;
    g_primarySurface->table = &g_scriptedSurfaceTable;
    g_realDrawTable = g_directDrawDevice->table;
    g_scriptedDrawTable = *g_realDrawTable;
    g_scriptedDrawTable.CreateSurface = ScriptedCreateSurface;
    g_directDrawDevice->table = &g_scriptedDrawTable;
    SetOriginalFrameSleepForTest(CatchSleep);
  }
  void TearDown() override {
    StopWorker();
    SetOriginalFrameSleepForTest(nullptr);
    SetGameLoopServices({});
    if (g_directDrawDevice != nullptr) g_directDrawDevice->table = g_realDrawTable;
    if (g_uiRenderContext != nullptr && g_uiRenderContext->primarySurface != nullptr)
      g_uiRenderContext->primarySurface->table = g_realSurfaceTable;
    ReleaseOriginalInputAndUi();
    WindowShutdown();
    WindowQueueReset();
    ShellTest::TearDown();
  }
  void StartWorker() {
    worker_ = StartPaletteWorkerThread();
    ASSERT_NE(worker_, nullptr);
  }
  void StopWorker() {
    if (worker_ == nullptr) return;
    RequestPaletteWorkerStop(1);
    while (WaitForSingleObject(worker_, 10) == WAIT_TIMEOUT) ResumeOriginalPaletteWorker();
    RequestPaletteWorkerStop(0);
    CloseHandle(worker_);
    worker_ = nullptr;
  }
  // The old view: a scripted update and teardown in view 0x2.
  static void EnterOldView(bool simulation, uint32_t speed) {
    g_updateViewCallback = OldUpdate;
    g_teardownViewCallback = OldTeardown;
    g_activeViewId = kViewSailing;
    g_gameSpeedLevel = speed;
    if (simulation) g_presentationFlags |= kPresentationSimulationView;
  }
  HANDLE worker_ = nullptr;
  TestLog log_;
};

}  // namespace

TEST_F(MainLoop, ASimulationViewRunsItsSpeedInStepsUntilAStepChangesTheView) {
  struct Row {
    const char* what;
    bool simulation;
    uint32_t speed;
    int requestAt;
    int updates;
  };
  const Row rows[] = {
      {"speed 64 in a simulation view", true, 64, 0, 64},
      {"speed 64 elsewhere", false, 64, 0, 1},
      {"a request stored by the third step", true, 8, 3, 3},
      {"a request in a view of one step", false, 8, 1, 1},
  };
  for (const Row& row : rows) {
    OnGameFiber([&] {
      ResetShellState();
      CopyOriginalDisplayObjects();
      g_script.updates = 0;
      g_script.requestAtUpdate = row.requestAt;
      EnterOldView(row.simulation, row.speed);
      uint64_t cadence = og_pack_g_currentEntityCadence;
      uint32_t rounds = ViewTransitionHostRounds();
      Frame();
      EXPECT_EQ(g_script.updates, row.updates) << row.what;
      EXPECT_EQ(og_pack_g_currentEntityCadence - cadence, static_cast<uint64_t>(row.updates)) << row.what;
      // Every step but the last yields to the host once.
      EXPECT_GE(ViewTransitionHostRounds() - rounds, static_cast<uint32_t>(row.updates - 1)) << row.what;
      EXPECT_EQ(g_script.inits, 0) << row.what << ": the switch waits for the next frame";
    });
  }
}

TEST_F(MainLoop, ARequestDuringAFadeWaitsThenSwitchesThroughTheNamedPhases) {
  OnGameFiber([&] {
    EnterOldView(false, 4);
    g_restoreViewCallback = CountingRestore;
    FillOriginalPaletteRange(g_gamePaletteEntries, 0, 255, 0x00405060);
    g_pendingViewCallback = NewView;
    g_presentationFlags |= kPresentationFading;  // the requester's fade-out, with no worker yet
    Frame();
    Frame();
    EXPECT_NE(g_presentationFlags & kPresentationSwitching, 0u);
    EXPECT_EQ(g_script.updates, 2) << "the old view keeps updating during its fade-out";
    EXPECT_EQ(g_script.inits, 0);

    StartWorker();
    while ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationFading) != 0) OsSleep(1);
    uint64_t cadence = og_pack_g_currentEntityCadence;
    Frame();
    EXPECT_EQ(g_script.teardowns, 1);
    EXPECT_EQ(g_teardownViewCallback, nullptr);
    EXPECT_EQ(g_script.inits, 1);
    EXPECT_EQ(g_pendingViewCallback, nullptr);
    EXPECT_EQ(g_script.cadenceAtFirstNewUpdate, cadence) << "the preparing update gets no cadence step";
    EXPECT_EQ(g_script.newUpdates, 2) << "once while preparing, once as the frame's step";
    EXPECT_EQ(og_pack_g_currentEntityCadence, cadence + 1);
    EXPECT_EQ(g_presentationFlags & (kPresentationSwitching | kPresentationFading), 0u);
    EXPECT_EQ(g_gameSpeedLevel, 1u);
    EXPECT_EQ(g_currentPalette[77], 0x00405060u) << "faded in to the game palette";
  });
  std::vector<std::string> phases;
  for (const std::string& line : log_.Lines())
    if (line.rfind("transition: begin", 0) == 0 || line.rfind("transition: L", 0) == 0 ||
        line.rfind("transition: P", 0) == 0)
      phases.push_back(line.substr(0, line.find(" (")));
  EXPECT_EQ(phases, (std::vector<std::string>{"transition: begin Leaving screen", "transition: Loading screen",
                                              "transition: Preparing screen"}));
  EXPECT_EQ(g_script.restores, 0);
}

TEST_F(MainLoop, AMovieAskedForWhileTheSwitchPreparesStartsOnceItEnds) {
  OnGameFiber([&] {
    ResetOriginalMovieRequests(1);
    EnterOldView(false, 1);
    StartWorker();
    g_pendingViewCallback = MovieView;
    Frame();
    EXPECT_EQ(g_script.inits, 1);
    EXPECT_EQ(g_presentationFlags & kPresentationSwitching, 0u);
    // The worker sees the request only after the switch: no movie starts
    // during one. The queue is looked at under its lock, as the worker
    // changes it.
    auto started = [] {
      AdviserMovieLock lock;
      return strcmp(g_lastMoviePath, kPreparingMovie) == 0 && g_movieQueueHead == nullptr;
    };
    bool seen = false;
    for (int i = 0; i < 2000 && !(seen = started()); ++i) OsSleep(1);
    EXPECT_TRUE(seen) << "the movie asked for during the switch starts once it ends";
  });
}

TEST_F(MainLoop, AViewAnInitializerAsksForIsKeptAndTakenNext) {
  OnGameFiber([&] {
    EnterOldView(false, 1);
    StartWorker();
    g_pendingViewCallback = ForwardingView;
    Frame();
    EXPECT_EQ(g_script.forwardingInits, 1);
    EXPECT_EQ(g_pendingViewCallback, NewView) << "the initializer's own request is not dropped";
    Frame();
    EXPECT_EQ(g_script.inits, 1);
    EXPECT_EQ(g_activeViewId, kViewCredits);
    EXPECT_EQ(g_pendingViewCallback, nullptr);
  });
}

TEST_F(MainLoop, WithTheExtensionsOnEachViewKeepsItsOwnSpeed) {
  struct Row {
    int qol;
    uint32_t creditsFirst, sailingAgain, creditsAgain;
  } rows[] = {{1, 1, 4, 6}, {0, 1, 1, 1}};
  OnGameFiber([&] {
    StartWorker();
    for (const Row& row : rows) {
      GameplayQolSetForTest(row.qol);
      EnterOldView(false, 4);
      g_pendingViewCallback = NewView;
      Frame();
      ASSERT_EQ(g_activeViewId, kViewCredits);
      EXPECT_EQ(g_gameSpeedLevel, row.creditsFirst) << "switch " << row.qol;
      g_gameSpeedLevel = 6;
      g_pendingViewCallback = SailingView;
      Frame();
      ASSERT_EQ(g_activeViewId, kViewSailing);
      EXPECT_EQ(g_gameSpeedLevel, row.sailingAgain) << "switch " << row.qol;
      g_pendingViewCallback = NewView;
      Frame();
      EXPECT_EQ(g_gameSpeedLevel, row.creditsAgain) << "switch " << row.qol;
    }
  });
  GameplayQolSetForTest(0);
}

TEST_F(MainLoop, ANullUpdateGetsNoCameraTickOrCadenceStep) {
  OnGameFiber([&] {
    g_activeViewId = kViewSailing;
    g_cameraOriginX = g_cameraOriginY = 0;
    g_cameraTargetX = g_cameraTargetY = 640;
    uint64_t cadence = og_pack_g_currentEntityCadence;
    Frame();
    EXPECT_EQ(og_pack_g_currentEntityCadence, cadence);
    EXPECT_EQ(g_cameraOriginX, 0);
    g_updateViewCallback = NoOpCallback;
    Frame();
    EXPECT_EQ(og_pack_g_currentEntityCadence, cadence + 1);
    EXPECT_EQ(g_cameraOriginX, 640) << "a step applies the camera";
    EXPECT_EQ(g_script.flips, 2);
  });
}

TEST_F(MainLoop, PauseStillPresentsAndPacesButNeitherSwitchesNorUpdates) {
  OnGameFiber([&] {
    EnterOldView(true, 4);
    g_pendingViewCallback = NewView;
    g_presentationFlags |= kPresentationPaused | kPresentationFrameLock;
    Frame();
    EXPECT_EQ(g_script.updates, 0);
    EXPECT_EQ(g_script.inits, 0);
    EXPECT_EQ(g_presentationFlags & kPresentationSwitching, 0u);
    EXPECT_EQ(g_script.flips, 1);
    EXPECT_EQ(g_script.sleeps, std::vector<uint32_t>{1000 / kDefaultFrameRate});
  });
}

TEST_F(MainLoop, InactiveOrQuittingNeitherDrawsNorSleeps) {
  for (uint32_t flag : {kPresentationInactive, kPresentationQuitting}) {
    OnGameFiber([&] {
      g_script = Script{};
      EnterOldView(false, 1);
      g_presentationFlags = flag | kPresentationFrameLock;
      Frame();
      EXPECT_EQ(g_script.updates, 0) << flag;
      EXPECT_EQ(g_script.flips, 0) << flag;
      EXPECT_TRUE(g_script.sleeps.empty()) << flag;
    });
  }
}

TEST_F(MainLoop, TheLimiterWaitsForTheRestOfTheFrameInWholeMilliseconds) {
  struct Row {
    uint32_t rate;
    uint32_t frameTakes;
    std::vector<uint32_t> sleeps;
  };
  const Row rows[] = {
      {20, 0, {50}}, {60, 0, {16}}, {15, 0, {66}}, {20, 10, {40}}, {20, 50, {}}, {60, 90, {}},
      // A clock that steps back 45,000 s within the frame waits one period.
      {20, 0u - 45000000u, {50}},
  };
  for (const Row& row : rows) {
    OnGameFiber([&] {
      g_script = Script{};
      EnterOldView(false, 1);
      g_script.tickPerUpdate = row.frameTakes;
      g_presentationFlags = kPresentationFrameLock;
      g_targetFrameRate = row.rate;
      Frame();
      EXPECT_EQ(g_script.sleeps, row.sleeps) << row.rate << " fps, frame of " << row.frameTakes << " ms";
      g_presentationFlags = 0;
      Frame();
      EXPECT_EQ(g_script.sleeps, row.sleeps) << "without the frame lock no frame sleeps";
    });
  }
}

TEST_F(MainLoop, WmQuitEndsTheLoopWithItsWParam) {
  OnGameFiber([&] {
    EnterOldView(false, 1);
    PostQuitMessage(7);
    int exitCode = -1;
    EXPECT_EQ(RunOriginalGameFrame(&exitCode), 1);
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(g_script.updates, 0);
  });
}

TEST_F(MainLoop, ALostSurfaceRebuildsTheChainInTheSameFrame) {
  FillOriginalPaletteRange(g_currentPalette, 0, 255, 0x00112233);
  g_restoreViewCallback = CountingRestore;
  g_script.lostFlips = 1;
  Frame();
  EXPECT_EQ(g_script.flips, 1);
  EXPECT_EQ(g_script.createSurfaceCalls, 1) << "a new primary was made";
  ASSERT_NE(g_primarySurface, nullptr);
  EXPECT_EQ(g_primarySurface, g_uiRenderContext->primarySurface);
  EXPECT_EQ(g_backBufferSurface, g_uiRenderContext->backBuffer);
  EXPECT_NE(g_backBufferSurface, nullptr);
  ASSERT_NE(g_devicePalette, nullptr);
  EXPECT_EQ(g_devicePalette, g_primarySurface->palette);
  EXPECT_EQ(g_devicePalette->entries[9].peGreen, 0x22);
  EXPECT_EQ(g_script.restores, 1);
  EXPECT_EQ(g_script.restoreHeldUiLock, 1) << "the restore callback runs under the UI lock";
  Frame();
  EXPECT_EQ(g_script.flips, 2) << "the next frame flips the new chain";
}

TEST_F(MainLoop, AFailedRebuildLeavesNothingReleasedInUseAndRetriesEachFrame) {
  g_restoreViewCallback = CountingRestore;
  g_script.lostFlips = 1;
  g_script.createSurfaceFails = 2;
  Frame();
  EXPECT_EQ(g_primarySurface, nullptr);
  EXPECT_EQ(g_backBufferSurface, nullptr);
  EXPECT_EQ(g_devicePalette, nullptr);
  EXPECT_EQ(g_uiRenderContext->primarySurface, nullptr);
  EXPECT_EQ(g_uiRenderContext->palette, nullptr);
  // The fade worker and the surface fills find nothing to touch.
  g_presentationFlags |= kPresentationPaletteReapply;
  EXPECT_EQ(StepPaletteWorker(), kPaletteWorkerStepped);
  FillOriginalSurface(g_primarySurface, 0);
  FillOriginalSurface(g_backBufferSurface, 0);
  Frame();
  EXPECT_EQ(g_script.createSurfaceCalls, 2);
  EXPECT_EQ(g_primarySurface, nullptr);
  EXPECT_EQ(g_script.restores, 0);
  Frame();
  EXPECT_EQ(g_script.createSurfaceCalls, 3);
  ASSERT_NE(g_primarySurface, nullptr);
  EXPECT_EQ(g_script.restores, 1);
  EXPECT_EQ(log_.Count("display: the flip chain could not be rebuilt"), 1);
  EXPECT_EQ(log_.Count("display: the flip chain was rebuilt"), 1);
}
