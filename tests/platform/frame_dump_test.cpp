// Frame dumps: the BMP file, the variables and failures that must not stop
// the game.
#include "platform/frame_dump.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "ddraw_fixture.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Word(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class FrameDump : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    FrameDumpReset();
    for (const char* name : {"SALTMARROW_FRAME_DUMP", "SALTMARROW_FRAME_DUMP_FRAMES", "SALTMARROW_FRAME_DUMP_EVERY",
                             "SALTMARROW_HIRES_TRACE_FRAMES"})
      unsetenv(name);
    directory_ = MakeTempDirectory() + "/dumps";
  }
  void TearDown() override {
    PresentSetSource(nullptr, nullptr, 0, 0, 0);
    FrameDumpReset();
    ReleaseFaces();
    DrawTest::TearDown();
  }
  std::string Path(uint32_t n) {
    char name[32];
    snprintf(name, sizeof name, "/frame_%06u.bmp", n);
    return directory_ + name;
  }
  std::string directory_;
};

}  // namespace

TEST_F(FrameDump, TwoByTwoIsSeventyBytesLowerRowFirst) {
  std::string path = MakeTempDirectory() + "/f.bmp";
  const uint32_t pixels[4] = {0xFF010203, 0xFF040506, 0xFF0A0B0C, 0xFFFFFFFF};
  ASSERT_EQ(WriteBmp(path.c_str(), pixels, 2, 2, 2), 1);
  std::vector<uint8_t> b = ReadBytes(path);
  ASSERT_EQ(b.size(), 70u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(Word(b, 2), 70u);
  EXPECT_EQ(Word(b, 10), 54u);
  EXPECT_EQ(Word(b, 14), 40u);
  EXPECT_EQ(Word(b, 18), 2u);
  EXPECT_EQ(Word(b, 22), 2u);
  EXPECT_EQ(b[26] | b[27] << 8, 1);
  EXPECT_EQ(b[28] | b[29] << 8, 24);
  EXPECT_EQ(Word(b, 30), 0u);
  EXPECT_EQ(Word(b, 34), 16u);
  const std::vector<uint8_t> rows = {0x0C, 0x0B, 0x0A, 0xFF, 0xFF, 0xFF, 0, 0,
                                     0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.end()), rows);
  EXPECT_EQ(WriteBmp("/nonexistent-directory/f.bmp", pixels, 2, 2, 2), 0);
}

TEST_F(FrameDump, FrameListsAndNumbers) {
  std::string many;
  for (int i = 1; i <= 300; ++i) many += std::to_string(i) + ",";
  struct Case {
    std::string text;
    std::vector<uint32_t> numbers;
  } cases[] = {{"3, 5,,7", {3, 5, 7}}, {"1,2x,3", {1, 2}}, {"4 , x 5", {4}}, {"", {}}, {"abc", {}},
               {"99999999999", {0xFFFFFFFF}}};
  for (const Case& c : cases) {
    uint32_t out[256];
    uint32_t count = ParseFrameList(c.text.c_str(), out, 256);
    EXPECT_EQ(std::vector<uint32_t>(out, out + count), c.numbers) << c.text;
  }
  uint32_t out[256];
  EXPECT_EQ(ParseFrameList(many.c_str(), out, 256), 256u);
  EXPECT_EQ(out[255], 256u);
  EXPECT_EQ(ParseFrameNumber("10", nullptr), 10u);
  EXPECT_EQ(ParseFrameNumber("x", nullptr), 0u);
}

TEST_F(FrameDump, IntervalAndListChooseTheFrames) {
  uint8_t picture[4] = {1, 2, 3, 4};
  PresentSetSource(nullptr, picture, 2, 2, 2);
  setenv("SALTMARROW_FRAME_DUMP", directory_.c_str(), 1);
  setenv("SALTMARROW_FRAME_DUMP_EVERY", "10", 1);
  setenv("SALTMARROW_FRAME_DUMP_FRAMES", "3, 5,,7", 1);
  for (uint32_t n = 1; n <= 21; ++n) PresentDumpFrame(n);
  for (uint32_t n = 1; n <= 21; ++n) {
    struct stat info;
    bool wanted = n % 10 == 0 || n == 3 || n == 5 || n == 7;
    EXPECT_EQ(stat(Path(n).c_str(), &info) == 0, wanted) << n;
  }
  EXPECT_EQ(ReadBytes(Path(20)).size(), 70u);
  EXPECT_TRUE(log_.Has("present: frame dump to " + directory_ + " (3 listed frame(s), every 10)"));
}

TEST_F(FrameDump, DirectoryAloneDumpsNothing) {
  uint8_t picture[4] = {1, 2, 3, 4};
  PresentSetSource(nullptr, picture, 2, 2, 2);
  setenv("SALTMARROW_FRAME_DUMP", directory_.c_str(), 1);
  PresentDumpFrame(0);
  PresentDumpFrame(1);
  struct stat info;
  EXPECT_NE(stat(directory_.c_str(), &info), 0);
  EXPECT_EQ(log_.Count("present: frame dump"), 0);
}

TEST_F(FrameDump, MissingPrimaryAndUnwritableDirectoryAreLoggedAndTheGameGoesOn) {
  std::string file = MakeTempDirectory() + "/plain-file";
  std::ofstream(file) << "x";
  setenv("SALTMARROW_FRAME_DUMP", (file + "/below").c_str(), 1);
  setenv("SALTMARROW_FRAME_DUMP_EVERY", "1", 1);
  PresentDumpFrame(1);
  EXPECT_TRUE(log_.Has("present: frame 1 not dumped (no primary yet)"));
  uint8_t picture[4] = {1, 2, 3, 4};
  PresentSetSource(nullptr, picture, 2, 2, 2);
  PresentDumpFrame(2);
  PresentDumpFrame(3);
  EXPECT_EQ(log_.Count("present: frame 3"), 0);  // the failure is told once
  EXPECT_TRUE(log_.Has("present: frame 2: could not write " + file + "/below/frame_000002.bmp"));
}

TEST_F(FrameDump, TraceRangeLogsItsBoundaries) {
  setenv("SALTMARROW_HIRES_TRACE_FRAMES", "4,5", 1);
  for (uint32_t n = 1; n <= 8; ++n) PresentDumpFrame(n);
  EXPECT_EQ(log_.Count("present: frame boundary "), 3);
  EXPECT_TRUE(log_.Has("present: frame boundary 6"));
}
