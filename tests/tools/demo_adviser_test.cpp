// The demo tree's adviser warnings play through the game's movie decoder:
// each is a 76 x 96 picture whose caption stands, letter for letter, in
// white on its black band for four seconds of frames.
#include "demo_adviser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "demo_movie.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/demo_glyphs.h"
#include "platform/smk_adapter.h"

namespace {

constexpr uint32_t kWidth = 76, kHeight = 96;
constexpr uint8_t kBand = 1, kLetter = 255;
constexpr int kFourSecondsOfFrames = 40;

struct Decoded {
  int frames = 0;
  std::vector<uint8_t> first;
};

Decoded Decode(const std::vector<uint8_t>& bytes) {
  Decoded decoded;
  smk movie = smk_open_memory(bytes.data(), bytes.size());
  if (movie == nullptr) return decoded;
  uint32_t width = 0, height = 0;
  smk_info_video(movie, &width, &height, nullptr);
  for (int result = smk_first(movie); result == kSmkMore || result == kSmkLast; result = smk_next(movie)) {
    if (decoded.frames++ == 0 && width == kWidth && height == kHeight)
      decoded.first.assign(smk_get_video(movie), smk_get_video(movie) + kWidth * kHeight);
    if (result == kSmkLast) break;
  }
  smk_close(movie);
  return decoded;
}

std::vector<uint8_t> ReadAll(const char* path) {
  std::vector<uint8_t> bytes;
  if (FILE* file = fopen(path, "rb")) {
    for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
    fclose(file);
  }
  return bytes;
}

}  // namespace

TEST(DemoAdviser, ACaptionStandsInWhiteOnItsBandForFourSeconds) {
  Decoded movie = Decode(DemoCaptionMovieBytes({"VOTED OUT", "12 PCT"}));
  ASSERT_EQ(movie.first.size(), kWidth * kHeight);
  EXPECT_EQ(movie.frames, kFourSecondsOfFrames);
  // Each line is centred in cells of 8 pixels, its dots 2 x 2, from row 6.
  const std::string lines[] = {"VOTED OUT", "12 PCT"};
  int wrong = 0;
  std::string first;
  for (int line = 0; line < 2; ++line) {
    int left = (static_cast<int>(kWidth) - static_cast<int>(lines[line].size()) * 8 + 2) / 2;
    for (size_t i = 0; i < lines[line].size(); ++i)
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) {
          uint8_t pixel = movie.first[(6 + 12 * line + 2 * y) * kWidth + left + 8 * i + 2 * x];
          if (pixel == (DemoGlyphCell(lines[line][i], x, y) ? kLetter : kBand)) continue;
          if (wrong++ == 0) first = lines[line] + ", letter " + std::to_string(i) + ", dot row " + std::to_string(y);
        }
  }
  EXPECT_EQ(wrong, 0) << "first at " << first;
}

TEST(DemoAdviser, TheLoyaltyAndStoresWarningsAreWrittenAsMovies) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoAdviser("."));
  for (const char* path : {"gfx/ad/fm/fmloy0.smk", "gfx/ad/fm/fmloy1.smk", "gfx/ad/fm/fmloy10b.smk",
                           "gfx/ad/fm/fmloy15d.smk", "gfx/ad/fm/fmloy10.smk", "gfx/ad/fm/fmloy20b.smk",
                           "gfx/ad/fm/fmloy25.smk", "gfx/ad/fm/fmloy4.smk", "gfx/ad/fm/fmloy5.smk",
                           "gfx/ad/qm/qfoodout.smk", "gfx/ad/qm/qfoodout3.smk", "gfx/ad/qm/qfoodout4.smk",
                           "gfx/ad/qm/qfreshout.smk", "gfx/ad/qm/qdying.smk", "gfx/ad/qm/qrumout.smk"})
    EXPECT_EQ(Decode(ReadAll(path)).frames, kFourSecondsOfFrames) << path;
}
