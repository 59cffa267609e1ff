#include "hires/shadow_diagnostics.h"

#include <gtest/gtest.h>

#include "hires_fixture.h"

namespace {

using Diagnostics = Hires;

TEST_F(Diagnostics, TraceAllIsFollowedAndLoggedOnlyFromLevelTwo) {
  struct Case {
    int level;
    int lines;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}};
  for (const Case& c : cases) {
    remove(g_logPath);
    g_trace = c.level;
    ShadowTraceAllSet(1);
    EXPECT_EQ(ShadowTracingAll(), 1);
    ShadowTraceAllSet(0);
    EXPECT_EQ(ShadowTracingAll(), 0);
    EXPECT_EQ(CountLines("shadow: trace-all o"), c.lines) << c.level;
  }
  EXPECT_EQ(CountLines("shadow: trace-all on"), 1);
}

TEST_F(Diagnostics, TheMaskShowsWhereTheOverlayPaintsAtTheRecordsOwnSize) {
  TurnOn(2);
  g_trace = 2;
  uint8_t buffer[8];
  ShadowSurfaceRecord* record = VirtualFor(buffer, 64, 2, 1);
  ASSERT_NE(record, nullptr);
  record->overlay[1] = 0x01000000;
  record->overlay[6] = 0xFF123456;
  std::vector<uint32_t> mask(8, 7);
  EXPECT_EQ(ShadowCopyOverlayMaskNow(buffer, 3, 1, mask.data()), 0);
  EXPECT_EQ(mask, std::vector<uint32_t>(8, 7));
  ASSERT_EQ(ShadowCopyOverlayMaskNow(buffer, 2, 1, mask.data()), 1);
  const uint32_t kPaint = 0xFFFFFFFF, kNone = 0xFF000000;
  EXPECT_EQ(mask, (std::vector<uint32_t>{kNone, kPaint, kNone, kNone, kNone, kNone, kPaint, kNone}));
  g_trace = 1;
  EXPECT_EQ(ShadowCopyOverlayMaskNow(buffer, 2, 1, mask.data()), 0);
}

TEST_F(Diagnostics, CountersGoOnWhereTheirLinesStop) {
  TurnOn(2);
  g_trace = 2;
  uint32_t missedBefore = g_missedDestinations, memoryBefore = g_hookCounts[kShadowHookLockedMemory];
  for (int i = 0; i < 5; ++i) ShadowNoteMissedDestination(nullptr, 640, 320, 200);
  OriginalSpriteFrame frame{};
  frame.width = 12;
  frame.height = 7;
  for (int i = 0; i < 21; ++i) ShadowCountHook(kShadowHookLockedMemory, &frame);
  ShadowCountHook(kShadowHookSurface, &frame);
  EXPECT_EQ(g_missedDestinations - missedBefore, 5u);
  EXPECT_EQ(g_hookCounts[kShadowHookLockedMemory] - memoryBefore, 21u);
  EXPECT_EQ(g_hookReportArmed, 1);
  // This process counts from its first test: the lines stop at 4 and 20.
  EXPECT_EQ(CountLines("shadow: missed destination pixels="), missedBefore >= 4 ? 0 : 4 - int(missedBefore));
  EXPECT_EQ(CountLines("shadow: locked-buffer draw of a 12x7 frame (owner "), memoryBefore >= 20 ? 0 : 20 - int(memoryBefore));
  remove(g_logPath);
  ReportHooksAtExit();
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_EQ(LogLines()[0].rfind("shadow: hook entries: ", 0), 0u);
  EXPECT_NE(LogLines()[0].find(" locked-buffer wrappers with no shim surface; "), std::string::npos);
}

}  // namespace
