#include "gfx/root_move.h"

#include "pointer_fixture.h"

namespace {

using RootMoveTest = PointerTest;

TEST_F(RootMoveTest, TitleBarMovesTheRootInsideTheDisplay) {
  OriginalUiRoot* root = OpenRoot(kRootTitleBar | kRootMovable | kRootKeepOnScreen, 100, 100, 399, 299);
  PressAt(Where(root, kControlIdTitle));
  ASSERT_EQ(g_uiPointerState, kPointerMovingRoot);
  Poll(10, 5, true);
  Poll(0, 0, true);
  EXPECT_EQ(root->left, 120);
  EXPECT_EQ(root->top, 110);
  EXPECT_EQ(root->right, 419);
  Poll(1000, -1000, true);
  Poll(0, 0, true);
  // The keep-on-screen bounds let the right edge reach the display width.
  EXPECT_EQ(root->left, 501);
  EXPECT_EQ(root->right, 800);
  EXPECT_EQ(root->top, 0);
  Poll(0, 0, false);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  EXPECT_EQ(g_pointerBounds[2], 799);

  root->flags &= ~kRootMovable;
  PressAt(Where(root, kControlIdTitle));
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  EXPECT_TRUE(g_events.empty() || g_events.back().code != kUiEventPressed);
}

TEST_F(RootMoveTest, ResizeFollowsThePointerWithinItsLimits) {
  OriginalUiRoot* root = OpenRoot(kRootResizableX, 100, 100, 399, 299);
  int32_t scrollRight = root->scrollRight;
  PressAt(Where(root, -5));
  ASSERT_EQ(g_uiPointerState, kPointerResizingRoot);
  Poll(10, 3, true);
  EXPECT_EQ(root->right, 419);
  EXPECT_EQ(root->width, 320);
  EXPECT_EQ(root->bottom, 299);
  EXPECT_EQ(root->scrollRight, scrollRight + 20);
  Poll(-1000, 0, true);
  EXPECT_EQ(root->width, root->minWidth + 1);
  EXPECT_GE(root->scrollLeft, 0);
  g_events.clear();
  Poll(0, 0, false);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  EXPECT_EQ(g_events, (std::vector<RecordedEvent>{{kUiEventResizeEnded, -5}}));

  // The top handle of a root resizable only sideways holds the pointer.
  PollAt(200, 200);
  g_pointerButtons = kPointerLeftHeld;
  BeginOriginalRootResize(root, FindOriginalRootControl(root, -2));
  EXPECT_EQ(g_uiPointerState, kPointerWaitRelease);
  EXPECT_EQ(g_pointerBounds[0], 200);
  EXPECT_EQ(g_pointerBounds[2], 200);
  EXPECT_EQ(g_pointerBounds[1], 200);
  EXPECT_EQ(g_pointerBounds[3], 200);
}

TEST_F(RootMoveTest, ArrowsScrollTheRootByTwentyPixels) {
  struct Case {
    int32_t id;
    uint8_t buttons;
    int32_t top, bottom, wantTop, wantBottom;
  } cases[] = {
      {kControlIdDownArrow, kPointerLeftHeld, 0, 100, 20, 120},
      {kControlIdUpArrow, kPointerRightHeld, 0, 100, 20, 120},
      {kControlIdUpArrow, kPointerLeftHeld | kPointerRightHeld, 30, 130, 10, 110},
      {kControlIdDownArrow, kPointerLeftHeld, 189, 289, 199, 299},
      {kControlIdUpArrow, kPointerLeftHeld, 5, 105, 0, 100},
      {kControlIdDownArrow, 0, 5, 105, 5, 105},
  };
  OriginalUiRoot* root = OpenRoot(kRootVerticalScrollbar, 100, 100, 399, 299);
  for (const Case& c : cases) {
    root->contentHeight = 300;
    root->scrollTop = c.top, root->scrollBottom = c.bottom;
    g_pointerButtons = c.buttons;
    HandleOriginalReservedControl(root, FindOriginalRootControl(root, c.id));
    EXPECT_EQ(root->scrollTop, c.wantTop) << c.id << " from " << c.top;
    EXPECT_EQ(root->scrollBottom, c.wantBottom) << c.id << " from " << c.top;
  }
}

TEST_F(RootMoveTest, TrackPagesTowardThePointer) {
  OriginalUiRoot* root = OpenRoot(kRootVerticalScrollbar, 100, 100, 399, 299);
  root->contentHeight = 1000;
  UpdateOriginalRootScrollThumbs(root);
  int32_t span = root->scrollBottom - root->scrollTop;
  OriginalControlNode* track = FindOriginalRootControl(root, kControlIdVerticalTrack);
  RECT thumb = Where(root, kControlIdVerticalThumb);
  SetOriginalPointerPosition(thumb.left, thumb.bottom + 20);
  HandleOriginalReservedControl(root, track);
  EXPECT_EQ(root->scrollTop, span);
  SetOriginalPointerPosition(thumb.left, thumb.top - 1);
  HandleOriginalReservedControl(root, track);
  EXPECT_EQ(root->scrollTop, 0);
}

TEST_F(RootMoveTest, ReservedIdsSendTheirEvents) {
  OriginalUiRoot* root = OpenRoot(kRootCloseBox, 100, 100, 399, 299);
  OriginalControlNode* plain = AddControl(root, 5, kControlClickable, 10, 30, 20, 40);
  struct Case {
    OriginalControlNode* node;
    bool release;
    uint32_t code;
  } cases[] = {
      {FindOriginalRootControl(root, kControlIdCloseBox), false, kUiEventCloseBox},
      {FindOriginalRootControl(root, -22), false, kUiEventPressed},
      {FindOriginalRootClient(root), false, kUiEventPressed},
      {FindOriginalRootControl(root, kControlIdCloseBox), true, kUiEventCloseBox},
      {plain, true, kUiEventReleased},
      {plain, false, kUiEventPressed},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr);
    g_events.clear();
    if (c.release) {
      ReleaseOriginalControlInteraction(root, c.node);
    } else {
      HandleOriginalReservedControl(root, c.node);
    }
    EXPECT_EQ(g_events, (std::vector<RecordedEvent>{{c.code, c.node->id}})) << c.node->id;
  }
}

TEST_F(RootMoveTest, ThumbDragScrollsToBothEnds) {
  OriginalUiRoot* root = OpenRoot(kRootVerticalScrollbar, 100, 100, 399, 299);
  root->contentHeight = 1000;
  UpdateOriginalRootScrollThumbs(root);
  int32_t span = root->scrollBottom - root->scrollTop;
  PressAt(Where(root, kControlIdVerticalThumb));
  ASSERT_EQ(g_uiPointerState, kPointerDraggingThumb);
  Poll(0, 10, true);
  EXPECT_GT(root->scrollTop, 0);
  EXPECT_EQ(root->scrollBottom - root->scrollTop, span);
  Poll(0, 1000, true);
  EXPECT_EQ(root->scrollBottom, 999);
  Poll(0, -1000, true);
  EXPECT_EQ(root->scrollTop, 0);
  EXPECT_EQ(root->scrollBottom, span);
  Poll(0, 0, false);
  EXPECT_EQ(g_uiPointerState, kPointerHover);

  // A track of no length: the view goes to the start, nothing is divided.
  OriginalControlNode* thumb = FindOriginalRootControl(root, kControlIdVerticalThumb);
  auto* track = static_cast<OriginalControlNode*>(thumb->parent);
  track->top = 10, track->bottom = 9;
  root->scrollTop = 100, root->scrollBottom = 100 + span;
  g_topmostUiRoot = root, g_uiCurrentNode = thumb;
  g_uiPointerState = kPointerDraggingThumb;
  Poll(0, 5, true);
  EXPECT_EQ(root->scrollTop, 0);
  EXPECT_EQ(root->scrollBottom, span);
}

TEST_F(RootMoveTest, ContainerThumbNormalisesItsViewAndSurvivesNoContent) {
  OriginalUiRoot* root = OpenRoot(0, 100, 100, 399, 299);
  OriginalControlNode* list = AddControl(root, 60, kControlContainer, 10, 10, 109, 109);  // 100 high
  OriginalControlNode* track = AppendOriginalChildNode(list);
  track->id = kControlIdVerticalTrack;
  track->left = -10, track->top = 0, track->right = -1, track->bottom = -1;
  OriginalControlNode* thumb = AppendOriginalChildNode(track);
  thumb->id = kControlIdVerticalThumb;
  struct Case {
    uint32_t p0, p1, total, want0, want1;
  } cases[] = {{5, 50, 80, 0, 100}, {150, 300, 200, 99, 199}, {0, 0, 0, 0, 100}, {40, 140, 400, 40, 140}};
  for (const Case& c : cases) {
    list->visualPayloads[0] = c.p0, list->visualPayloads[1] = c.p1, list->visualPayloads[3] = c.total;
    UpdateOriginalNodeScrollThumb(list);
    EXPECT_EQ(list->visualPayloads[0], c.want0) << c.total;
    EXPECT_EQ(list->visualPayloads[1], c.want1) << c.total;
  }
  EXPECT_EQ(thumb->top, 10);  // 40 * 99 / 400 + 1
  EXPECT_EQ(thumb->bottom, 34);
}

class SliderTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    root_ = OpenRoot(0, 100, 100, 399, 299);
    slider_ = AddControl(root_, 50, 0, 20, 100, 219, 119);  // 120..319, 200..219
    OriginalControlNode* track = AppendOriginalChildNode(slider_);
    track->id = kControlIdSliderTrackX, track->flags |= kControlClickable;
    track->left = 0, track->top = 0, track->right = -1, track->bottom = -1;
    thumb_ = AppendOriginalChildNode(slider_);
    thumb_->id = kControlIdSliderThumbX, thumb_->flags |= kControlClickable;
    thumb_->left = 0, thumb_->top = 0, thumb_->right = 19, thumb_->bottom = -1;  // 120..139
    slider_->visualPayloads[2] = 10;
    slider_->visualPayloads[3] = 9u << 16;
  }
  OriginalUiRoot* root_ = nullptr;
  OriginalControlNode* slider_ = nullptr;
  OriginalControlNode* thumb_ = nullptr;
};

TEST_F(SliderTest, TrackStepsTowardThePointer) {
  PollAt(300, 210);
  g_events.clear();
  Poll(0, 0, true);
  EXPECT_EQ(slider_->value, 1u);
  EXPECT_EQ(g_events, (std::vector<RecordedEvent>{{kUiEventPressed, 50}}));
  Poll(0, 0, false);
  slider_->value = 9;
  g_events.clear();
  Poll(0, 0, true);
  Poll(0, 0, false);
  EXPECT_EQ(slider_->value, 9u);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(SliderTest, ThumbDragFollowsThePointerWithinTheRange) {
  PollAt(125, 210);
  Poll(0, 0, true);
  ASSERT_EQ(g_uiPointerState, kPointerDraggingSlider);
  g_events.clear();
  Poll(50, 0, true);
  EXPECT_EQ(slider_->value, 5u);  // (225 - 5 - 120) * 10 / 180
  EXPECT_EQ(g_events, (std::vector<RecordedEvent>{{kUiEventPressed, 50}}));
  Poll(1000, 0, true);
  EXPECT_EQ(g_pointerPositionX, 305);
  EXPECT_EQ(slider_->value, 9u);
  g_events.clear();
  Poll(0, 0, false);
  EXPECT_EQ(g_events, (std::vector<RecordedEvent>{{kUiEventReleased, 50}}));
  EXPECT_EQ(g_uiPointerState, kPointerHover);

  // A thumb as wide as the slider has no travel to divide by.
  thumb_->left = 0, thumb_->right = -1;
  g_topmostUiRoot = root_, g_uiCurrentNode = thumb_;
  g_uiPointerState = kPointerDraggingSlider;
  g_uiDragOffsetX = 5;
  SetOriginalPointerPosition(125, 210);
  Poll(0, 0, true);
  EXPECT_EQ(slider_->value, 0u);
}

}  // namespace
