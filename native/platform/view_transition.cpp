#include "platform/view_transition.h"

#include "os/clock.h"
#include "os/fiber.h"
#include "os/process_info.h"
#include "os/srw_lock.h"
#include "platform/fiber_stack.h"
#include "platform/lockstep.h"
#include "platform/window.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "runtime/replay/replay.h"

namespace {

constexpr uint64_t kStepReportMs = 100;
constexpr uint64_t kResourceYieldMs = 8;

struct GameCall {
  GameMainLoop function;
  HINSTANCE instance;
  HINSTANCE previousInstance;
  LPSTR commandLine;
  uint32_t showCommand;
};

// Used only on the main thread; host and game never run at the same time.
struct HostState {
  OsFiber* hostFiber;
  OsFiber* gameFiber;
  FiberStack gameStack;
  uint32_t ownerThread;  // read by other threads through InGame
  int32_t finished;
  GameCall call;
  int32_t result;
  uint32_t waitMilliseconds;
  uint64_t lastYield;
  uint32_t hostRounds;
};

// Guarded by stateLock: the pointer worker reads it.
struct TransitionState {
  int32_t enabled;
  int32_t inputBlocked;
  int32_t refreshPending;
  int32_t depth;
  uint32_t resources;
  uint64_t lastStep;
  uint64_t started;
  const char* phaseName;
  uint32_t phaseThread;
  int32_t serial;
};

HostState g_host;
TransitionState g_transition;
SRWLOCK g_stateLock = SRWLOCK_INIT;
int g_failFiber;
ViewTransitionButtonReset g_buttonReset;
// Changed only by a holder of the UI lock, so read under it it is exact.
uint32_t g_inputLockEntries;

uint64_t Now() { return GetTickCount64(); }

void LogStep(uint64_t step, uint32_t resource, const char* phase) {
  if (step >= kStepReportMs)
    ReferenceLog("transition: step %llu ms after resource %lu in %s", static_cast<unsigned long long>(step), resource,
                 phase);
}

// The guard of phase, end and resource: an open transition of this thread.
int OwnsOpenTransition() {
  return g_transition.enabled && g_transition.depth > 0 && g_transition.phaseThread == GetCurrentThreadId();
}

void RunGame(void*) {
  GameCall& call = g_host.call;
  g_host.result = call.function(call.instance, call.previousInstance, call.commandLine,
                                static_cast<int>(call.showCommand));
  AcquireSRWLockExclusive(&g_stateLock);
  int open = g_transition.phaseThread == GetCurrentThreadId() ? g_transition.depth : 0;
  g_transition.enabled = 0;
  g_transition.depth = 0;
  g_transition.phaseName = nullptr;
  ++g_transition.serial;
  g_transition.refreshPending = 1;
  ReleaseSRWLockExclusive(&g_stateLock);
  // Transitions the main loop left open are closed here.
  for (int i = 0; i < open; ++i) ViewTransitionUnlockInput();
  g_host.finished = 1;
  OsSwitchToFiber(g_host.hostFiber);
}

void HostProgress() {
  ++g_host.hostRounds;
  AcquireSRWLockShared(&g_stateLock);
  const char* name = g_transition.phaseName;
  uint32_t resources = g_transition.resources;
  int32_t serial = g_transition.serial;
  ReleaseSRWLockShared(&g_stateLock);
  WindowTransitionProgress(name, static_cast<int>(resources), serial);
  AcquireSRWLockExclusive(&g_stateLock);
  if (g_transition.serial == serial) {
    g_transition.refreshPending = 0;
    if (g_transition.depth == 0) g_transition.inputBlocked = 0;
  }
  ReleaseSRWLockExclusive(&g_stateLock);
}

int CreateGameFiber() {
  if (g_failFiber) return 0;
  if (!FiberStackPlace(kGameFiberReserve, "game fiber stack", &g_host.gameStack)) return 0;
  g_host.gameFiber = OsCreateFiber(g_host.gameStack.base, g_host.gameStack.size, RunGame, nullptr);
  if (g_host.gameFiber == nullptr) FiberStackRelease(&g_host.gameStack);
  return g_host.gameFiber != nullptr;
}

void StartHost(const GameCall& call) {
  __atomic_store_n(&g_host.ownerThread, GetCurrentThreadId(), __ATOMIC_RELEASE);
  g_host.finished = 0;
  g_host.lastYield = Now();
  AcquireSRWLockExclusive(&g_stateLock);
  g_transition.enabled = 1;
  g_transition.depth = 0;
  g_transition.inputBlocked = 0;
  g_transition.refreshPending = 0;
  g_transition.phaseName = nullptr;
  g_transition.resources = 0;
  ReleaseSRWLockExclusive(&g_stateLock);
  g_host.call = call;
}

void StopHost(int converted) {
  OsDeleteFiber(g_host.gameFiber);
  FiberStackRelease(&g_host.gameStack);
  g_host.gameFiber = nullptr;
  g_host.hostFiber = nullptr;
  __atomic_store_n(&g_host.ownerThread, 0u, __ATOMIC_RELEASE);
  if (converted) OsConvertFiberToThread();
}

}  // namespace

int ViewTransitionRun(GameMainLoop mainLoop, HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                      int showCommand) {
  if (ReplayMode() != kReplayOff || !WindowUseSdl())
    return mainLoop(instance, previousInstance, commandLine, showCommand);
  int converted = 0;
  g_host.hostFiber = OsCurrentFiber();
  if (g_host.hostFiber == nullptr) {
    g_host.hostFiber = OsConvertThreadToFiber();
    converted = g_host.hostFiber != nullptr;
  }
  if (g_host.hostFiber == nullptr) return mainLoop(instance, previousInstance, commandLine, showCommand);
  if (!CreateGameFiber()) {
    if (converted) OsConvertFiberToThread();
    g_host.hostFiber = nullptr;
    return mainLoop(instance, previousInstance, commandLine, showCommand);
  }
  StartHost(GameCall{mainLoop, instance, previousInstance, commandLine, static_cast<uint32_t>(showCommand)});
  do {
    OsSwitchToFiber(g_host.gameFiber);
    HostProgress();
    if (!g_host.finished) WindowPacedSleep(g_host.waitMilliseconds);
  } while (!g_host.finished);
  StopHost(converted);
  return g_host.result;
}

int InGame() {
  return GetCurrentThreadId() == __atomic_load_n(&g_host.ownerThread, __ATOMIC_ACQUIRE) &&
         g_host.gameFiber != nullptr && OsCurrentFiber() == g_host.gameFiber;
}

void YieldToHost(uint32_t ms) {
  if (!InGame()) return;
  g_host.waitMilliseconds = ms;
  OsSwitchToFiber(g_host.hostFiber);
  g_host.lastYield = Now();
}

int ViewTransitionWaitForInput(uint32_t ms) {
  if (!InGame()) return 0;
  YieldToHost(ms);
  return 1;
}

int ViewTransitionWait(uint32_t ms) {
  if (!ViewTransitionActive()) return 0;
  return ViewTransitionWaitForInput(ms);
}

int ViewTransitionActive() {
  AcquireSRWLockShared(&g_stateLock);
  int active = g_transition.enabled && g_transition.inputBlocked;
  ReleaseSRWLockShared(&g_stateLock);
  return active;
}

int ViewTransitionFrameBegin() {
  if (!InGame()) return 0;
  ViewTransitionLockInput();
  ViewTransitionPoll();
  return 1;
}

void ViewTransitionFrameEnd(int locked) {
  if (locked) ViewTransitionUnlockInput();
}

void ViewTransitionPoll() {
  if (!InGame()) return;
  AcquireSRWLockShared(&g_stateLock);
  int pending = g_transition.refreshPending;
  ReleaseSRWLockShared(&g_stateLock);
  if (pending) YieldToHost(0);
}

void ViewTransitionBegin(const char* name) {
  AcquireSRWLockShared(&g_stateLock);
  int enabled = g_transition.enabled;
  ReleaseSRWLockShared(&g_stateLock);
  if (!enabled) return;
  ViewTransitionLockInput();  // once per level
  AcquireSRWLockExclusive(&g_stateLock);
  if (!g_transition.enabled) {
    ReleaseSRWLockExclusive(&g_stateLock);
    ViewTransitionUnlockInput();
    return;
  }
  int outermost = g_transition.depth++ == 0;
  if (outermost) {
    g_transition.resources = 0;
    g_transition.lastStep = g_transition.started = Now();
    g_transition.phaseName = name;
    g_transition.phaseThread = GetCurrentThreadId();
    g_transition.inputBlocked = 1;
    g_transition.refreshPending = 1;
    ++g_transition.serial;
  }
  ReleaseSRWLockExclusive(&g_stateLock);
  if (outermost) ViewTransitionResetButtons();
  ReferenceLog("transition: begin %s", name);
  if (InGame()) YieldToHost(0);
}

void ViewTransitionPhase(const char* name) {
  AcquireSRWLockExclusive(&g_stateLock);
  if (!OwnsOpenTransition()) {
    ReleaseSRWLockExclusive(&g_stateLock);
    return;
  }
  uint64_t now = Now();
  uint64_t step = now - g_transition.lastStep;
  g_transition.lastStep = now;
  const char* previous = g_transition.phaseName;
  g_transition.phaseName = name;
  uint32_t resources = g_transition.resources;
  g_transition.refreshPending = 1;
  ReleaseSRWLockExclusive(&g_stateLock);
  LogStep(step, resources, previous);
  ReferenceLog("transition: %s (%lu resources)", name, resources);
  if (InGame()) YieldToHost(0);
}

void ViewTransitionEnd() {
  AcquireSRWLockExclusive(&g_stateLock);
  if (!OwnsOpenTransition()) {
    ReleaseSRWLockExclusive(&g_stateLock);
    return;
  }
  int closed = --g_transition.depth == 0;
  uint32_t resources = g_transition.resources;
  uint64_t now = Now();
  uint64_t total = now - g_transition.started;
  uint64_t step = now - g_transition.lastStep;
  const char* phase = g_transition.phaseName;
  if (closed) {
    g_transition.phaseName = nullptr;
    g_transition.refreshPending = 1;
    ++g_transition.serial;
  }
  ReleaseSRWLockExclusive(&g_stateLock);
  ViewTransitionUnlockInput();
  if (!closed) return;
  LogStep(step, resources, phase);
  ReferenceLog("transition: complete, %lu resources, %llu ms", resources, static_cast<unsigned long long>(total));
  if (InGame()) YieldToHost(0);
}

void ViewTransitionResource() {
  AcquireSRWLockExclusive(&g_stateLock);
  if (!OwnsOpenTransition()) {
    ReleaseSRWLockExclusive(&g_stateLock);
    return;
  }
  uint32_t counted = g_transition.resources++;
  uint64_t now = Now();
  uint64_t step = now - g_transition.lastStep;
  g_transition.lastStep = now;
  const char* phase = g_transition.phaseName;
  ReleaseSRWLockExclusive(&g_stateLock);
  LogStep(step, counted, phase);
  // Long loads keep the window answering: yield at the first resource 8 ms
  // or more after the last yield.
  if (InGame() && now - g_host.lastYield >= kResourceYieldMs) YieldToHost(0);
}

CRITICAL_SECTION* ViewTransitionInputLock() {
  // The image holds the UI lock as 24 bytes in the section's layout; an
  // array of that size is 16-byte aligned, as the lock's futex word needs.
  return reinterpret_cast<CRITICAL_SECTION*>(g_uiCriticalSection);
}

void ViewTransitionLockInput() {
  EnterCriticalSection(ViewTransitionInputLock());
  ++g_inputLockEntries;
}

uint32_t ViewTransitionInputLockEntries() { return g_inputLockEntries; }

void ViewTransitionUnlockInput() { LeaveCriticalSection(ViewTransitionInputLock()); }

void ViewTransitionSetButtonReset(ViewTransitionButtonReset reset) { g_buttonReset = reset; }

void ViewTransitionResetButtons() {
  if (g_buttonReset != nullptr) g_buttonReset();
}

void ViewTransitionFailFiberForTest(int fail) { g_failFiber = fail; }

const void* ViewTransitionGameStack() { return g_host.gameFiber != nullptr ? g_host.gameStack.base : nullptr; }

uint32_t ViewTransitionHostRounds() { return g_host.hostRounds; }
