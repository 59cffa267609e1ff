// The battle layout the demo tree and the battle tests share, read by the
// game's layout reader: every one of the view's 52 trees finds its window
// with the controls the screen, its panels and the panel templates name,
// and the world's control covers the battle view's draw clip.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fixtures/battle_files.h"
#include "fixtures/demo_battle_controls.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"

namespace {

class BattleLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_uiRenderContext;
    g_uiRenderContext = nullptr;
    InitializeCriticalSection(OriginalUiCriticalSection());
    bytes_ = WriteQxtLayout(DemoBattleLayout());
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    g_uiRenderContext = saved_;
  }
  OriginalUiRoot* Tree(const char* name) {
    return CreateOriginalControlTreeSized(bytes_.data(), static_cast<uint32_t>(bytes_.size()), name, nullptr, nullptr,
                                          nullptr);
  }
  std::vector<uint8_t> bytes_;
  DirectDrawContext* saved_ = nullptr;
};

std::vector<int32_t> Range(int32_t first, int32_t last, std::vector<int32_t> more = {}) {
  for (int32_t id = first; id <= last; ++id) more.push_back(id);
  return more;
}

}  // namespace

TEST_F(BattleLayout, EveryTreeFindsItsWindowAndTheIdsItsCodeNames) {
  for (const char* name : kBattleTreeWindows) EXPECT_NE(Tree(name), nullptr) << name;
  // The reader takes the first window of a name: a second one, or one no
  // tree names, would never be seen.
  std::set<std::string> named(std::begin(kBattleTreeWindows), std::end(kBattleTreeWindows));
  std::multiset<std::string> inFile;
  for (const QxtWindow& w : DemoBattleLayout().windows) inFile.insert(w.name);
  EXPECT_EQ(inFile, std::multiset<std::string>(named.begin(), named.end()));
  const std::vector<int32_t> transfer = Range(20, 44, {100, 98, 99});
  struct Case {
    const char* window;
    std::vector<int32_t> ids;
  } cases[] = {
      {"BattleScreen", {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 30, 31, 50, 75, 100, 500, 501, 502}},
      {"Deploy1", Range(2, 46, {50, 51, 52, 53, 54, 100, 101})},
      {"GalleonAttack", Range(1, 8)},
      {"FrigateAttack", Range(1, 8)},
      {"FluyteAttack", Range(1, 8)},
      {"BrigAttack", Range(1, 8)},
      {"PinnaceAttack", Range(1, 8)},
      {"SloopAttack", Range(1, 8)},
      {"RowingBoatAttack", Range(1, 8)},
      {"ShipMove", Range(1, 4)},
      {"FriendlyShipOrders", Range(1, 15)},
      {"RowingBoatOrders", Range(1, 15)},
      {"Officer_Commands", {10}},
      {"LeavingConfirm", {1, 2, 3, 4}},
      {"ActionContainer", {100, 1, 2, 3, 4, 5, 99}},
      {"LootBuildingContainer", {100, 1, 2, 3, 99}},
      {"ShipOptionsContainer", {100, 1, 2, 3, 4, 98}},
      {"SearchContainer", {100, 1, 99}},
      {"TransferContainer", transfer},
      {"ShipMessageContainer", {100, 1}},
      {"FriendlyShipTransferContainer", transfer},
      {"FriendlyShipOptionsContainer", {100, 1, 2}},
  };
  for (const Case& c : cases) {
    OriginalUiRoot* root = Tree(c.window);
    ASSERT_NE(root, nullptr) << c.window;
    for (int32_t id : c.ids) EXPECT_NE(FindOriginalRootControl(root, id), nullptr) << c.window << " id " << id;
  }
}

// The view maps the pointer through the world control's corner and draws
// the world into its clip: both must be one rectangle.
TEST_F(BattleLayout, TheWorldControlIsTheDrawClipAndTheOverviewIs140Square) {
  OriginalUiRoot* root = Tree("BattleScreen");
  ASSERT_NE(root, nullptr);
  struct Case {
    int32_t id;
    demo_battle::Rect expected;
  } cases[] = {
      {100, {0, 2, 767, 575}},
      {50,
       {demo_battle::kOverview.left, demo_battle::kOverview.top, demo_battle::kOverview.left + 139,
        demo_battle::kOverview.top + 139}},
      {12, demo_battle::kToMap},
  };
  for (const Case& c : cases) {
    RECT r{};
    ASSERT_TRUE(ResolveOriginalControlRectangle(FindOriginalRootControl(root, c.id), &r)) << c.id;
    EXPECT_EQ(r.left, c.expected.left) << c.id;
    EXPECT_EQ(r.top, c.expected.top) << c.id;
    EXPECT_EQ(r.right, c.expected.right) << c.id;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.id;
  }
}
