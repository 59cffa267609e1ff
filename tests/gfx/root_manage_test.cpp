// Root window management: placements and limits, the drawing order with a
// pinned root, decorations and scroll thumbs.
#include <vector>

#include "gfx/control_geometry.h"
#include "gfx/ui_root_window.h"
#include "ui_fixture.h"

namespace {

std::vector<uint32_t> g_events;
void RecordEvent(OriginalControlEvent* event) { g_events.push_back(event->code); }

class RootManage : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    context_.width = 800;
    context_.height = 600;
    g_uiRenderContext = &context_;
    g_events.clear();
  }
  static std::vector<OriginalUiRoot*> Order() {
    std::vector<OriginalUiRoot*> order;
    OriginalUiRoot* root = g_uiRootListHead;
    for (int32_t i = 0; root != nullptr && i < g_uiRootListCount; ++i, root = root->next) order.push_back(root);
    return order;
  }
  DirectDrawContext context_{};
};

struct PlacementCase {
  int placement;
  uint32_t flags;
  int32_t pointerX, pointerY;
  RECT expected;
};

TEST_F(RootManage, PlacementsFollowTheirRules) {
  const PlacementCase cases[] = {
      {kPlaceLayout, 0, 0, 0, {0, 0, 199, 149}},
      {kPlaceOnPointer, 0, 400, 300, {301, 226, 500, 375}},
      {kPlaceOnPointer, 0, 10, 10, {-89, -64, 110, 85}},
      {kPlaceOnPointer, kRootKeepOnScreen, 10, 10, {0, 0, 199, 149}},
      {kPlaceCentred, 0, 0, 0, {300, 225, 499, 374}},
      {kPlaceBesidePointer, 0, 400, 300, {480, 225, 679, 374}},  // 400 is not past the middle
      {kPlaceBesidePointer, 0, 401, 300, {122, 225, 321, 374}},
      {kPlaceBelowPointer, 0, 400, 100, {300, 130, 499, 279}},
      {kPlaceBelowPointer, 0, 400, 400, {300, 231, 499, 380}},
      {kPlaceBelowPointer, kRootKeepOnScreen, 10, 590, {0, 421, 199, 570}},
      {0, 0, 400, 300, {10, 20, 209, 169}},
  };
  for (const PlacementCase& c : cases) {
    OriginalUiRoot* root = MakeRoot(c.flags);
    root->left = 10, root->top = 20, root->right = 209, root->bottom = 169;
    g_pointerPositionX = c.pointerX, g_pointerPositionY = c.pointerY;
    ASSERT_EQ(ActivateOriginalControlRoot(root, c.placement), root);
    EXPECT_EQ(root->left, c.expected.left) << "placement " << c.placement << " x " << c.pointerX;
    EXPECT_EQ(root->top, c.expected.top) << "placement " << c.placement << " y " << c.pointerY;
    EXPECT_EQ(root->right, c.expected.right) << "placement " << c.placement;
    EXPECT_EQ(root->bottom, c.expected.bottom) << "placement " << c.placement;
    EXPECT_EQ(root->width, 200);
    EXPECT_EQ(root->height, 150);
    EXPECT_NE(root->flags & kRootOpen, 0u);
    DestroyOriginalControlRoot(root);
  }
  EXPECT_EQ(ActivateOriginalControlRoot(nullptr, 4), nullptr);
}

TEST_F(RootManage, ActivationSetsLimitsAndRestartsTheScroll) {
  // Client (4, 18, -19, -19): the maximum is the content plus the frame.
  OriginalUiRoot* root = MakeRoot(kRootTitleBar | kRootVerticalScrollbar | kRootHorizontalScrollbar, 0, 0, 199,
                                  149, 100, 300);
  OriginalControlNode* client = FindOriginalRootClient(root);
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(std::vector<int32_t>({client->left, client->top, client->right, client->bottom}),
            std::vector<int32_t>({4, 18, -19, -19}));
  root->scrollTop = 50;
  ActivateOriginalControlRoot(root, 0);
  EXPECT_EQ(root->minWidth, 20);
  EXPECT_EQ(root->maxWidth, 4 + 100 + 19 - 1);
  EXPECT_EQ(root->maxHeight, 18 + 300 + 19 - 1);
  EXPECT_EQ(root->right, 121);  // cut to the maximum width
  EXPECT_EQ(root->width, 122);
  EXPECT_EQ(root->scrollTop, 0);
  EXPECT_EQ(root->scrollRight, -19 - 4 + 122);
  EXPECT_EQ(root->scrollBottom, -19 - 18 + 150);
}

TEST_F(RootManage, SnapPullsToTheMaximumWithinTwentyPixels) {
  OriginalUiRoot* root = MakeRoot(0);
  const int32_t cases[][2] = {{300, 300}, {280, 300}, {279, 279}, {350, 300}};  // width before, after
  for (const auto& c : cases) {
    root->maxWidth = 300, root->maxHeight = 1000;
    root->left = 0, root->right = c[0] - 1, root->top = 0, root->bottom = 99;
    SnapOriginalRootSizeToLimits(root);
    EXPECT_EQ(root->width, c[1]) << "from " << c[0];
  }
}

TEST_F(RootManage, ActivateAndCloseSendTheirEventsOnce) {
  OriginalUiRoot* root = MakeRoot(kUiEventActivated | kUiEventClosed);
  OriginalUiRoot* other = MakeRoot(0);
  root->handler = RecordEvent;
  CloseOriginalControlRoot(root);  // closed already: nothing
  EXPECT_TRUE(g_events.empty());
  ActivateOriginalControlRoot(root, 0);
  EXPECT_EQ(Order().back(), root);
  CloseOriginalControlRoot(root);
  CloseOriginalControlRoot(root);
  EXPECT_EQ(g_events, (std::vector<uint32_t>{kUiEventActivated, kUiEventClosed}));
  EXPECT_EQ(root->flags & kRootOpen, 0u);
  EXPECT_EQ(Order().front(), root);
  EXPECT_EQ(Order().back(), other);
}

TEST_F(RootManage, RingOrderAfterRaiseAndLowerWithAPinnedRoot) {
  MakeRoot(0), MakeRoot(0), MakeRoot(0);
  std::vector<OriginalUiRoot*> start = Order();
  ASSERT_EQ(start.size(), 3u);
  OriginalUiRoot *a = start[0], *b = start[1], *c = start[2];
  RaiseOriginalControlRoot(a);  // the head becomes the last, the others stay
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{b, c, a}));
  LowerOriginalControlRoot(a);
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{a, b, c}));
  a->flags |= kRootPinnedBottom;
  RaiseOriginalControlRoot(a);  // pinned: never raised
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{a, b, c}));
  LowerOriginalControlRoot(c);  // behind the pinned head: second
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{a, c, b}));
  LowerOriginalControlRoot(c);  // the anchor itself: nothing
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{a, c, b}));
  RaiseOriginalControlRoot(c);
  EXPECT_EQ(Order(), (std::vector<OriginalUiRoot*>{a, b, c}));
}

TEST_F(RootManage, DecorationsFollowTheirFlags) {
  OriginalUiRoot* root = MakeRoot(kRootTitleBar | kRootCloseBox);
  OriginalControlNode* client = FindOriginalRootClient(root);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(SetOriginalRootTitleHidden(root, 1), 0);
  EXPECT_EQ(client->top, 4);
  EXPECT_NE(FindOriginalRootControl(root, kControlIdTitle)->flags & kControlHidden, 0u);
  EXPECT_NE(FindOriginalRootControl(root, -22)->flags & kControlHidden, 0u);  // neither title nor scrollbar
  EXPECT_EQ(SetOriginalRootTitleHidden(root, 0), 1);
  EXPECT_EQ(client->top, 18);
  EXPECT_EQ(FindOriginalRootControl(root, -22)->flags & kControlHidden, 0u);
  ConfigureOriginalRootCloseControl(root, 1);
  EXPECT_EQ(FindOriginalRootControl(root, kControlIdCloseBox)->flags & 7u, kControlDisabled);
  EXPECT_EQ(root->flags & kRootCloseBox, 0u);
  SetOriginalRootVerticalScrollbarHidden(root, 1);
  EXPECT_EQ(client->right, -5);
  EXPECT_NE(FindOriginalRootControl(root, -23)->flags & kControlHidden, 0u);  // no scrollbar: no corner
  SetOriginalRootVerticalScrollbarHidden(root, 0);
  EXPECT_EQ(FindOriginalRootControl(root, -23)->flags & kControlHidden, 0u);
  EXPECT_EQ(SetOriginalRootTitleHidden(nullptr, 0), 0);
  EXPECT_EQ(IsOriginalClientDescendant(client), 0);
}

TEST_F(RootManage, VerticalThumbFollowsTheScrollAndSurvivesEmptyContent) {
  OriginalUiRoot* root = MakeRoot(kRootVerticalScrollbar, 0, 0, 199, 149, 400, 300);
  OriginalControlNode* thumb = FindOriginalRootControl(root, -13);
  ASSERT_NE(thumb, nullptr);
  RECT track{};
  ResolveOriginalControlRectangle(static_cast<OriginalControlNode*>(thumb->parent), &track);
  uint32_t t = static_cast<uint32_t>(track.bottom - track.top);
  ASSERT_GT(t, 0u);
  root->scrollTop = 100, root->scrollBottom = 200;
  UpdateOriginalRootScrollThumbs(root);
  EXPECT_EQ(thumb->top, static_cast<int32_t>(100 * t / 300 + 1));
  EXPECT_EQ(thumb->bottom, static_cast<int32_t>(100 * t / 300) + thumb->top);
  root->scrollTop = 0, root->scrollBottom = 299;
  UpdateOriginalRootScrollThumbs(root);
  EXPECT_EQ(thumb->top, 0);
  EXPECT_EQ(thumb->bottom, static_cast<int32_t>(t));
  root->contentHeight = 0;  // from a layout file: must not divide by zero
  root->scrollTop = 5;
  UpdateOriginalRootScrollThumbs(root);
  EXPECT_EQ(thumb->top, 0);
}

}  // namespace
