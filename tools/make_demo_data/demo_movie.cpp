#include "demo_movie.h"

#include "demo_file.h"

#include <vector>

#include "fixtures/smacker_writer.h"
#include "fixtures/demo_glyphs.h"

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

// The adviser's picture is drawn in the game palette's indices: a black
// band, white letters, the sea and sand bands of the demo palette.
constexpr uint8_t kBand = 1, kLetter = 255, kSea = 40, kSand = 100;
constexpr int kDotSize = 2, kCellPixels = 4 * kDotSize, kLinePixels = 6 * kDotSize;
constexpr int kCaptionTop = 6;
// Four seconds of a still caption: long enough to read.
constexpr int kCaptionFrames = 40, kCaptionFrameMs = 100;

void DrawLine(std::vector<uint8_t>& pixels, const char* text, int top) {
  int length = 0;
  while (text[length] != 0) ++length;
  int left = (static_cast<int>(kWidth) - length * kCellPixels + kDotSize) / 2;
  for (int i = 0; i < length; ++i)
    for (int y = 0; y < 5 * kDotSize; ++y)
      for (int x = 0; x < 3 * kDotSize; ++x) {
        int px = left + i * kCellPixels + x, py = top + y;
        if (px >= 0 && px < static_cast<int>(kWidth) && DemoGlyphCell(text[i], x / kDotSize, y / kDotSize))
          pixels[py * kWidth + px] = kLetter;
      }
}

SmackerMovie CaptionMovie(const std::vector<const char*>& lines) {
  SmackerMovie movie;
  movie.width = kWidth;
  movie.height = kHeight;
  movie.frameRate = kCaptionFrameMs;
  SmackerFrame frame;
  frame.pixels.assign(kWidth * kHeight, kSea);
  for (uint32_t y = 72; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) frame.pixels[y * kWidth + x] = kSand;
  int bottom = kCaptionTop + static_cast<int>(lines.size()) * kLinePixels + kDotSize;
  for (int y = kCaptionTop - kDotSize; y < bottom; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) frame.pixels[y * kWidth + x] = kBand;
  for (size_t i = 0; i < lines.size(); ++i) DrawLine(frame.pixels, lines[i], kCaptionTop + static_cast<int>(i) * kLinePixels);
  frame.palette.assign(768, 0);
  const uint8_t colours[4][4] = {{kBand, 17, 17, 17}, {kSea, 0, 48, 128}, {kSand, 174, 154, 84}, {kLetter, 255, 255, 255}};
  for (const auto& c : colours)
    for (int k = 0; k < 3; ++k) frame.palette[3 * c[0] + k] = c[k + 1];
  movie.frames.assign(kCaptionFrames, frame);
  for (size_t f = 1; f < movie.frames.size(); ++f) movie.frames[f].palette.clear();
  return movie;
}

}  // namespace

std::vector<uint8_t> DemoCaptionMovieBytes(const std::vector<const char*>& lines) {
  return WriteSmacker(CaptionMovie(lines)).bytes;
}

std::vector<uint8_t> DemoMovieBytes() { return WriteSmacker(DemoMovie()).bytes; }

bool WriteDemoMovie(const std::filesystem::path& root) {
  return WriteDemoFile(root / "video" / "demo.smk", DemoMovieBytes());
}
