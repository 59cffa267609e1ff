// The real binary on the demo tree, recording so that frames are dumped:
// once the start-up menu is up, the last frame shows the demo arrow with
// its tip at the pointer's start (the screen's centre), and closing exits
// with 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/cursor_writer.h"
#include "fixtures/process_runner.h"
#include "platform/display_chain_fixture.h"
#include "recorded_demo_run.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

}  // namespace

TEST(CursorProcess, TheMenuFrameShowsTheDemoArrowAtThePointer) {
  RecordedDemoRun run = RunRecordedDemoGame("1500", "1");
  if (HasFailure()) return;
  std::string last = run.lastDump;
  ASSERT_FALSE(last.empty()) << "no frame dumped";
  std::vector<uint8_t> bmp = ReadDumpBytes(last);
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u) << last;
  RlePixels arrow = CursorArrowPixels();
  const int x = 400 + kCursorArrowOffset.x, y = 300 + kCursorArrowOffset.y;
  int checked = 0;
  for (size_t r = 0; r < arrow.size(); ++r)
    for (size_t c = 0; c < arrow[r].size(); ++c) {
      if (arrow[r][c] < 0) continue;
      uint32_t expected = arrow[r][c] == kCursorPaper ? kWhite : kBlack;
      EXPECT_EQ(DumpPixelAt(bmp, x + static_cast<int>(c), y + static_cast<int>(r)), expected)
          << last << " at arrow pixel (" << c << ", " << r << ")";
      ++checked;
    }
  EXPECT_GT(checked, 50);
}
