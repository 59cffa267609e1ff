// A won fight's victory screen, end to end: the real start-up runs headless
// in a child of this test binary on a demo tree written by make_demo_data.
// A helper thread begins a new game; on the map, under the UI lock, it
// places a struck merchant with food, rum, 500 pesos and 40 sailors beside
// the flagship and requests the victory view. The pesos reach the fleet at
// once (nobody to press); the settled screen is dumped and compared with a
// golden image; then the helper presses ALL, SINGLE, the map button and
// "Yes" on the leaving confirmation, the map settles and the child closes
// the window.
// The second run meets a two-ship merchant fleet that has struck in the
// Crow's Nest View, whose own rule opens the victory screen: the cash
// popup (four captured sailors) is dumped and compared, two sailors are
// pressed, food is taken and the ship secured; the no-ships message's OK
// leads to the map.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "entity/entity.h"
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
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_roster.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "VictoryProcess.Child";
constexpr char kModeVariable[] = "SM_VICTORY_CHILD";
constexpr uint32_t kSettledDump = 1;
constexpr uint32_t kPopupDump = 2;
constexpr int32_t kAll = 17, kSingle = 16, kToMap = 26, kYes = 3;
constexpr int32_t kPlusSailor = 10, kPopupOk = 20, kTakeFirstRow = 104, kSecureShip = 55, kMessageOk = 4;
constexpr uint8_t kEncounterBattle = 6;
constexpr uint32_t kCapturedSailors = 4;
constexpr uint8_t kMerchantAllegiance = 1, kMerchantType = 3;
// The adviser's picture (sidebar control 5) shows a random still: left out
// of the comparison with the pixels its shifted edge may cover.
constexpr int kMovieLeft = 608 + 54, kMovieTop = 84, kMovieRight = 608 + 137, kMovieBottom = 187;

// The new game's fleet is drawn at random: the fame shown is made 1,000,
// as the map recomputes it from the fleet's valuation and the bonus.
constexpr int32_t kShownFame = 1000;

uint32_t g_fleetGoldBefore = 0;

void ShowFame() {
  AggregateOriginalFleetValuation();
  og_alias_g_playerScoreBonus += kShownFame - static_cast<int32_t>(og_alias_g_playerScoreTotal);
  AggregateOriginalFleetValuation();
}

OriginalShip* StruckMerchant(OriginalShip* flagship, int32_t dx) {
  OriginalShip* merchant = CreateOriginalShip(kMerchantType, kMerchantAllegiance);
  if (merchant == nullptr) return nullptr;
  merchant->header.x = flagship->header.x + static_cast<uint32_t>(dx);
  merchant->header.y = flagship->header.y;
  merchant->header.flags |= kShipStruck;
  merchant->cargoAmounts[0] = 20.0f;
  merchant->cargoAmounts[1] = 8.0f;
  merchant->shipGold = 500;
  return merchant;
}

void PlaceStruckMerchant() {
  EnterOriginalUiLock();
  ShowFame();
  g_fleetGoldBefore = SumOriginalFleetField53c();
  OriginalShip* flagship = OriginalPrimaryShip();
  if (OriginalShip* merchant = flagship != nullptr ? StruckMerchant(flagship, 2000) : nullptr) {
    merchant->sailorCount = 40;
    RequestOriginalView(InitializeOriginalVictoryView);
  }
  LeaveOriginalUiLock();
}

// A two-ship fleet whose leader has struck, within the engage range of the
// flagship, which holds four captured sailors and an officer to spare; then
// the Crow's Nest View.
void MeetStruckFleet() {
  EnterOriginalUiLock();
  ShowFame();
  OriginalShip* flagship = OriginalPrimaryShip();
  OriginalShip* leader = flagship != nullptr ? StruckMerchant(flagship, 5000) : nullptr;
  OriginalShip* follower = CreateOriginalShip(kMerchantType, kMerchantAllegiance);
  if (leader != nullptr && follower != nullptr) {
    leader->cargoAmounts[12] = 2.0f;
    leader->sailorCount = 30;
    leader->encounterState = kEncounterBattle;
    follower->header.x = leader->header.x + 3000;
    follower->header.y = leader->header.y;
    AttachOriginalShipToFleet(follower, leader);
    flagship->sailorsAshore = kCapturedSailors;
    if (CountOriginalVictoryEligibleShips(OriginalFleetLeaderOf(flagship)) == 0) {
      auto* officer = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
      officer->unitType = 16;
      AttachOriginalUnitToShipRoster(flagship, officer);
    }
    ReferenceLog("victory test: the fleet holds %u ships", CountOriginalFleetValidShips(OriginalFleetLeaderOf(flagship)));
    RequestOriginalViewById(kViewSailing);
  }
  LeaveOriginalUiLock();
}

uint32_t FleetShips() {
  return Locked([] {
    OriginalShip* flagship = OriginalPrimaryShip();
    return flagship != nullptr ? CountOriginalFleetValidShips(OriginalFleetLeaderOf(flagship)) : 0u;
  });
}

void DriveCrowsNest() {
  MeetStruckFleet();
  if (!WaitFor([] { return Settled(kViewSailing) || Settled(kViewVictory); })) return;
  if (!WaitFor([] { return Settled(kViewVictory) && IsOpen(g_visitCashPopupRoot); })) return;
  ReferenceLog("victory test: %d ship listed, %d sailors offered", g_victoryShipCount, g_visitSailorsSelected);
  MoveTo(300, 560);
  SDL_Delay(300);
  PresentDumpFrame(kPopupDump);
  ClickControl(g_visitCashPopupRoot, kPlusSailor);
  ClickControl(g_visitCashPopupRoot, kPlusSailor);
  uint32_t infamy = Locked([] { return og_alias_g_visitScore; });
  ClickControl(g_visitCashPopupRoot, kPopupOk);
  if (!WaitFor([] { return !IsOpen(g_visitCashPopupRoot); })) return;
  ReferenceLog("victory test: %u infamy added", Locked([] { return og_alias_g_visitScore; }) - infamy);
  ClickControl(g_victorySeaPillageRoot, kTakeFirstRow);
  ReferenceLog("victory test: %.1f tons of %s marked",
               Locked([] { return double{g_victoryCargoRows[0].takenTotal}; }), g_victoryCargoRows[0].label);
  ClickControl(g_victorySeaPillageRoot, kSecureShip);
  if (!WaitFor([] { return IsOpen(g_visitNoShipsRoot); })) return;
  ReferenceLog("victory test: secured, the fleet holds %u ships", FleetShips());
  uint32_t day = Locked([] { return uint32_t{og_alias_g_gameClockDay}; });
  ClickControl(g_visitNoShipsRoot, kMessageOk);
  if (WaitFor([] { return Settled(kViewCaribbeanMap) || Settled(kViewSailing); })) {
    ReferenceLog("victory test: left for view %u", __atomic_load_n(&g_activeViewId, __ATOMIC_ACQUIRE));
    ReferenceLog("victory test: on the map %u day(s) later, the fleet holds %u ships",
                 Locked([] { return uint32_t{og_alias_g_gameClockDay}; }) - day, FleetShips());
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

void Drive(std::string mode) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (!voyage_driver::BeginANewGame()) return;
  ReferenceLog("victory test: on the map");
  if (mode == "crows-nest") return DriveCrowsNest();
  PlaceStruckMerchant();
  if (!WaitFor([] { return Settled(kViewVictory) && IsOpen(g_victorySeaPillageRoot); })) return;
  ReferenceLog("victory test: %d ship listed, %u pesos to the fleet", g_victoryShipCount,
               Locked([] { return SumOriginalFleetField53c() - g_fleetGoldBefore; }));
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
  EXPECT_TRUE(Has(run.log, "victory test: 1 ship listed, 500 pesos to the fleet"));
  EXPECT_TRUE(Has(run.log, "victory test: asked to leave"));
  EXPECT_TRUE(Has(run.log, "victory test: left for view 1")) << "the map";
  std::vector<uint8_t> settled = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(settled.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("victory_sea", 800, 600, 3, Rgb(settled));
}

TEST(VictoryProcess, AFleetThatStruckMeetsTheCrowsNestAndItsShipIsSecured) {
  ChildRun run = RunChild(kChild, kModeVariable, "crows-nest");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "victory test: the fleet holds 1 ships"));
  EXPECT_TRUE(Has(run.log, "victory test: 1 ship listed, 4 sailors offered"));
  EXPECT_TRUE(Has(run.log, "victory test: 1 infamy added")) << "2 killed, 2 pressed under the player's colours";
  EXPECT_TRUE(Has(run.log, "victory test: 1.0 tons of Food marked"));
  EXPECT_TRUE(Has(run.log, "victory test: secured, the fleet holds 2 ships"));
  EXPECT_TRUE(Has(run.log, "victory test: left for view 1")) << "the map";
  EXPECT_TRUE(Has(run.log, "victory test: on the map 1 day(s) later, the fleet holds 2 ships"))
      << "one action, one day; the secured ship sails on";
  std::vector<uint8_t> popup = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(popup.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("victory_cash", 800, 600, 3, Rgb(popup));
}
