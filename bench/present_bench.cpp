// The frame path from a flip to a presented texture on SDL's dummy video
// driver, against memcpy of the 1,920,000-byte RGBA frame in the same run:
// a changed frame at most 2x the copy, a flip of the frame already shown at
// most 0.3x. The game's real flips swap a primary and its back buffer, so
// the presenter's source moves on every frame. A changed frame is measured
// twice: with its last row changed (the compare reads the whole picture
// before it finds the change) and with its first row changed (the whole
// picture is copied). Then the process figures, each child of this run on
// the same driver, against a bare SDL loop that composes an 800 x 600 8-bit
// frame through a 256-colour table into a streaming texture and presents it
// 60 times a second: the headless game idle at the start-up menu for 10 s
// at most 1.3x, and the fleet sailing on the Caribbean map for 10 s at most
// 1.5x. The sailing child is this program running the game with a driver
// thread that plays the road to the voyage with SDL events, as the process
// tests do; it counts its own CPU over the 10 s of sailing only.
// For scale, the renderer's own share of a changed frame: a bare SDL copy of
// a ready streaming texture to the window and its present, nothing composed.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_buffer.h"
#include "fixtures/process_runner.h"
#include "platform/ddraw_types.h"
#include "platform/frame_upload.h"
#include "platform/presenter.h"
#include "platform/sdl_pump.h"
#include "platform/sdl_window.h"
#include "platform/shim_create.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "voyage_driver.h"

namespace {

constexpr int kWidth = kDisplayWidth;
constexpr int kHeight = kDisplayHeight;
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kHeight;
constexpr size_t kRgbaBytes = kPixels * 4;
constexpr int kProcessSeconds = 10;

LRESULT Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  return DefWindowProcA(window, message, w, l);
}

// A UI-like picture: panels, frames and text-like speckle.
void DrawPicture(uint8_t* p) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      p[y * kWidth + x] = static_cast<uint8_t>((x / 160 + y / 120) * 16 + ((x % 160 < 2 || y % 120 < 2) ? 200 : 0) +
                                               ((x * 7 + y * 13) % 23 == 0 ? 5 : 0));
}

// The game's window on the dummy driver and a primary with its back buffer,
// both holding the picture; frames are flipped as the game flips them.
struct Screen {
  HWND window = nullptr;
  DrawFace* draw = nullptr;
  ShimSurface* primary = nullptr;
  bool Open() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SALTMARROW_SCALER");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = "PresentBench";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "PresentBench", "PresentBench", 0, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                             nullptr);
    void* out = nullptr;
    if (window == nullptr || ShimDirectDrawCreate(nullptr, &out, nullptr) != 0) return false;
    auto* draw1 = static_cast<DrawFace*>(out);
    if (draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out) != 0) return false;
    draw1->table->Release(draw1);
    draw = static_cast<DrawFace*>(out);
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    if (draw->table->SetDisplayMode(draw, kWidth, kHeight, 8, 0, 0) != 0 ||
        draw->table->CreateSurface(draw, &desc, &primary, nullptr) != 0 || primary->attached == nullptr)
      return false;
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i)
      entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i), 0};
    PresentSetPalette(entries);
    DrawPicture(primary->pixels);
    DrawPicture(primary->attached->pixels);
    PresenterPass();
    WindowUploadFrame();
    return true;
  }
  ~Screen() {
    if (primary != nullptr) primary->table->Release(primary);
    if (draw != nullptr) draw->table->Release(draw);
    PresentRestoreDisplayMode();
    PresenterFreeBuffers();
    WindowShutdown();
  }
};

enum Change { kNoChange, kFirstRow, kLastRow };

// One frame as the game, the presenter thread and the window thread see
// it, run here one after the other on one thread: the game changes the back
// buffer (or not) and flips.
void Flip(Screen& screen, Change change, uint8_t frame) {
  ShimSurface* back = screen.primary->attached;
  if (change != kNoChange) memset(back->pixels + (change == kFirstRow ? 0 : kPixels - kWidth), frame, kWidth);
  screen.primary->table->Flip(screen.primary, nullptr, 0);
  PresenterPass();
  WindowUploadFrame();
}

void PresentFrame(benchmark::State& state, Change change) {
  Screen screen;
  if (!screen.Open()) {
    state.SkipWithError("no window or primary on the dummy driver");
    return;
  }
  uint8_t frame = 0;
  for (auto _ : state) {
    Flip(screen, change, ++frame);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRgbaBytes);
}

void CopyRgbaFrame(benchmark::State& state) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(kRgbaBytes, 1), to = PageBuffer<uint8_t>(kRgbaBytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), kRgbaBytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRgbaBytes);
}

// What SDL's renderer alone costs a changed frame on this driver, after the
// frame is in the texture: the copy to the window and the present.
void RendererCopyPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video on the dummy driver");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  Uint32 format = window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
                      ? SDL_PIXELFORMAT_RGB888
                      : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture =
      renderer != nullptr ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight) : nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < kHeight; ++y) memset(static_cast<uint8_t*>(pixels) + y * pitch, y, kWidth * 4);
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRgbaBytes);
  } else {
    state.SkipWithError("no streaming texture on the dummy driver");
  }
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child: a bare SDL loop at 60 frames a second for the given time,
// each frame an 8-bit picture (one index changed) composed through its
// colour table into the streaming texture, then presented.
[[noreturn]] void BareSdlLoop(int seconds) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(2);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                             : nullptr;
  if (texture == nullptr) _exit(3);
  BenchBuffer<uint8_t> frame = PageBuffer<uint8_t>(kPixels);
  DrawPicture(frame.get());
  uint32_t colours[256];
  for (uint32_t i = 0; i < 256; ++i) colours[i] = 0xFF000000u | i << 16 | (i * 3 & 0xFF) << 8 | (255 - i);
  uint64_t start = SDL_GetTicks64();
  for (uint64_t n = 0;; ++n) {
    uint64_t due = start + n * 1000 / 60;
    if (due >= start + static_cast<uint64_t>(seconds) * 1000) break;
    uint64_t now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    frame.get()[n % kPixels] = static_cast<uint8_t>(n);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) _exit(4);
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
      const uint8_t* indices = frame.get() + static_cast<size_t>(y) * kWidth;
      for (int x = 0; x < kWidth; ++x) row[x] = colours[indices[x]];
    }
    SDL_UnlockTexture(texture);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  _exit(0);
}

double BareLoopCpu() {
  double before = ChildrenCpuSeconds();
  pid_t child = fork();
  if (child == 0) BareSdlLoop(kProcessSeconds);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildrenCpuSeconds() - before : -1;
}

ProcessOptions GameOptions(const std::string& tree) {
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY",           "WAYLAND_DISPLAY",   "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_SCALER", "SALTMARROW_RECORD", "SALTMARROW_REPLAY"};
  options.set = {{"SALTMARROW_LOG", tree + "/game.log"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"}};
  return options;
}

std::string DemoTree() {
  static std::string tree;
  if (!tree.empty()) return tree;
  std::string made = MakeTempDirectory();
  ProcessResult result = MakeDemoTree(SM_BINARY_PATH, made);
  if (result.exited && result.exitCode == 0) tree = made;
  return tree;
}

// The game binary, idle at the start-up menu until its exit timer closes it.
double IdleGameCpu() {
  std::string tree = DemoTree();
  if (tree.empty()) return -1;
  ProcessOptions options = GameOptions(tree);
  options.set.push_back({"SALTMARROW_EXIT_AFTER_MS", std::to_string(kProcessSeconds * 1000)});
  double before = ChildrenCpuSeconds();
  ProcessResult run = RunProcess(SM_BINARY_PATH, options);
  return run.exited && run.exitCode == 0 ? ChildrenCpuSeconds() - before : -1;
}

constexpr char kSailingChild[] = "SM_PRESENT_BENCH_SAILING";

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The sailing child's driver: the road to the voyage, then the pointer at
// rest for the measured seconds; the figure goes to the file the variable
// names, 0 when the voyage never started or ended before the time was up.
void SailAndCount(std::string figure) {
  using namespace child_game;
  using namespace voyage_driver;
  double seconds = 0;
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    Focus();
    if (BeginANewGame() && PlanARoute() && StartVoyage()) {
      ReferenceLog("present bench: the fleet sails");  // where a profiler may attach
      double before = ProcessCpuSeconds();
      SDL_Delay(kProcessSeconds * 1000);
      double after = ProcessCpuSeconds();
      if (Locked([] { return Settled(kViewCaribbeanMap) && (g_worldMapFlags & kWorldMapVoyage) != 0; }))
        seconds = after - before;
    }
  }
  if (FILE* file = fopen(figure.c_str(), "w")) {
    fprintf(file, "%.6f\n", seconds);
    fclose(file);
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// The sailing child's body: this program started with the variable set and
// this benchmark alone in its filter.
void SailingChild(benchmark::State& state) {
  for (auto _ : state) child_game::RunChildGame(SailAndCount, std::string(getenv(kSailingChild)));
}

// Registered only in the sailing child.
[[maybe_unused]] const bool kSailingChildRegistered =
    getenv(kSailingChild) != nullptr && benchmark::RegisterBenchmark("SailingChild", SailingChild)->Iterations(1);

double SailingGameCpu() {
  std::string tree = DemoTree();
  if (tree.empty()) return -1;
  std::string figure = tree + "/sailing.cpu";
  ProcessOptions options = GameOptions(tree);
  options.set.push_back({kSailingChild, figure});
  options.set.push_back({"SALTMARROW_EXIT_AFTER_MS", "120000"});
  options.arguments = {"--benchmark_filter=SailingChild"};
  options.timeoutSeconds = 150;
  ProcessResult run = RunProcess("/proc/self/exe", options);
  double seconds = 0;
  FILE* file = fopen(figure.c_str(), "r");
  bool read = file != nullptr && fscanf(file, "%lf", &seconds) == 1;
  if (file != nullptr) fclose(file);
  return run.exited && read && seconds > 0 ? seconds : -1;
}

double LoadAverage() {
  double load = -1;
  if (FILE* file = fopen("/proc/loadavg", "r")) {
    if (fscanf(file, "%lf", &load) != 1) load = -1;
    fclose(file);
  }
  return load;
}

// Runs first, before this process has touched SDL, so the forked loop
// starts clean.
void ProcessCpu(benchmark::State& state) {
  double bare = 0, idle = 0, sailing = 0, load = LoadAverage();
  for (auto _ : state) {
    bare = BareLoopCpu();
    idle = IdleGameCpu();
    sailing = SailingGameCpu();
  }
  if (bare <= 0 || idle < 0 || sailing < 0) {
    state.SkipWithError("a child failed");
    return;
  }
  state.counters["load_average"] = load;
  state.counters["bare_loop_cpu_s"] = bare;
  state.counters["idle_game_cpu_s"] = idle;
  state.counters["sailing_game_cpu_s"] = sailing;
  state.counters["idle_over_bare"] = idle / bare;
  state.counters["sailing_over_bare"] = sailing / bare;
}

}  // namespace

BENCHMARK(ProcessCpu)
    ->Name("ProcessCpu/idle_and_sailing_game_vs_bare_sdl_loop_10s")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(CopyRgbaFrame)->Name("Copy/rgba_frame_1920000_bytes");
BENCHMARK_CAPTURE(PresentFrame, changed_last_row_800x600, kLastRow)->Name("Present/changed_last_row_800x600");
BENCHMARK_CAPTURE(PresentFrame, changed_first_row_800x600, kFirstRow)->Name("Present/changed_first_row_800x600");
BENCHMARK_CAPTURE(PresentFrame, unchanged_800x600, kNoChange)->Name("Present/unchanged_800x600");
BENCHMARK(RendererCopyPresent)->Name("RendererOnly/copy_and_present_ready_texture_800x600");
