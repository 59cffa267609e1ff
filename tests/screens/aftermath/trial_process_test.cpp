// The trial, end to end: the real start-up runs headless in a child of this
// test binary on a demo tree written by make_demo_data. A helper thread
// begins a new game; on the map, under the UI lock, it sets an arrest in
// port, infamy 30,000, a personal wealth and the generator's seed, and
// requests the trial. The arrival speech is dumped and compared with a
// golden image; then the helper goes on through prison to the bribe, where
// the whole wealth is on offer. Without wealth it offers nothing and is
// hanged. The game's generator is seeded again before the decision, as the
// world's detention runs for a while and draws from it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/golden_image.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/trial_view.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "TrialProcess.Child";
constexpr char kModeVariable[] = "SM_TRIAL_CHILD";
constexpr uint32_t kArrivalDump = 1;
constexpr int32_t kArrestInPort = 4;
constexpr int32_t kInfamy = 30000;
constexpr float kWealth = 100000.0f;
constexpr uint32_t kSeed = 12345;
constexpr int32_t kBribeOffer = 7;

// The game's generator lives on the thread that runs WinMain: the child
// keeps its address so the driver can seed it under the UI lock.
uint32_t* g_gameRandState = nullptr;

void Seed() { *g_gameRandState = kSeed; }

void RequestTrial(float wealth) {
  EnterOriginalUiLock();
  g_trialArrivalReason = kArrestInPort;
  og_alias_g_visitScore = kInfamy;
  og_alias_g_fleetTreasureValue = wealth;
  Seed();
  RequestOriginalView(InitializeOriginalTrialView);
  LeaveOriginalUiLock();
}

bool GoOn(OriginalUiRoot* const& root) {
  if (!WaitFor([&] { return IsOpen(root); })) return false;
  SDL_Delay(kSettleMs);
  return ClickControl(root, kTrialSpeechGoOn);
}

void Drive(std::string mode) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (!voyage_driver::BeginANewGame()) return;
  ReferenceLog("trial test: on the map");
  bool rich = mode == "bribe";
  RequestTrial(rich ? kWealth : 0.0f);
  if (!WaitFor([] { return Settled(kViewTrial) && IsOpen(g_trialArrivalRoot); })) return;
  MoveTo(780, 580);
  SDL_Delay(300);
  PresentDumpFrame(kArrivalDump);
  if (!GoOn(g_trialArrivalRoot) || !GoOn(g_trialImprisonmentRoot)) return;
  if (!WaitFor([] { return IsOpen(g_trialBribeRoot); })) return;
  ReferenceLog("trial test: %d pesos to offer", Locked([] { return g_bribeAvailableFunds; }));
  if (rich) {
    PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
    return;
  }
  ClickControl(g_trialBribeRoot, kBribeOffer);
  if (!WaitFor([] { return IsOpen(g_trialDecisionRoot); })) return;
  ReferenceLog("trial test: %d pesos offered, %.0f kept", Locked([] { return g_trialBribeAmount; }),
               Locked([] { return double{og_alias_g_fleetTreasureValue}; }));
  Locked([] { return Seed(), 0; });
  if (!GoOn(g_trialDecisionRoot)) return;
  if (WaitFor([] { return IsOpen(g_trialGuiltyVerdictRoot); }, 2)) {
    ReferenceLog("trial test: guilty");
    GoOn(g_trialGuiltyVerdictRoot);
    if (WaitFor([] { return IsOpen(g_trialHangingRoot); }, 2)) {
      ReferenceLog("trial test: hanged");
      GoOn(g_trialHangingRoot);
      if (WaitFor([] { return Settled(kViewStartupMenu); }))
        ReferenceLog("trial test: the start-up menu, career state %u", Locked([] { return g_endgameOutcomeState; }));
    }
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

std::vector<uint8_t> Rgb(const std::vector<uint8_t>& bmp) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      uint32_t p = DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

}  // namespace

TEST(TrialProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other TrialProcess tests";
  g_gameRandState = &g_holdrand;
  RunChildGame(Drive, mode);
}

TEST(TrialProcess, TheArrivalSpeechIsShownAndTheWholeWealthIsOnOffer) {
  ChildRun run = RunChild(kChild, kModeVariable, "bribe");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "trial test: on the map"));
  EXPECT_TRUE(Has(run.log, "trial test: 100000 pesos to offer"));
  std::vector<uint8_t> arrival = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(arrival.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("trial_arrival", 800, 600, 3, Rgb(arrival));
}

TEST(TrialProcess, WithoutWealthThePlayerIsHangedAndTheCareerIsOver) {
  ChildRun run = RunChild(kChild, kModeVariable, "hanged");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "trial test: 0 pesos to offer"));
  EXPECT_TRUE(Has(run.log, "trial test: 0 pesos offered, 0 kept"));
  EXPECT_TRUE(Has(run.log, "trial test: guilty"));
  EXPECT_TRUE(Has(run.log, "trial test: hanged"));
  EXPECT_TRUE(Has(run.log, "trial test: the start-up menu, career state 31"));
}
