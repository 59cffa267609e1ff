// The real start-up with the high-resolution layer asked for at 2x (the
// route of child_game_driver.h): with the demo tree's pack "packs/demo"
// mounted through the pack index's test seam before WinMain the layer goes
// on and the game still reaches the start-up menu; without the seam the
// request is set aside, as in the program. At trace level 1 the log shows
// the cache worker decoding the pack's art for what the menu drew.
#include "child_game_driver.h"

#include <gtest/gtest.h>

#include "platform/window_messages.h"
#include "runtime/asset_packs.h"
#include "runtime/log.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "HiresStartupProcess.Child";
constexpr char kModeVariable[] = "SM_HIRES_STARTUP_PROCESS_CHILD";

void Drive(std::string) {
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); }))
    ReferenceLog("hires test: the start-up menu is open");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(HiresStartupProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other HiresStartupProcess tests";
  if (strcmp(mode, "mounted") == 0) {
    const char* packs[] = {"packs/demo"};
    AssetPacksMountForTests(packs, 1);
  }
  RunChildGame(Drive, mode);
}

TEST(HiresStartupProcess, TheMountedDemoPackTurnsTheLayerOnAndTheMenuOpens) {
  struct Case {
    const char* mode;
    const char* line;
  } cases[] = {
      {"mounted", "shadow: hi-res shadow surface on at 2x (packs demo, frame cache 512 MB)"},
      {"unmounted", "shadow: SALTMARROW_HIRES_SCALE=2 ignored: no asset pack mounted (SALTMARROW_ASSET_PACKS)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ChildRun run = RunChild(kChild, kModeVariable, c.mode, nullptr, {{"SALTMARROW_HIRES_SCALE", "2"}, {"SALTMARROW_HIRES_TRACE", "1"}});
    EXPECT_TRUE(run.result.exited) << run.result.standardError;
    EXPECT_EQ(run.result.exitCode, 0);
    EXPECT_TRUE(Has(run.log, c.line));
    std::string log;
    for (const std::string& line : run.log) log += line + "\n";
    EXPECT_TRUE(Has(run.log, "hires test: the start-up menu is open")) << log;
    // The worker decodes the button parts' art the menu's draws asked for.
    bool on = strcmp(c.mode, "mounted") == 0;
    EXPECT_EQ(Has(run.log, "shadow: data/components.spb|0|0 -> pack frame"), on);
    EXPECT_EQ(Has(run.log, "shadow: data/components.spb|0|1 -> pack frame"), on);
  }
}
