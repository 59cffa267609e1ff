#include "platform/smk_adapter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/smacker_writer.h"

namespace {

// Blocks cycle through solid, two-colour, many-colour and unchanged ones,
// so every block kind and the decoder's memory of the frame before are used.
std::vector<uint8_t> Picture(uint32_t width, uint32_t height, int frame, const std::vector<uint8_t>* before) {
  std::vector<uint8_t> pixels(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      int kind = static_cast<int>((x / 4 + y / 4 + frame) % 4);
      uint8_t& p = pixels[y * width + x];
      if (kind == 3 && before) p = (*before)[y * width + x];
      else if (kind == 1) p = static_cast<uint8_t>(((x + y) & 1) ? 200 : 17 + frame);
      else if (kind == 2) p = static_cast<uint8_t>(x * 7 + y * 13 + frame * 29);
      else p = static_cast<uint8_t>(40 + frame + x / 4);
    }
  }
  return pixels;
}

std::vector<uint8_t> Palette(int seed) {
  std::vector<uint8_t> palette(768);
  for (size_t i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i * 5 + seed * 3);
  return palette;
}

std::vector<uint8_t> Pcm(const SmackerTrack& track, int frame, int t) {
  size_t bytes = (90 + 7 * static_cast<size_t>(frame)) * track.channels * (track.bits / 8);
  std::vector<uint8_t> pcm(bytes);
  for (size_t i = 0; i < bytes; ++i) pcm[i] = static_cast<uint8_t>(i * 3 + frame * 11 + t * 50);
  return pcm;
}

// Frame rates at the ends of the range open too: timing is the player's.
struct MovieCase {
  const char* name;
  bool version4;
  uint32_t width, height, frames, flags;
  int32_t frameRate;
  SmackerTrack tracks[2];
  int paletteChange;  // frame with a second, partly changed palette; -1 none
  int silentFrame;  // frame whose track 1 has no chunk; -1 none
  bool flat;  // one colour per frame: long runs
};

const MovieCase kMovies[] = {
    {"tiny", false, 4, 4, 1, 0, INT32_MIN, {}, -1, -1, false},
    {"mono8", false, 32, 16, 5, 0, 66, {{22050, 1, 8}, {}}, 3, -1, false},
    {"two_tracks_16", true, 16, 12, 4, 2, -6667, {{44100, 2, 16}, {11025, 1, 8}}, 1, 2, false},
    {"doubled", false, 8, 8, 3, 4, 0, {{8000, 2, 8}, {}}, -1, -1, false},
    {"flat_runs", true, 64, 48, 3, 0, INT32_MAX, {{}, {22050, 1, 16}}, 2, -1, true},
};

SmackerMovie BuildMovie(const MovieCase& c) {
  SmackerMovie movie;
  movie.version4 = c.version4;
  movie.width = c.width;
  movie.height = c.height;
  movie.frameRate = c.frameRate;
  movie.flags = c.flags;
  movie.tracks[0] = c.tracks[0];
  movie.tracks[1] = c.tracks[1];
  for (uint32_t f = 0; f < c.frames; ++f) {
    SmackerFrame frame;
    int fi = static_cast<int>(f);
    if (c.flat) frame.pixels.assign(size_t{c.width} * c.height, static_cast<uint8_t>(9 + f));
    else frame.pixels = Picture(c.width, c.height, fi, f ? &movie.frames.back().pixels : nullptr);
    if (f == 0) frame.palette = Palette(0);
    if (fi == c.paletteChange) {
      frame.palette = Palette(0);
      for (size_t i = 300; i < 420; ++i) frame.palette[i] ^= 0x5C;
    }
    for (int t = 0; t < 2; ++t) {
      if (c.tracks[t].rate && !(t == 1 && fi == c.silentFrame)) frame.audio[t] = Pcm(c.tracks[t], fi, t);
    }
    movie.frames.push_back(frame);
  }
  return movie;
}

struct Opened {
  explicit Opened(const std::vector<uint8_t>& bytes) : movie(smk_open_memory(bytes.data(), bytes.size())) {}
  ~Opened() { smk_close(movie); }
  smk movie;
};

void ExpectFrame(smk movie, const SmackerMovie& source, size_t f, const std::vector<uint8_t>& palette) {
  SCOPED_TRACE("frame " + std::to_string(f));
  const SmackerFrame& frame = source.frames[f];
  ASSERT_EQ(0, std::memcmp(smk_get_video(movie), frame.pixels.data(), frame.pixels.size()));
  ASSERT_EQ(0, std::memcmp(smk_get_palette(movie), palette.data(), 768));
  for (uint8_t t = 0; t < kSmkTracks; ++t) {
    ASSERT_EQ(frame.audio[t].size(), smk_get_audio_size(movie, t)) << "track " << int{t};
    if (!frame.audio[t].empty()) {
      ASSERT_EQ(0, std::memcmp(smk_get_audio(movie, t), frame.audio[t].data(), frame.audio[t].size()));
    }
  }
}

void UpdatePalette(std::vector<uint8_t>& palette, const SmackerFrame& frame) {
  if (frame.palette.empty()) return;
  for (size_t i = 0; i < 768; ++i) palette[i] = SmackerStoredColour(frame.palette[i]);
}

// Plays every frame and checks pixels, palette and PCM against the source.
void ExpectPlaysAsWritten(smk movie, const SmackerMovie& source) {
  std::vector<uint8_t> palette(768, 0);
  for (size_t f = 0; f < source.frames.size(); ++f) {
    int result = f == 0 ? smk_first(movie) : smk_next(movie);
    ASSERT_EQ(f + 1 == source.frames.size() ? kSmkLast : kSmkMore, result) << "frame " << f;
    UpdatePalette(palette, source.frames[f]);
    ExpectFrame(movie, source, f, palette);
  }
  EXPECT_EQ(kSmkDone, smk_next(movie));
}

TEST(SmkAdapter, MoviesDecodeToThePixelsPaletteAndPcmWritten) {
  for (const MovieCase& c : kMovies) {
    SCOPED_TRACE(c.name);
    SmackerMovie source = BuildMovie(c);
    std::vector<uint8_t> bytes = WriteSmacker(source).bytes;
    Opened opened(bytes);
    ASSERT_NE(nullptr, opened.movie);
    uint32_t width = 0, height = 0;
    uint8_t yScale = 9, mask = 0, channels[7], bits[7];
    uint32_t rates[7];
    ASSERT_EQ(0, smk_info_video(opened.movie, &width, &height, &yScale));
    EXPECT_EQ(c.width, width);
    EXPECT_EQ(c.height, height);
    EXPECT_EQ(c.flags & 4 ? kSmkYDouble : c.flags & 2 ? kSmkYInterlace : kSmkYNone, yScale);
    ASSERT_EQ(0, smk_info_audio(opened.movie, &mask, channels, bits, rates));
    for (int t = 0; t < 2; ++t) {
      EXPECT_EQ(c.tracks[t].rate != 0, (mask >> t) & 1) << t;
      if (!c.tracks[t].rate) continue;
      EXPECT_EQ(c.tracks[t].rate, rates[t]);
      EXPECT_EQ(c.tracks[t].channels, channels[t]);
      EXPECT_EQ(c.tracks[t].bits, bits[t]);
    }
    ASSERT_EQ(0, smk_enable_all(opened.movie, mask | kSmkVideoBit));
    ExpectPlaysAsWritten(opened.movie, source);
    // Back to the start: the same frames again, from a fresh palette.
    ExpectPlaysAsWritten(opened.movie, source);
  }
}

TEST(SmkAdapter, OnlyEnabledTracksCarryAudio) {
  SmackerMovie source = BuildMovie(kMovies[2]);
  std::vector<uint8_t> bytes = WriteSmacker(source).bytes;
  Opened opened(bytes);
  ASSERT_NE(nullptr, opened.movie);
  ASSERT_EQ(kSmkMore, smk_first(opened.movie));  // all enabled at open
  EXPECT_EQ(source.frames[0].audio[0].size(), smk_get_audio_size(opened.movie, 0));
  EXPECT_EQ(source.frames[0].audio[1].size(), smk_get_audio_size(opened.movie, 1));
  ASSERT_EQ(0, smk_enable_all(opened.movie, 0x02 | 0x04 | kSmkVideoBit));  // track 1 and a track the file lacks
  ASSERT_EQ(kSmkMore, smk_first(opened.movie));
  EXPECT_EQ(0u, smk_get_audio_size(opened.movie, 0));
  EXPECT_EQ(nullptr, smk_get_audio(opened.movie, 0));
  EXPECT_EQ(source.frames[0].audio[1].size(), smk_get_audio_size(opened.movie, 1));
  EXPECT_EQ(0u, smk_get_audio_size(opened.movie, 2));
  EXPECT_EQ(0, std::memcmp(smk_get_video(opened.movie), source.frames[0].pixels.data(), source.frames[0].pixels.size()));
}

TEST(SmkAdapter, RingFrameCountsAsAFrame) {
  SmackerMovie source = BuildMovie(kMovies[1]);
  source.flags = 1;
  source.frames.push_back(source.frames[0]);
  source.frames.back().palette.clear();
  std::vector<uint8_t> bytes = WriteSmacker(source).bytes;
  Opened opened(bytes);
  ASSERT_NE(nullptr, opened.movie);
  smk_enable_all(opened.movie, 1 | kSmkVideoBit);
  ExpectPlaysAsWritten(opened.movie, source);
}

struct DamageCase {
  SmackerDamage damage;
  bool opens;
  int failingFrame;  // the first frame that must fail; -1: any outcome
};

const DamageCase kDamages[] = {
    {kSmackerBadSignature, false, 0},
    {kSmackerCutInHeader, false, 0},
    {kSmackerCutAfterHeader, false, 0},
    {kSmackerCutInTrees, false, 0},
    {kSmackerHugeFrameCount, false, 0},
    {kSmackerHugePicture, false, 0},
    {kSmackerTreeSizeTooSmall, false, 0},
    {kSmackerTreesAllOnes, false, 0},
    {kSmackerNoTrees, false, 0},
    {kSmackerCutInLastFrame, true, 4},
    {kSmackerLastFrameSizePastEnd, true, 4},
    {kSmackerAudioSizePastFrame, true, 0},
    {kSmackerPaletteSizePastFrame, true, 0},
    {kSmackerVideoAllOnes, true, -1},
};

// Every damaged file is refused at open or fails at the damaged frame; the
// frames before it still decode, and playing on never crashes.
TEST(SmkAdapter, DamagedFilesFailCleanly) {
  SmackerMovie source = BuildMovie(kMovies[1]);
  SmackerFile file = WriteSmacker(source);
  for (const DamageCase& c : kDamages) {
    SCOPED_TRACE("damage " + std::to_string(c.damage));
    std::vector<uint8_t> bytes = DamageSmacker(file, c.damage);
    Opened opened(bytes);
    ASSERT_EQ(c.opens, opened.movie != nullptr);
    if (!opened.movie) continue;
    smk_enable_all(opened.movie, 0x7F | kSmkVideoBit);
    for (int f = 0; f < 8; ++f) {
      int result = f == 0 ? smk_first(opened.movie) : smk_next(opened.movie);
      if (c.failingFrame < 0) continue;
      if (f < c.failingFrame) {
        EXPECT_GT(result, 0) << "frame " << f;
      } else if (f == c.failingFrame) {
        EXPECT_LT(result, 0) << "frame " << f;
      }
    }
  }
}

TEST(SmkAdapter, NullAndEmptyInputsAreRefused) {
  const uint8_t few[8] = {'S', 'M', 'K', '2'};
  EXPECT_EQ(nullptr, smk_open_memory(nullptr, 0));
  EXPECT_EQ(nullptr, smk_open_memory(few, sizeof few));
  EXPECT_EQ(nullptr, smk_open_file(nullptr, kSmkModeMemory));
  EXPECT_EQ(nullptr, smk_open_file("/nonexistent/movie.smk", kSmkModeMemory));
  EXPECT_EQ(-1, smk_info_video(nullptr, nullptr, nullptr, nullptr));
  EXPECT_LT(smk_first(nullptr), 0);
  EXPECT_LT(smk_next(nullptr), 0);
  smk_close(nullptr);
}

TEST(SmkAdapter, OpenFileReadsTheWholeFileAndFfmpegReadsMemory) {
  SmackerMovie source = BuildMovie(kMovies[1]);
  SmackerFile file = WriteSmacker(source);
  char path[] = "/tmp/smk_adapter_testXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(static_cast<ssize_t>(file.bytes.size()), write(fd, file.bytes.data(), file.bytes.size()));
  close(fd);
  smk movie = smk_open_file(path, kSmkModeDisk);
  // Gone before the first frame: the decoder works from its own copy.
  unlink(path);
  ASSERT_NE(nullptr, movie);
  smk_enable_all(movie, 1 | kSmkVideoBit);
  ExpectPlaysAsWritten(movie, source);
  smk_close(movie);
}

// The seam: smk_* reach whatever decoder is installed.
int g_fakeCalls = 0;
uint8_t g_fakeByte = 0;
smk FakeOpen(const uint8_t* data, size_t size) {
  ++g_fakeCalls;
  g_fakeByte = size ? data[0] : 0;
  return reinterpret_cast<smk>(&g_fakeCalls);
}
int FakeFirst(smk movie) { return movie == reinterpret_cast<smk>(&g_fakeCalls) ? 7 : -1; }

TEST(SmkAdapter, AnInstalledDecoderReplacesFfmpeg) {
  SmkDecoder fake = *SmkFfmpegDecoder();
  fake.openMemory = FakeOpen;
  fake.first = FakeFirst;
  SmkUseDecoder(&fake);
  const uint8_t bytes[1] = {42};
  smk movie = smk_open_memory(bytes, 1);
  int first = smk_first(movie);
  SmkUseDecoder(nullptr);
  EXPECT_EQ(1, g_fakeCalls);
  EXPECT_EQ(42, g_fakeByte);
  EXPECT_EQ(7, first);
  EXPECT_EQ(nullptr, smk_open_memory(bytes, 1));  // FFmpeg again
}

TEST(SmkAdapter, VersionNamesFfmpegLibavcodec) {
  std::string version = SmkAdapterVersion();
  EXPECT_EQ(0u, version.rfind("ffmpeg libavcodec ", 0)) << version;
  EXPECT_GT(version.size(), std::strlen("ffmpeg libavcodec "));
}

}  // namespace
