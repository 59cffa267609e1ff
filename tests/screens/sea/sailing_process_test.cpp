// The sailing view in the real game on the demo tree: the real start-up
// runs headless in a child of this test binary; after a new game has
// opened the map, the sailing view is made pending as an encounter on the
// map makes it. The view loads every "gfx/ss" file of the demo tree, runs
// three seconds with the clock going, and the window's close ends the
// child with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "entity/image_vars.h"
#include "frontend/new_game.h"
#include "gfx/image_vars.h"
#include "new_game_request.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "ships/image_vars.h"
#include "terrain/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "SailingProcess.Child";
constexpr char kModeVariable[] = "SM_SAILING_CHILD";
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr uint32_t kRunMs = 3000;

int LoadedBundles() {
  const void* bundles[] = {g_sailingSprites,         g_sailFlagsSprites,      g_sailShipsSprites,
                           g_sailMainSprites,        g_sailMountainSprites,   g_sailTownIconSprites,
                           g_flagAnimationBundle,    g_sailShipsAnimations,   g_sailMainAnimations,
                           g_sailMountainAnimations, g_sailTownIconAnimations};
  int n = 0;
  for (const void* b : bundles) n += b != nullptr;
  return n;
}

int Roots() {
  const void* roots[] = {g_currentUiRoot,   g_rightHandInfoRoot, g_foodPopupRoot,    g_escortPopupRoot,
                         g_infoPopupRoot,   g_leavingConfirmRoot, g_arrivalPopupRoot, g_surrenderedUnitsRoot};
  int n = 0;
  for (const void* r : roots) n += r != nullptr;
  return n;
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  Locked([] {
    RequestDemoNewGame(kStartYear, kStartTown);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return;
  ReferenceLog("sailing e2e: map open");
  Locked([] {
    RequestOriginalView(InitializeSailingView);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); })) return;
  uint64_t start = Locked([] {
    ReferenceLog("sailing e2e: open, %d of 11 bundles, %d of 8 roots, water %d, font %d, scenery %u", LoadedBundles(),
                 Roots(), g_terrainTexturePixels != nullptr, g_uiRenderContext->fontTable != nullptr,
                 g_entityClassSlots[8].count);
    return og_pack_g_currentEntityCadence;
  });
  SDL_Delay(kRunMs);
  Locked([start] {
    ReferenceLog("sailing e2e: ran %llu steps in state %u",
                 static_cast<unsigned long long>(og_pack_g_currentEntityCadence - start), g_activeSimState);
    return 0;
  });
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(SailingProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other SailingProcess test";
  RunChildGame(Drive, mode);
}

TEST(SailingProcess, TheViewLoadsEveryDemoFileAndRunsUntilTheWindowCloses) {
  // Only a bound for a driver that never closes the window, as long as
  // its waits in a sanitizer build.
  std::string lifetimeMs = std::to_string(120000 * kSanitizerSlowdown);
  ChildRun run = RunChild(kChild, kModeVariable, "sailing", lifetimeMs.c_str());
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "sailing e2e: map open"));
  std::string open;
  for (const std::string& line : run.log)
    if (line.rfind("sailing e2e: open, ", 0) == 0) open = line;
  ASSERT_FALSE(open.empty()) << "the sailing view never settled";
  EXPECT_EQ(open.rfind("sailing e2e: open, 11 of 11 bundles, 8 of 8 roots, water 1, font 1, scenery ", 0), 0u)
      << open;
  EXPECT_EQ(open.find("scenery 0"), std::string::npos) << open;
  EXPECT_TRUE(HasLineStartingWith(run.log, "sailing e2e: ran ")) << "the view kept running";
  EXPECT_FALSE(HasLineStartingWith(run.log, "sailing e2e: ran 0 steps"));
  for (const std::string& line : run.log) EXPECT_EQ(line.find("gfx/ss"), std::string::npos) << line;
}
