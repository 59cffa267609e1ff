#include "hires/shadow_switch.h"

#include <gtest/gtest.h>

#include "hires/shadow_renderer.h"
#include "hires_fixture.h"
#include "os/clock.h"
#include "platform/shadow.h"
#include "platform/shadow_notify.h"

namespace {

constexpr char kNotTwoOrFour[] = "is not 2 or 4; off";
constexpr char kIgnored[] = "ignored: no asset pack mounted (SALTMARROW_ASSET_PACKS)";

using Switch = Hires;

TEST_F(Switch, ScaleAndItsLinesWithoutAPack) {
  struct Case {
    const char* value;  // null: unset
    const char* line;   // null: nothing logged
  } cases[] = {
      {nullptr, nullptr},
      {"", nullptr},
      {"3", "shadow: SALTMARROW_HIRES_SCALE=3 is not 2 or 4; off"},
      {"4", "shadow: SALTMARROW_HIRES_SCALE=4 ignored: no asset pack mounted (SALTMARROW_ASSET_PACKS)"},
      {"2x", "shadow: SALTMARROW_HIRES_SCALE=2 ignored: no asset pack mounted (SALTMARROW_ASSET_PACKS)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
    remove(g_logPath);
    std::vector<std::pair<const char*, const char*>> settings = {
        {"SALTMARROW_HIRES_CACHE_MB", "64"}, {"SALTMARROW_HIRES_TRACE", "2"}, {"SALTMARROW_HIRES_PROFILE", ""}};
    if (c.value != nullptr) settings.push_back({"SALTMARROW_HIRES_SCALE", c.value});
    EXPECT_EQ(Decide(settings), 1);
    EXPECT_EQ(HiresScale(), 1);
    std::vector<std::string> lines = LogLines();
    if (c.line == nullptr) {
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
    // Refused, the scale reads none of the other settings.
    EXPECT_EQ(g_cacheBudget, 0u);
    EXPECT_EQ(g_trace, 0);
    EXPECT_EQ(g_profile, 0u);
  }
}

TEST_F(Switch, AMountedPackTurnsTheLayerOnWithItsSettings) {
  Mount({{"demo", DemoAssetPackFiles()}});
  EXPECT_EQ(Decide({{"SALTMARROW_HIRES_SCALE", "2x"}}), 2);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"shadow: hi-res shadow surface on at 2x (packs demo, frame cache 512 MB)"});
  EXPECT_EQ(g_lockReady, 1);
  EXPECT_EQ(g_trace, 0);
  EXPECT_EQ(g_profile, 0u);
  struct Budget {
    uint64_t bytes;
    const char* value;
  } budgets[] = {{kShadowDefaultCacheBudget, "0"}, {kShadowDefaultCacheBudget, "-5"},
                 {kShadowDefaultCacheBudget, "many"}, {67108864, "64"}};
  for (const Budget& b : budgets) {
    Decide({{"SALTMARROW_HIRES_SCALE", "4"}, {"SALTMARROW_HIRES_CACHE_MB", b.value}, {"SALTMARROW_HIRES_TRACE", "2"},
            {"SALTMARROW_HIRES_PROFILE", ""}});
    EXPECT_EQ(g_cacheBudget, b.bytes) << b.value;
    EXPECT_EQ(g_trace, 2);
    EXPECT_EQ(g_profile, 1u);
  }
  EXPECT_EQ(CountLines(kNotTwoOrFour) + CountLines(kIgnored), 0);
}

uint64_t g_now;

TEST_F(Switch, OnlyTheOutermostHoldOfEightMillisecondsIsLogged) {
  Mount({{"demo", {{"readme.txt", {'x'}}}}});
  ASSERT_EQ(Decide({{"SALTMARROW_HIRES_SCALE", "2"}, {"SALTMARROW_HIRES_PROFILE", "1"}}), 2);
  OsSetClockSource([] { return g_now; });
  struct Case {
    uint64_t heldMicroseconds;
    bool logged;
  } cases[] = {{7999, false}, {8000, true}, {20000, true}};
  for (const Case& c : cases) {
    remove(g_logPath);
    g_now = 1000000000;
    ShadowLock();
    ShadowLock();  // a nested entry is not measured on its own
    g_now += c.heldMicroseconds * 1000;
    ShadowUnlock();
    EXPECT_TRUE(LogLines().empty()) << c.heldMicroseconds;
    ShadowUnlock();
    EXPECT_EQ(CountLines("held_us=" + std::to_string(c.heldMicroseconds)), c.logged ? 1 : 0) << c.heldMicroseconds;
    EXPECT_EQ(CountLines("shadow slow lock: thread="), c.logged ? 1 : 0);
  }
  OsSetClockSource(nullptr);
  EXPECT_EQ(OsCriticalSectionOwner(&g_lock), 0u);
}

// Two records keyed by stand-in surfaces, as SurfaceFor leaves them.
ShadowSurfaceRecord* Record(int slot, void* key, uint32_t width) {
  ShadowSurfaceRecord& record = g_surfaces[slot];
  record = {};
  record.surface = key;
  record.width = width;
  record.height = 1;
  record.overlay = static_cast<uint32_t*>(calloc(4 * width, 4));
  record.mirror = static_cast<uint8_t*>(calloc(width, 1));
  record.inUse = 1;
  ++g_surfaceCount;
  return &record;
}

TEST_F(Switch, FlipsMoveOverlaysWithThePixels) {
  TurnOn(2);
  int front, back;
  ShadowSurfaceRecord* backRecord = Record(3, &back, 10);
  uint32_t* overlay = backRecord->overlay;
  HiresFlip(&front, &back);
  EXPECT_EQ(backRecord->surface, &front);
  EXPECT_EQ(backRecord->overlay, overlay);
  ShadowSurfaceRecord* frontRecord = backRecord;
  backRecord = Record(7, &back, 20);
  g_cursorBackup.surface = &back;
  g_cursorBackup.valid = 1;
  HiresFlip(&front, &back);
  // Both have records: contents change places, keys stay.
  EXPECT_EQ(frontRecord->surface, &front);
  EXPECT_EQ(frontRecord->width, 20u);
  EXPECT_EQ(backRecord->width, 10u);
  EXPECT_EQ(backRecord->overlay, overlay);
  EXPECT_EQ(g_cursorBackup.surface, &front);
}

TEST_F(Switch, DestroyingASurfaceForgetsEverythingOfIt) {
  TurnOn(2);
  int gone, kept;
  OriginalSpriteEntry entry{};
  for (void* surface : {&gone, &kept, &gone, &gone}) g_atlas[g_atlasCount++] = {surface, &entry, 0, {}};
  g_cursorBackup.surface = &gone;
  g_cursorBackup.valid = 1;
  ShadowSurfaceRecord* placed = Record(0, &kept, 4);
  placed->matchSurface = &gone;
  placed->matchValid = 1;
  Record(1, &gone, 4);
  HiresSurfaceDestroyed(&gone);
  EXPECT_EQ(g_cursorBackup.valid, 0);
  ASSERT_EQ(g_atlasCount, 1);
  EXPECT_EQ(g_atlas[0].surface, &kept);
  EXPECT_EQ(placed->matchValid, 0u);
  EXPECT_EQ(g_surfaces[1].inUse, 0u);
  EXPECT_EQ(g_surfaces[1].overlay, nullptr);
  EXPECT_EQ(g_surfaceCount, 1);
}

}  // namespace

namespace {

TEST_F(Switch, ThePlatformsEntryPointsForwardOnlyWhileTheScaleIsAboveOne) {
  int front, back;
  EXPECT_EQ(ShadowScale(), 1);  // nothing registered
  RegisterShadowRenderer();
  Decide({});
  ShadowSurfaceRecord* record = Record(0, &back, 4);
  ShadowFlip(&front, &back);
  EXPECT_EQ(record->surface, &back);
  EXPECT_EQ(ShadowEnabled(), 0);
  TurnOn(2);
  EXPECT_EQ(ShadowEnabled(), 1);
  ShadowFlip(&front, &back);
  EXPECT_EQ(record->surface, &front);
  ShadowSurfaceDestroyed(&front);
  EXPECT_EQ(g_surfaceCount, 0);
  SetShadowRendererOps({});
}

}  // namespace
