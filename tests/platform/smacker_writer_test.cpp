#include "fixtures/smacker_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// The header words and the frame tables are what the movie player reads
// itself, beside the decoder: they must hold what the movie says.
namespace {

uint32_t Word(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

SmackerMovie TwoTrackMovie() {
  SmackerMovie movie;
  movie.version4 = true;
  movie.width = 8;
  movie.height = 4;
  movie.frameRate = -6667;
  movie.flags = 1 | 4;
  movie.tracks[0] = {22050, 2, 16};
  movie.tracks[3] = {11025, 1, 8};
  for (int f = 0; f < 3; ++f) {
    SmackerFrame frame;
    frame.pixels.assign(32, static_cast<uint8_t>(f));
    if (f != 1) frame.palette.assign(768, static_cast<uint8_t>(8 + 4 * f));
    frame.audio[0].assign(40 + 8 * f, 1);
    if (f == 1) frame.audio[3].assign(30, 2);
    movie.frames.push_back(frame);
  }
  return movie;
}

TEST(SmackerWriter, HeaderWordsAndFrameTablesDescribeTheMovie) {
  SmackerFile file = WriteSmacker(TwoTrackMovie());
  const std::vector<uint8_t>& b = file.bytes;
  EXPECT_EQ(0, std::memcmp(b.data(), "SMK4", 4));
  EXPECT_EQ(8u, Word(b, 4));
  EXPECT_EQ(4u, Word(b, 8));
  EXPECT_EQ(2u, Word(b, 12));  // the ring frame is not counted
  EXPECT_EQ(static_cast<uint32_t>(-6667), Word(b, 16));
  EXPECT_EQ(5u, Word(b, 20));
  EXPECT_EQ(56u, Word(b, 24));  // the largest chunk of track 0
  EXPECT_EQ(0u, Word(b, 28));
  EXPECT_EQ(30u, Word(b, 36));
  EXPECT_EQ(file.treesSize, Word(b, 52));
  EXPECT_EQ(22050u | 0x40000000 | 0x20000000 | 0x10000000, Word(b, 72));
  EXPECT_EQ(0u, Word(b, 76));
  EXPECT_EQ(11025u | 0x40000000, Word(b, 84));

  // Sizes at 104, types at 104 + 4 n, the trees, then the frames back to back.
  ASSERT_EQ(104u, file.frameSizesAt);
  ASSERT_EQ(104u + 4 * 3, file.frameTypesAt);
  EXPECT_EQ(file.frameTypesAt + 3, file.treesAt);
  const uint8_t types[3] = {0x01 | 0x02, 0x02 | 0x10, 0x01 | 0x02};
  size_t at = file.treesAt + file.treesSize;
  for (size_t f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(types[f], b[file.frameTypesAt + f]);
    uint32_t size = Word(b, 104 + 4 * f);
    EXPECT_EQ(f == 0 ? 1u : 0u, size & 3);  // key frame bit on the first
    EXPECT_EQ(0u, file.frameSize[f] % 4);
    EXPECT_EQ(file.frameSize[f], size & ~3u);
    EXPECT_EQ(at, file.frameAt[f]);
    at += file.frameSize[f];
  }
  EXPECT_EQ(b.size(), at);
}

TEST(SmackerWriter, PaletteChunksSkipUnchangedEntries) {
  SmackerMovie movie = TwoTrackMovie();
  movie.frames[2].palette = movie.frames[0].palette;
  movie.frames[2].palette[3 * 200] = 0xFC;  // one entry differs
  SmackerFile file = WriteSmacker(movie);
  // Whole palette: 256 entries of three bytes, in 4-byte units.
  EXPECT_EQ((1 + 768 + 3) / 4, file.bytes[file.frameAt[0]]);
  // Skip 128, skip 72, one entry, skip 55: eight bytes.
  EXPECT_EQ(2, file.bytes[file.frameAt[2]]);
  const uint8_t chunk[8] = {2, 0xFF, 0x80 | 71, 0x3F, 2, 2, 0x80 | 54, 0};
  EXPECT_EQ(0, std::memcmp(&file.bytes[file.frameAt[2]], chunk, 8));
  EXPECT_EQ(0xFF, SmackerStoredColour(0xFC));  // 6 bits widened: the top two repeat below
  EXPECT_EQ(0x41, SmackerStoredColour(0x40));
}

}  // namespace
