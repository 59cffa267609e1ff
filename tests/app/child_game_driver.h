// Driving the real start-up in a child of a test binary: the child runs
// WinMain on its low stack on a demo tree written by make_demo_data,
// headless, while a helper thread pushes SDL focus, motion, button and key
// events into the window once the view it waits for has settled; each case
// logs what it saw and the parent reads the log.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/personality.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "fixtures/process_runner.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_worker.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "os/process_info.h"
#include "os/stack_switch.h"
#include "os/thread.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/user_types.h"
#include "platform/view_transition.h"
#include "runtime/low_place.h"
#include "runtime/low_stack.h"
#include "runtime/replay/replay.h"
#include "shell/image_vars.h"

namespace child_game {


inline constexpr uint32_t kSettleMs = 150;

inline uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }

// Under record and replay the game runs off the host's fiber and its frames
// hold no UI lock: a look runs on the game's main thread at a frame's end,
// while the lock-step workers are parked. Once the game has ended, the
// driver takes back a look no frame ran and runs it itself.
struct BoundaryLook {
  void (*run)(void*);
  void* context;
  int done;
};
inline BoundaryLook* g_boundaryLook;
inline int g_gameEnded;

inline void RunBoundaryLook() {
  BoundaryLook* look = __atomic_exchange_n(&g_boundaryLook, nullptr, __ATOMIC_ACQ_REL);
  if (look == nullptr) return;
  look->run(look->context);
  __atomic_store_n(&look->done, 1, __ATOMIC_RELEASE);
}

template <typename Look>
inline auto AtFrameBoundary(Look& look) {
  decltype(look()) seen{};
  auto body = [&] { seen = look(); };
  BoundaryLook request{[](void* context) { (*static_cast<decltype(body)*>(context))(); }, &body, 0};
  SetRecordedFrameBoundaryHook(RunBoundaryLook);
  for (BoundaryLook* none = nullptr; !__atomic_compare_exchange_n(&g_boundaryLook, &none, &request, false,
                                                                  __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
       none = nullptr)
    SDL_Delay(1);
  while (!__atomic_load_n(&request.done, __ATOMIC_ACQUIRE)) {
    BoundaryLook* mine = &request;
    if (__atomic_load_n(&g_gameEnded, __ATOMIC_ACQUIRE) &&
        __atomic_compare_exchange_n(&g_boundaryLook, &mine, nullptr, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
      body();
      break;
    }
    SDL_Delay(1);
  }
  return seen;
}

// The game's frames, its transitions and the pointer worker's polls all hold
// the UI lock: the driver looks at the game's state under it, between them.
// The lock exists once the pointer worker has published its handle.
template <typename Look>
inline auto Locked(Look look) {
  while (__atomic_load_n(&g_mainThreadHandle, __ATOMIC_ACQUIRE) == nullptr) SDL_Delay(10);
  if (ReplayMode() != kReplayOff) return AtFrameBoundary(look);
  ViewTransitionLockInput();
  auto seen = look();
  ViewTransitionUnlockInput();
  return seen;
}

// Waits up to seconds (ten unless given, longer in a sanitizer build) for
// the condition, looked at under the UI lock; false when it never held.
template <typename Condition>
inline bool WaitFor(Condition condition, int seconds = 10) {
  for (int i = 0; i < seconds * kSanitizerSlowdown * 100; ++i) {
    if (Locked(condition)) return true;
    SDL_Delay(10);
  }
  return false;
}

struct PointerAt {
  int32_t x, y;
};
inline PointerAt Pointer() {
  return Locked([] { return PointerAt{g_pointerPositionX, g_pointerPositionY}; });
}

// The window drops input from a transition's begin until the host has shown
// its end, so input waits for that too.
inline bool InputTaken() { return ViewTransitionActive() == 0; }

inline bool Settled(uint32_t view) {
  return __atomic_load_n(&g_activeViewId, __ATOMIC_ACQUIRE) == view && g_pendingViewCallback == nullptr &&
         (Flags() & (kPresentationSwitching | kPresentationFading)) == 0 && InputTaken();
}

inline bool IsOpen(OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }

inline void Push(SDL_Event event) { SDL_PushEvent(&event); }

inline void Focus() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(event);
  SDL_Delay(kSettleMs);
}

// The pointer moves twice the reported motion; each step waits until the
// pointer worker has moved it, and a few steps land it exactly.
inline void MoveTo(int x, int y) {
  WaitFor(InputTaken);
  for (int step = 0; step < 4; ++step) {
    PointerAt from = Pointer();
    if (from.x == x && from.y == y) break;
    int fromX = from.x, fromY = from.y;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x, event.motion.y = y;
    event.motion.xrel = (x - fromX) / 2, event.motion.yrel = (y - fromY) / 2;
    if (event.motion.xrel == 0 && event.motion.yrel == 0) break;
    Push(event);
    WaitFor([&] { return g_pointerPositionX != fromX || g_pointerPositionY != fromY; });
    SDL_Delay(20);
  }
}

// A click (the left button unless another is given) on the centre of a
// control of an open root.
inline bool ClickControl(OriginalUiRoot* root, int32_t id, Uint8 button = SDL_BUTTON_LEFT) {
  RECT r{};
  if (!Locked([&] { return IsOpen(root) && ResolveOriginalRootControlRectangle(root, id, &r) != 0; })) return false;
  MoveTo((r.left + r.right) / 2 & ~1, (r.top + r.bottom) / 2 & ~1);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    PointerAt at = Pointer();
    event.button.x = at.x, event.button.y = at.y;
    Push(event);
    SDL_Delay(kSettleMs);
  }
  return true;
}

// A click (the left button unless another is given) at a point of the
// screen, after the pointer has settled.
inline void Press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  MoveTo(x & ~1, y & ~1);
  SDL_Delay(kSettleMs);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    PointerAt at = Pointer();
    event.button.x = at.x, event.button.y = at.y;
    Push(event);
    SDL_Delay(kSettleMs);
  }
}

// The tooltip text the pointer resting on a control of an open root has
// published, or "" when none came.
inline std::string TooltipOver(OriginalUiRoot* root, int32_t id) {
  RECT r{};
  if (!Locked([&] { return IsOpen(root) && ResolveOriginalRootControlRectangle(root, id, &r) != 0; })) return "";
  MoveTo((r.left + r.right) / 2 & ~1, (r.top + r.bottom) / 2 & ~1);
  WaitFor([] { return g_tooltipTextBuffer[0] != 0; }, 2);
  return Locked([] { return std::string(g_tooltipTextBuffer); });
}

inline void Key(SDL_Scancode scancode) {
  WaitFor(InputTaken);
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    Push(event);
  }
  SDL_Delay(40);
}

inline void TypeLetters(const char* text) {
  for (const char* p = text; *p != 0; ++p) Key(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (*p - 'a')));
}


inline void* PlaceThreadStack(size_t size) { return RuntimeLowAlloc(size, "thread stack"); }

inline int RunWinMain(void* commandLine) {
  return WinMain(OsExecutableInstance(), nullptr, static_cast<char*>(commandLine), SW_SHOWDEFAULT);
}

struct ChildRun {
  ProcessResult result;
  std::vector<std::string> log;
  std::string frames;
  std::string directory;
};

// The demo tree of this test binary, written on first use; a test may
// change its files before its first child runs.
inline const std::string& DemoTree() {
  static std::string tree;
  if (tree.empty()) {
    tree = MakeTempDirectory();
    ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
    EXPECT_TRUE(made.exited && made.exitCode == 0) << made.standardError;
  }
  return tree;
}

// Runs this test binary's child test (filter) with mode in the variable
// modeVariable, on one demo tree per test binary; the child is ended after
// exitAfterMs. Unless given, that is only a bound for a driver that never
// closes the window: 30 s, longer in a sanitizer build. Extra settings are
// added last and win over the ones above.
inline ChildRun RunChild(const char* filter, const char* modeVariable, const char* mode,
                         const char* exitAfterMs = nullptr,
                         const std::vector<std::pair<std::string, std::string>>& extra = {}) {
  const std::string& tree = DemoTree();
  std::string log = tree + "/" + mode + ".log";
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_RECORD", "SALTMARROW_REPLAY", "SALTMARROW_SCALER"};
  options.set = {{modeVariable, mode},
                 {"SALTMARROW_LOG", log},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_FRAME_DUMP", tree + "/" + mode + "-frames"},
                 {"SALTMARROW_FRAME_DUMP_FRAMES", "1,2"},
                 {"SALTMARROW_EXIT_AFTER_MS",
                  exitAfterMs != nullptr ? exitAfterMs : std::to_string(30000 * kSanitizerSlowdown)}};
  for (const auto& setting : extra) options.set.push_back(setting);
  options.arguments = {std::string("--gtest_filter=") + filter};
  // The child starts without address randomisation, as the game's own main
  // makes sure: else the brk heap often takes the game heap's home, and its
  // addresses, which frame hashes see, differ from run to run.
  int persona = personality(0xffffffff);
  if (persona != -1) personality(static_cast<unsigned long>(persona) | ADDR_NO_RANDOMIZE);
  ChildRun run{RunProcess("/proc/self/exe", options), {}, tree + "/" + mode + "-frames", tree};
  run.log = ReadLines(log);
  return run;
}


// The ways a test damages a layout of the demo tree: one byte short, and a
// window count past the file, so that no window's controls lie inside it.
struct LayoutDamage {
  const char* name;
  std::vector<uint8_t> (*damage)(std::vector<uint8_t> good);
};
inline const LayoutDamage kLayoutDamages[] = {
    {"one byte short", [](std::vector<uint8_t> bytes) { bytes.pop_back(); return bytes; }},
    {"windows past the end",
     [](std::vector<uint8_t> bytes) {
       std::fill(bytes.begin() + 4, bytes.begin() + 8, 0xff);
       return bytes;
     }},
};

inline bool WriteTreeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

// Runs the child with a file of the demo tree (relative path) so damaged,
// then puts the good bytes back for the other cases sharing the tree.
inline ChildRun RunChildWithDamagedFile(const char* file, const LayoutDamage& damage, const char* filter,
                                        const char* modeVariable, const char* mode) {
  std::string path = DemoTree() + "/" + file;
  std::vector<uint8_t> good;
  if (FILE* in = fopen(path.c_str(), "rb")) {
    for (int c; (c = fgetc(in)) != EOF;) good.push_back(static_cast<uint8_t>(c));
    fclose(in);
  }
  EXPECT_GT(good.size(), 8u) << path;
  if (good.size() <= 8 || !WriteTreeFile(path, damage.damage(good))) return {};
  ChildRun run = RunChild(filter, modeVariable, mode);
  EXPECT_TRUE(WriteTreeFile(path, good)) << path;
  return run;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// Runs the child once on each damage of the layout file: the child exits
// with 0, the log names the file once and holds every one of lines.
inline void ExpectEachLayoutDamageNamedOnce(const char* file, const char* filter, const char* modeVariable,
                                            const char* mode, const std::vector<std::string>& lines) {
  for (const LayoutDamage& damage : kLayoutDamages) {
    SCOPED_TRACE(damage.name);
    ChildRun run = RunChildWithDamagedFile(file, damage, filter, modeVariable, mode);
    ASSERT_TRUE(run.result.exited) << run.result.standardError;
    EXPECT_EQ(run.result.exitCode, 0);
    int named = 0;
    for (const std::string& line : run.log) named += line.find(std::string(file) + " refused: ") != std::string::npos;
    EXPECT_EQ(named, 1);
    for (const std::string& line : lines) EXPECT_TRUE(Has(run.log, line)) << line;
  }
}

// The child's body: WinMain on a low stack beside the driver thread.
template <typename Driver>
[[noreturn]] void RunChildGame(Driver drive, const std::string& mode) {
  OsSetThreadStackSource(PlaceThreadStack);
  char program[] = "saltmarrow-reference";
  char* argv[] = {program, nullptr};
  char* commandLine = RuntimeLowCommandLine(1, argv);
  LowStack stack = RuntimePlaceLowStack(kGameStackSize);
  if (commandLine == nullptr || stack.base == nullptr) _exit(90);
  // Detached, as a game that ends by exit (a damaged replay) never joins
  // it; a game that returns waits until the driver has finished.
  static int driverDone = 0;
  std::thread([drive, mode] {
    drive(mode);
    __atomic_store_n(&driverDone, 1, __ATOMIC_RELEASE);
  }).detach();
  int code = OsRunOnStack(stack.base, stack.size, RunWinMain, commandLine);
  __atomic_store_n(&g_gameEnded, 1, __ATOMIC_RELEASE);
  while (__atomic_load_n(&driverDone, __ATOMIC_ACQUIRE) == 0) SDL_Delay(1);
  fflush(nullptr);
  _exit(code);
}

}  // namespace child_game
