#include "demo_movie.h"

#include "demo_file.h"

#include <vector>

#include "fixtures/smacker_writer.h"

namespace {

constexpr uint32_t kWidth = 76, kHeight = 96;  // the adviser movie's window
constexpr int kFrames = 15;

// A sea-blue field, a sand band, and a sun that rises a few lines a frame;
// one mono 8-bit tone track.
SmackerMovie DemoMovie() {
  SmackerMovie movie;
  movie.width = kWidth;
  movie.height = kHeight;
  movie.frameRate = 66;
  movie.tracks[0] = {11025, 1, 8};
  std::vector<uint8_t> palette(768, 0);
  const uint8_t colours[4][3] = {{0, 0, 0}, {20, 60, 160}, {220, 190, 120}, {250, 220, 40}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) palette[3 * i + c] = colours[i][c];
  for (int f = 0; f < kFrames; ++f) {
    SmackerFrame frame;
    frame.pixels.assign(kWidth * kHeight, 1);
    for (uint32_t y = 72; y < kHeight; ++y)
      for (uint32_t x = 0; x < kWidth; ++x) frame.pixels[y * kWidth + x] = 2;
    int sunY = 60 - 3 * f;
    for (int y = sunY; y < sunY + 12; ++y)
      for (int x = 32; x < 44; ++x)
        if (y >= 0 && y < 72) frame.pixels[y * kWidth + x] = 3;
    if (f == 0) frame.palette = palette;
    frame.audio[0].resize(11025 * 66 / 1000);
    for (size_t i = 0; i < frame.audio[0].size(); ++i) frame.audio[0][i] = (i / 12) % 2 ? 0xA0 : 0x60;
    movie.frames.push_back(frame);
  }
  return movie;
}

}  // namespace

std::vector<uint8_t> DemoMovieBytes() { return WriteSmacker(DemoMovie()).bytes; }

bool WriteDemoMovie(const std::filesystem::path& root) {
  return WriteDemoFile(root / "video" / "demo.smk", DemoMovieBytes());
}
