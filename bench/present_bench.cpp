// The frame path from a flip to a presented texture on SDL's dummy video
// driver, against memcpy of the 1,920,000-byte RGBA frame in the same run:
// a changed frame at most 2x the copy, an unchanged one at most 0.3x. A
// changed frame is measured twice: with its last row changed (the compare
// reads the whole picture before it finds the change) and with its first
// row changed (the whole picture is copied). Then a process figure: the headless game over 10 s against a
// bare SDL loop that uploads and presents an 800 x 600 streaming texture 60
// times a second, both children of this run on the same driver: at most 3x.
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
#include "platform/window.h"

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

// The game's window on the dummy driver with the presenter's source set.
struct Screen {
  BenchBuffer<uint8_t> pixels = PageBuffer<uint8_t>(kPixels);
  HWND window = nullptr;
  bool Open() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SALTMARROW_SCALER");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = "PresentBench";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "PresentBench", "PresentBench", 0, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                             nullptr);
    if (window == nullptr) return false;
    DrawPicture(pixels.get());
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i)
      entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i), 0};
    PresentSetDisplayMode(window, kWidth, kHeight);
    PresentSetPalette(entries);
    PresentSetSource(nullptr, pixels.get(), kWidth, kHeight, kWidth);
    PresenterPass();
    WindowUploadFrame();
    return true;
  }
  ~Screen() {
    PresentSetSource(nullptr, nullptr, 0, 0, 0);
    PresentRestoreDisplayMode();
    PresenterFreeBuffers();
    WindowShutdown();
  }
};

enum Change { kNoChange, kFirstRow, kLastRow };

// One flip as the presenter thread and the window thread see it, run here
// one after the other on one thread.
void Flip(Screen& screen, Change change, uint8_t frame) {
  if (change != kNoChange) memset(screen.pixels.get() + (change == kFirstRow ? 0 : kPixels - kWidth), frame, kWidth);
  PresentMarkDirty();
  PresenterPass();
  WindowUploadFrame();
}

void PresentFrame(benchmark::State& state, Change change) {
  Screen screen;
  if (!screen.Open()) {
    state.SkipWithError("no window on the dummy driver");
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

// The child: a bare SDL loop at 60 frames a second for the given time.
[[noreturn]] void BareSdlLoop(int seconds) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(2);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                             : nullptr;
  if (texture == nullptr) _exit(3);
  BenchBuffer<uint32_t> frame = PageBuffer<uint32_t>(kPixels);
  uint64_t start = SDL_GetTicks64();
  for (uint64_t n = 0;; ++n) {
    uint64_t due = start + n * 1000 / 60;
    if (due >= start + static_cast<uint64_t>(seconds) * 1000) break;
    uint64_t now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    frame.get()[n % kPixels] = static_cast<uint32_t>(n);
    SDL_UpdateTexture(texture, nullptr, frame.get(), kWidth * 4);
    SDL_RenderClear(renderer);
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

double GameCpu() {
  std::string binary = SM_BINARY_PATH;
  std::string tree = MakeTempDirectory();
  ProcessOptions make;
  make.arguments = {tree};
  ProcessResult made = RunProcess(binary.substr(0, binary.rfind('/')) + "/make_demo_data", make);
  if (!made.exited || made.exitCode != 0) return -1;
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_SCALER"};
  options.set = {{"SALTMARROW_LOG", tree + "/game.log"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_EXIT_AFTER_MS", std::to_string(kProcessSeconds * 1000)}};
  double before = ChildrenCpuSeconds();
  ProcessResult run = RunProcess(binary, options);
  return run.exited && run.exitCode == 0 ? ChildrenCpuSeconds() - before : -1;
}

// Runs first, before this process has touched SDL, so the forked loop
// starts clean.
void ProcessCpu(benchmark::State& state) {
  double bare = 0, game = 0;
  for (auto _ : state) {
    bare = BareLoopCpu();
    game = GameCpu();
  }
  if (bare <= 0 || game < 0) {
    state.SkipWithError("a child failed");
    return;
  }
  state.counters["bare_loop_cpu_s"] = bare;
  state.counters["game_cpu_s"] = game;
  state.counters["game_over_bare"] = game / bare;
}

}  // namespace

BENCHMARK(ProcessCpu)->Name("ProcessCpu/headless_game_vs_bare_sdl_loop_10s")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(CopyRgbaFrame)->Name("Copy/rgba_frame_1920000_bytes");
BENCHMARK_CAPTURE(PresentFrame, changed_last_row_800x600, kLastRow)->Name("Present/changed_last_row_800x600");
BENCHMARK_CAPTURE(PresentFrame, changed_first_row_800x600, kFirstRow)->Name("Present/changed_first_row_800x600");
BENCHMARK_CAPTURE(PresentFrame, unchanged_800x600, kNoChange)->Name("Present/unchanged_800x600");
BENCHMARK(RendererCopyPresent)->Name("RendererOnly/copy_and_present_ready_texture_800x600");
