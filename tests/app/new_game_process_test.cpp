// End to end on the demo tree, in a child of this test binary: the real
// start-up (display, workers, assets) draws the start-up loading screen,
// which is dumped and compared with a golden crop; the first frame enters
// the start-up menu; the new game is then made pending as the new game
// panel does, and the frames switch through it into the Caribbean map,
// whose state the child checks and whose backdrop with its date caption a
// later dump shows. Closing the window ends the child with 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/display_chain_fixture.h"
#include "app/image_tables.h"
#include "app/startup.h"
#include "fixtures/process_runner.h"
#include "frontend/new_game.h"
#include "frontend/starting_ship.h"
#include "gfx/golden_image.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/frame_dump.h"
#include "platform/message_queue.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "runtime/image.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/main_loop.h"
#include "shell/palette_transition.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/script_fleets.h"
#include "world/town_records.h"

namespace {

constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 3;
constexpr uint32_t kLoadingDump = 1;
constexpr uint32_t kMapDump = 2;
constexpr int kFrameLimit = 200;
// The crop around "Loading..." that the golden image holds.
constexpr int kCropLeft = 340, kCropTop = 510, kCropWidth = 120, kCropHeight = 30;

int RunFramesUntil(uint32_t viewId) {
  int exitCode = 0;
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    if (RunOriginalGameFrame(&exitCode)) return -1;
    if (g_activeViewId == viewId && g_pendingViewCallback == nullptr) return frame;
  }
  return -1;
}

// What the new game panel does when its Begin is accepted.
void RequestNewGame() {
  memset(g_startupDefaults, 0, sizeof g_startupDefaults);
  memcpy(g_startupDefaults, &kStartYear, 2);
  g_startupDefaults[kStartupStartTownOffset] = kStartTown;
  strcpy(reinterpret_cast<char*>(g_startupDefaults + 3), "Anne Marsh");
  strcpy(reinterpret_cast<char*>(g_startupDefaults + kStartupFlagshipNameOffset), "Saltmarrow");
  g_pendingViewCallback = InitializeOriginalNewGameTransition;
  memset(g_targetPalette, 0, sizeof g_targetPalette);
  StartOriginalPaletteTransition(15);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}

void ExpectNewCareer() {
  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap);
  EXPECT_NE(__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationCampaignActive, 0u);
  EXPECT_EQ(g_currentDate.year, kStartYear);
  EXPECT_EQ(g_currentDate.month, 0);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 1);
  EXPECT_EQ(og_pack_g_gameClockDay.hour, 0);
  EXPECT_EQ(og_pack_g_gameClockDay.minute, 0);
  EXPECT_EQ(og_pack_g_gameClockDay.second, 0);
  EXPECT_EQ(og_alias_g_playerGoldBalance, 15);
  EXPECT_EQ(og_alias_g_secondaryWealthTierCounter, -1);
  EXPECT_EQ(og_alias_g_newGameStateInitByte, 21);
  EXPECT_EQ(og_alias_g_currentNationality, 7);
  EXPECT_EQ(og_alias_g_fleetMoraleLevel, 100);
  OriginalShip* ship = OriginalPrimaryShip();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->officerCount, kStartingOfficers);
  EXPECT_EQ(ship->spawnTown, kStartTown);
  EXPECT_EQ(og_alias_g_currentTownIndex, kStartTown);
  EXPECT_GT(g_townRecords[kStartTown].population, 0) << "the demo's yearly files give the start town people";
  EXPECT_EQ(g_townRecords[43].population, 0) << "Panama has no yearly files";
  for (uint32_t town = 0; town < kTownCount; ++town) {
    const OriginalGovernorYearRecord& g = g_governorRecords[OriginalTownYearSlot(town, kStartYear)];
    ASSERT_EQ(g.cooldownYear * 10000 + g.cooldownMonth * 100 + g.cooldownDay, 16240101) << town;
  }
  EXPECT_NE(OriginalSiteNameRecordAt(1), nullptr) << "the demo's two script fleets";
  EXPECT_EQ(OriginalMissionListCount(), 1u) << "the demo's mission";
  EXPECT_EQ(g_townRecords[0].missionSlots[0], 0) << "the demo's mission slots";
  EXPECT_EQ(g_townRecords[0].missionSlots[1], -1);
}

void RunChild() {
  ConnectRooms();
  char message[768];
  ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
  ApplyOriginalNarrowPointers();
  RunStaticInitializers();
  ASSERT_EQ(StartOriginalGame(nullptr), 1);
  for (uint32_t type = 0; type < 7; ++type) {
    EXPECT_NE(g_shipSpriteBundles[type], nullptr) << "ship type " << type;
    EXPECT_NE(g_shipAnimations[type], nullptr) << "ship type " << type;
  }
  EXPECT_GT(g_worldNodeCount, 0u) << "the demo's world navigation set, which the map icon step needs";
  PresentDumpFrame(kLoadingDump);
  ASSERT_GE(RunFramesUntil(kViewStartupMenu), 0);
  RequestNewGame();
  ASSERT_GE(RunFramesUntil(kViewCaribbeanMap), 0);
  ExpectNewCareer();
  int exitCode = 0;
  ASSERT_EQ(RunOriginalGameFrame(&exitCode), 0);
  PresentDumpFrame(kMapDump);
  ReferenceLog("new-game e2e: map caption \"%s\"", g_currentUiRoot != nullptr ? "open" : "none");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
  for (int frame = 0; frame < kFrameLimit && !RunOriginalGameFrame(&exitCode); ++frame) {
  }
  WindowShutdown();
}

std::string RunChildProcess() {
  std::string tree = MakeTempDirectory();
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
  EXPECT_TRUE(made.exited && made.exitCode == 0) << made.standardError;
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY",
                   "WAYLAND_DISPLAY",
                   "SALTMARROW_SCALER",
                   "SALTMARROW_FRAME_DUMP_EVERY",
                   "SALTMARROW_EXIT_AFTER_MS",
                   "SALTMARROW_QOL"};
  options.set = {{"SM_NEW_GAME_CHILD", "1"},
                 {"SALTMARROW_LOG", tree + "/child.log"},
                 {"SALTMARROW_FRAME_DUMP", tree + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_FRAMES", "1,2"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"}};
  options.arguments = {"--gtest_filter=NewGameEndToEnd.Child"};
  ProcessResult result = RunProcess("/proc/self/exe", options);
  EXPECT_TRUE(result.exited) << result.standardError;
  EXPECT_EQ(result.exitCode, 0) << result.standardError;
  return tree;
}

std::vector<uint8_t> Dump(const std::string& tree, uint32_t frame) {
  char name[32];
  snprintf(name, sizeof name, "/frames/frame_%06u.bmp", frame);
  return ReadDumpBytes(tree + name);
}

std::vector<uint8_t> Crop(const std::vector<uint8_t>& bmp) {
  std::vector<uint8_t> rgb;
  for (int y = kCropTop; y < kCropTop + kCropHeight; ++y)
    for (int x = kCropLeft; x < kCropLeft + kCropWidth; ++x) {
      uint32_t p = DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

// A binary PPM of the crop; SM_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const std::string& name, const std::vector<uint8_t>& rgb) {
  ExpectGoldenFile(name, kCropWidth, kCropHeight, 3, rgb, kCropLeft, kCropTop);
}

}  // namespace

TEST(NewGameEndToEnd, Child) {
  if (getenv("SM_NEW_GAME_CHILD") == nullptr) GTEST_SKIP() << "runs as the child of the other NewGameEndToEnd test";
  snprintf(g_logPath, kLogPathSize, "%s", getenv("SALTMARROW_LOG"));
  RunChild();
}

TEST(NewGameEndToEnd, StartupLoadingScreenThenANewCareerOnTheMap) {
  std::string tree = RunChildProcess();
  SCOPED_TRACE(tree);
  if (HasFailure()) return;
  std::vector<uint8_t> loading = Dump(tree, kLoadingDump);
  ASSERT_EQ(loading.size(), 54u + 2400u * 600u);
  ExpectGolden("startup_loading", Crop(loading));
  // The default picture's bands everywhere else: no box at the foot.
  EXPECT_EQ(DumpPixelAt(loading, 10, 570), DumpPixelAt(loading, 190, 570));
  EXPECT_NE(DumpPixelAt(loading, 10, 10), DumpPixelAt(loading, 10, 50)) << "the picture's bands";
  EXPECT_EQ(ReadTextFile(tree + "/gfx/ld/big.spa").empty(), false) << "written on every call";

  std::vector<uint8_t> map = Dump(tree, kMapDump);
  ASSERT_EQ(map.size(), 54u + 2400u * 600u);
  uint32_t sea = DumpPixelAt(map, 20, 20);
  EXPECT_NE(sea, 0u) << "the backdrop, faded in";
  uint32_t border = DumpPixelAt(map, 0, 599);
  int caption = 0;
  for (int y = 560; y < 600; ++y)
    for (int x = 280; x < 520; ++x) caption += DumpPixelAt(map, x, y) != sea && DumpPixelAt(map, x, y) != border;
  EXPECT_GT(caption, 40) << "the date caption's glyphs";
  std::vector<std::string> log = ReadLines(tree + "/child.log");
  EXPECT_TRUE(HasLineStartingWith(log, "new-game e2e: map caption \"open\""));
}
