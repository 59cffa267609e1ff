// A campaign saved on the map comes back in a new process: child one
// sails a few days from a new game, stops, saves slot 2 from the log book
// and logs the campaign's state hash; child two, on the same tree, loads
// slot 2 from the start-up menu, logs the hash of the settled map again and
// again, and saves slot 3 from the log book; a third child loads the
// header-only slot 4 and meets the refusal.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "child_game_driver.h"
#include "fixtures/demo_map_controls.h"
#include "frontend/log_book.h"
#include "platform/window_messages.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_file_walk.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "voyage_driver.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "SaveLoad.Child";
constexpr char kModeVariable[] = "SM_SAVE_LOAD_CHILD";
constexpr int kHashLooks = 60;

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* file = fopen(path.c_str(), "rb")) {
    for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
    fclose(file);
  }
  return bytes;
}

uint32_t Fnv1a(const std::vector<uint8_t>& bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
  return hash;
}

// The running campaign's hash: blocks 1 to 26 of a scratch save outside
// "SavedGames", the rebuilt ranges masked, the header left out. The map
// block's idle count grows every update whatever the clock, so it is left
// out too.
std::vector<uint8_t> Comparable(std::vector<uint8_t> bytes) {
  constexpr size_t kMapIdleTickCounter = 72;
  size_t idle = WalkFile(bytes).block[SaveBlockMapFilters] + 4 + kMapIdleTickCounter;
  if (idle + 4 <= bytes.size()) memset(bytes.data() + idle, 0, 4);
  return Masked(bytes, true);
}

uint32_t StateHash() {
  return Locked([] {
    SerializeOriginalGameToSaveFile("state.sav", "state", "state");
    return Fnv1a(Comparable(FileBytes("state.sav")));
  });
}

bool LogBookOpen() { return (Flags() & kPresentationLogBookOpen) != 0; }

bool OpenTheLogBookTab(int32_t tab) {
  Key(SDL_SCANCODE_ESCAPE);
  if (!WaitFor([] { return LogBookOpen() && (Flags() & kPresentationFading) == 0; })) return false;
  ClickControl(g_overlayPanels[0].root, tab);
  return true;
}

// The log book's Save on a slot (its control) under the typed name.
bool SaveFromTheLogBook(int32_t slotControl, const char* name) {
  constexpr int32_t kSaveTab = 7, kSaveAction = 99;
  if (!OpenTheLogBookTab(kSaveTab)) return false;
  ReferenceLog("save-load e2e: log book open");
  OriginalUiRoot* save = g_overlayPanels[kOverlayPanelSave].root;
  if (!WaitFor([save] { return IsOpen(save); })) return false;
  ClickControl(save, slotControl);
  for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
  TypeLetters(name);
  ClickControl(save, kSaveAction);
  return WaitFor([] { return !LogBookOpen() && Settled(kViewCaribbeanMap); }, 30);
}

uint32_t DateNow() {
  return static_cast<uint32_t>(static_cast<uint16_t>(g_currentDate.year)) << 16 |
         static_cast<uint32_t>(g_currentDate.month) << 8 | g_currentDate.weekday;
}
uint32_t DateWord() { return Locked(DateNow); }

// New Game, a voyage of a few days toward a demo town, Stop.
bool SailAFewDaysAndStop() {
  if (!voyage_driver::BeginANewGame() || !voyage_driver::PlanARoute() || !voyage_driver::StartVoyage()) return false;
  ReferenceLog("save-load e2e: under way");
  MoveTo(demo_map::Centre(demo_map::kStop.left, demo_map::kStop.right), 300);
  for (int day = 0; day < 3; ++day) {
    uint32_t from = DateWord();
    if (!WaitFor([from] { return DateNow() != from || IsOpen(g_mapOnArrivalRoot); }, 60)) return false;
    ReferenceLog("save-load e2e: day %08x", DateWord());
  }
  if (Locked([] { return IsOpen(g_mapOnArrivalRoot); })) return false;
  Press(demo_map::Centre(demo_map::kStop.left, demo_map::kStop.right),
        demo_map::Centre(demo_map::kStop.top, demo_map::kStop.bottom));
  return WaitFor([] { return g_activeSimState == kSimStopped && Settled(kViewCaribbeanMap); });
}

void SaveAfterAVoyage() {
  constexpr int32_t kSlotTwo = 3;
  if (!SailAFewDaysAndStop()) return;
  ReferenceLog("save-load e2e: stopped at sea");
  if (!SaveFromTheLogBook(kSlotTwo, "mary")) return;
  ReferenceLog("save-load e2e: saved");
  ReferenceLog("save-load e2e: state %08x", StateHash());
}

// Load Game on the start-up menu, a slot (its control) and Load.
bool LoadFromTheMenu(int32_t slotControl) {
  if (!ClickControl(g_mainMenuUiRoot, 2) || !WaitFor([] { return IsOpen(g_loadGameUiRoot); })) return false;
  ClickControl(g_loadGameUiRoot, slotControl);
  if (!WaitFor([] { return (FindOriginalRootControl(g_loadGameUiRoot, 99)->flags & kControlDisabled) == 0; }))
    return false;
  ClickControl(g_loadGameUiRoot, 99);
  return true;
}

void LoadAndSaveAgain() {
  constexpr int32_t kMenuSlotTwo = 9, kSlotThree = 4;
  if (!LoadFromTheMenu(kMenuSlotTwo) || !WaitFor([] {
        return Settled(kViewCaribbeanMap) && (Flags() & (kPresentationRestoring | kPresentationFadedOut)) == 0 &&
               IsOpen(g_currentUiRoot);
      }, 30))
    return;
  MoveTo(demo_map::Centre(demo_map::kStop.left, demo_map::kStop.right), 300);
  // A few of the map's own updates have run once its idle count has grown;
  // a movie plays on in its own time, so the looks wait until none is left.
  int32_t from = Locked([] { return g_mapIdleTickCounter; });
  if (!WaitFor([from] {
        return g_mapIdleTickCounter - from >= 3 && __atomic_load_n(&g_movieQueueHead, __ATOMIC_ACQUIRE) == nullptr &&
               __atomic_load_n(&g_currentMovie, __ATOMIC_ACQUIRE) == nullptr;
      }, 60))
    return;
  for (int look = 0; look < kHashLooks; ++look) {
    ReferenceLog("save-load e2e: state %08x", StateHash());
    SDL_Delay(20);
  }
  if (!SaveFromTheLogBook(kSlotThree, "mary")) return;
  int slot = OriginalOpen("SavedGames/03.sav", kOpenBinary);
  ReferenceLog("save-load e2e: saved again; the load check gives %d", SaveGuardCheckLoad(slot));
  OriginalClose(slot);
}

void LoadTheHeaderOnlySlot() {
  constexpr int32_t kMenuSlotFour = 13;
  if (!LoadFromTheMenu(kMenuSlotFour)) return;
  WaitFor([] { return (Flags() & (kPresentationFadedOut | kPresentationFading)) != 0; });
  if (WaitFor([] {
        return (Flags() & (kPresentationFadedOut | kPresentationFading)) == 0 && IsOpen(g_loadGameUiRoot) &&
               Settled(kViewStartupMenu);
      }))
    ReferenceLog("save-load e2e: the menu shown again");
}

void Drive(std::string mode) {
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    Focus();
    if (mode == "save")
      SaveAfterAVoyage();
    else if (mode == "load")
      LoadAndSaveAgain();
    else
      LoadTheHeaderOnlySlot();
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

std::vector<std::string> StateLines(const std::vector<std::string>& log) {
  std::vector<std::string> states;
  for (const std::string& line : log)
    if (line.rfind("save-load e2e: state ", 0) == 0) states.push_back(line);
  return states;
}

}  // namespace

TEST(SaveLoad, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other SaveLoad test";
  RunChildGame(Drive, mode);
}

TEST(SaveLoad, ACampaignSavedOnTheMapComesBackInANewProcessAndStaysStill) {
  std::string lifetimeMs = std::to_string(180000 * kSanitizerSlowdown);
  ChildRun saved = RunChild(kChild, kModeVariable, "save", lifetimeMs.c_str());
  ASSERT_TRUE(saved.result.exited) << saved.result.standardError;
  EXPECT_EQ(saved.result.exitCode, 0) << saved.result.standardError;
  ASSERT_TRUE(Has(saved.log, "save-load e2e: stopped at sea"));
  ASSERT_EQ(StateLines(saved.log).size(), 1u);

  ChildRun loaded = RunChild(kChild, kModeVariable, "load", lifetimeMs.c_str());
  ASSERT_TRUE(loaded.result.exited) << loaded.result.standardError;
  EXPECT_EQ(loaded.result.exitCode, 0) << loaded.result.standardError;
  EXPECT_TRUE(Has(loaded.log, "load: 'SavedGames/02.sav' restored"));
  // With the clock stopped the loaded campaign is the saved one, frame after frame.
  std::vector<std::string> after = StateLines(loaded.log);
  ASSERT_EQ(after.size(), static_cast<size_t>(kHashLooks));
  for (const std::string& line : after) EXPECT_EQ(line, StateLines(saved.log)[0]);
  EXPECT_TRUE(Has(loaded.log, "save-load e2e: saved again; the load check gives 1"));
  std::vector<uint8_t> two = FileBytes(saved.directory + "/SavedGames/02.sav");
  std::vector<uint8_t> three = FileBytes(saved.directory + "/SavedGames/03.sav");
  ASSERT_GT(two.size(), kSaveHeaderSize);
  ASSERT_GT(three.size(), kSaveHeaderSize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(two.data() + 4)),
            std::string(reinterpret_cast<const char*>(three.data() + 4)))
      << "saved again under the same name";
  std::vector<uint8_t> twoBody = Comparable(two), threeBody = Comparable(three);
  ASSERT_EQ(twoBody.size(), threeBody.size());
  auto differ = std::mismatch(twoBody.begin(), twoBody.end(), threeBody.begin());
  EXPECT_TRUE(differ.first == twoBody.end())
      << "slot 3 differs from slot 2 at file offset " << kSaveHeaderSize + (differ.first - twoBody.begin());
}

TEST(SaveLoad, TheHeaderOnlySlotIsRefusedAndTheMenuComesBack) {
  ChildRun run = RunChild(kChild, kModeVariable, "refused");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(HasLineStartingWith(run.log, "load: ") && !Has(run.log, "load: 'SavedGames/04.sav' restored"));
  EXPECT_TRUE(Has(run.log, "save-load e2e: the menu shown again"));
}
