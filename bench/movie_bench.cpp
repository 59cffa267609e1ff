// The queued movie's draw callback (the back buffer locked, the 76 x 96
// picture copied with 0 transparent, under the movie lock) against a
// memcpy of the same 7,296 bytes, in the same run. Target: the draw at most
// 4x the copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "gfx/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"

namespace {

constexpr size_t kPictureBytes = kMoviePictureWidth * kMoviePictureHeight;

// An adviser's face: a solid frame with a transparent border of a few pixels.
void FillPicture() {
  for (uint32_t r = 0; r < kMoviePictureHeight; ++r)
    for (uint32_t c = 0; c < kMoviePictureWidth; ++c)
      g_movieThumbnailPixels[r * kMoviePictureWidth + c] =
          (r < 3 || c < 3 || c >= kMoviePictureWidth - 3) ? 0 : static_cast<uint8_t>(16 + (r * 7 + c) % 200);
}

void PictureCopy(benchmark::State& state) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(kPictureBytes, 5);
  BenchBuffer<uint8_t> to = PageBuffer<uint8_t>(kPictureBytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), kPictureBytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
}

void QueuedMovieDraw(benchmark::State& state) {
  static ShimSurface* surface = BenchScreenSurface();
  if (surface == nullptr) {
    state.SkipWithError("no surface");
    return;
  }
  g_backBufferSurface = surface;
  FillPicture();
  RECT control = {612, 40, 687, 135};
  for (auto _ : state) {
    DrawOriginalQueuedMovie(nullptr, &control, &control);
    benchmark::ClobberMemory();
  }
}

// The copy alone, into a locked-buffer description of an 800 x 600 screen.
void PictureCopyKeyed(benchmark::State& state) {
  BenchBuffer<uint8_t> screen = PageBuffer<uint8_t>(size_t{kDisplayWidth} * kDisplayHeight, 1);
  DDSURFACEDESC2 d{};
  d.dwWidth = kDisplayWidth;
  d.dwHeight = kDisplayHeight;
  d.lPitch = kDisplayWidth;
  d.lpSurface = screen.get();
  FillPicture();
  for (auto _ : state) {
    CopyOriginalMoviePicture(&d, 612, 40);
    benchmark::DoNotOptimize(screen.get());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(PictureCopy)->Name("Copy/movie_picture_7296_bytes");
BENCHMARK(PictureCopyKeyed)->Name("Movie/copy_keyed_into_buffer");
BENCHMARK(QueuedMovieDraw)->Name("Movie/draw_queued_picture");
