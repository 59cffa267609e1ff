// A won fight's victory screen, end to end: the real start-up runs headless
// in a child of this test binary on a demo tree written by make_demo_data.
// A helper thread begins a new game; on the map, under the UI lock, it
// places a struck merchant with food, rum, 500 pesos and 40 sailors beside
// the flagship and requests the victory view. The settled screen is dumped
// and compared with a golden image; then the helper presses ALL, SINGLE,
// the map button and "Yes" on the leaving confirmation, the map settles and
// the child closes the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "gfx/golden_image.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/aftermath/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "VictoryProcess.Child";
constexpr char kModeVariable[] = "SM_VICTORY_CHILD";
constexpr uint32_t kSettledDump = 1;
constexpr int32_t kAll = 17, kSingle = 16, kToMap = 26, kYes = 3;
constexpr uint8_t kMerchantAllegiance = 1, kMerchantType = 3;
// The adviser's picture (sidebar control 5) shows a random still: left out
// of the comparison with the pixels its shifted edge may cover.
constexpr int kMovieLeft = 608 + 54, kMovieTop = 84, kMovieRight = 608 + 137, kMovieBottom = 187;

// The new game's fleet is drawn at random: the fame shown is made 1,000,
// as the map recomputes it from the fleet's valuation and the bonus.
constexpr int32_t kShownFame = 1000;

void PlaceStruckMerchant() {
  EnterOriginalUiLock();
  AggregateOriginalFleetValuation();
  og_alias_g_playerScoreBonus += kShownFame - static_cast<int32_t>(og_alias_g_playerScoreTotal);
  AggregateOriginalFleetValuation();
  OriginalShip* flagship = OriginalPrimaryShip();
  OriginalShip* merchant = CreateOriginalShip(kMerchantType, kMerchantAllegiance);
  if (flagship != nullptr && merchant != nullptr) {
    merchant->header.x = flagship->header.x + 2000;
    merchant->header.y = flagship->header.y;
    merchant->header.flags |= kShipStruck;
    merchant->cargoAmounts[0] = 20.0f;
    merchant->cargoAmounts[1] = 8.0f;
    merchant->shipGold = 500;
    merchant->sailorCount = 40;
    RequestOriginalView(InitializeOriginalVictoryView);
  }
  LeaveOriginalUiLock();
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (!voyage_driver::BeginANewGame()) return;
  ReferenceLog("victory test: on the map");
  PlaceStruckMerchant();
  if (!WaitFor([] { return Settled(kViewVictory) && IsOpen(g_victorySeaPillageRoot); })) return;
  ReferenceLog("victory test: %d ship listed, %d pesos", g_victoryShipCount, g_visitCashTotal);
  MoveTo(300, 560);
  SDL_Delay(300);
  PresentDumpFrame(kSettledDump);
  ClickControl(g_currentUiRoot, kAll);
  ClickControl(g_currentUiRoot, kSingle);
  ClickControl(g_currentUiRoot, kToMap);
  if (!WaitFor([] { return IsOpen(g_leavingConfirmRoot); })) return;
  ReferenceLog("victory test: asked to leave");
  ClickControl(g_leavingConfirmRoot, kYes);
  if (WaitFor([] { return Settled(kViewCaribbeanMap) || Settled(kViewSailing); }))
    ReferenceLog("victory test: left for view %u", __atomic_load_n(&g_activeViewId, __ATOMIC_ACQUIRE));
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

std::vector<uint8_t> Rgb(const std::vector<uint8_t>& bmp) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      bool movie = x >= kMovieLeft && x <= kMovieRight && y >= kMovieTop && y <= kMovieBottom;
      uint32_t p = movie ? 0 : DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

}  // namespace

TEST(VictoryProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other VictoryProcess test";
  RunChildGame(Drive, mode);
}

TEST(VictoryProcess, AStruckMerchantIsListedAndTheMapButtonLeadsBack) {
  ChildRun run = RunChild(kChild, kModeVariable, "sea");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "victory test: on the map"));
  EXPECT_TRUE(Has(run.log, "victory test: 1 ship listed, 500 pesos"));
  EXPECT_TRUE(Has(run.log, "victory test: asked to leave"));
  EXPECT_TRUE(Has(run.log, "victory test: left for view 1")) << "the map";
  std::vector<uint8_t> settled = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(settled.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("victory_sea", 800, 600, 3, Rgb(settled));
}
