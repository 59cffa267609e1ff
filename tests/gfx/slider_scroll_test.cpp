// Sliders (children, range normalisation, thumb placement) and scroll list
// items (stacking, the scrollbar's total, reveal).
#include "gfx/control_geometry.h"
#include "gfx/scroll_list.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "ui_fixture.h"

namespace {

class Sliders : public UiTest {
 protected:
  OriginalControlNode* MakeSlider(int32_t width, int32_t height) {
    root_ = MakeRoot(0, 0, 0, 399, 299);
    OriginalControlNode* slider = AppendOriginalChildToControlId(root_, kControlIdClient);
    slider->left = 0, slider->top = 0, slider->right = width - 1, slider->bottom = height - 1;
    EXPECT_EQ(BuildOriginalSliderChildren(slider), 1);
    return slider;
  }
  OriginalUiRoot* root_ = nullptr;
};

TEST_F(Sliders, ChildrenTakeThePicturesAndTheAxis) {
  OriginalUiRoot* root = MakeRoot(0);
  OriginalControlNode* slider = AppendOriginalChildToControlId(root, kControlIdClient);
  slider->right = 39, slider->bottom = 39;
  slider->visualKinds[0] = kVisualColour, slider->visualPayloads[0] = 7;
  slider->flags = 0x4000 | 0x40000 | kControlTiled;
  ASSERT_EQ(BuildOriginalSliderChildren(slider), 1);
  EXPECT_EQ(slider->firstChild->id, kControlIdSliderTrackY);  // 40 x 40 is vertical
  EXPECT_EQ(slider->firstChild->next->id, kControlIdSliderThumbY);
  EXPECT_EQ(slider->firstChild->visualKinds[0], kVisualColour);
  EXPECT_EQ(slider->firstChild->visualPayloads[0], 7u);
  EXPECT_EQ(slider->visualKinds[0], kVisualNone);
  EXPECT_EQ(slider->firstChild->flags, kControlTiled | kControlClickable | kControlAutoRepeat);
  EXPECT_EQ(slider->firstChild->next->flags, 0x20a0u);
  EXPECT_NE(slider->flags & kControlContainer, 0u);
  ASSERT_EQ(BuildOriginalSliderChildren(slider), 1);  // rebuilding replaces the parts
  EXPECT_EQ(slider->childCount, 2);
  EXPECT_EQ(BuildOriginalSliderChildren(nullptr), 0);
}

struct RangeCase {
  uint32_t count, value;
  int16_t minimum, maximum;
  uint32_t count2, value2;
  int16_t minimum2, maximum2;
};

TEST_F(Sliders, RangesAreNormalised) {
  OriginalControlNode* slider = MakeSlider(110, 10);
  const RangeCase cases[] = {
      {0, 5, 0, 0, 1, 0, 0, 0},       {10, 5, 7, 3, 10, 5, 3, 7},   {10, 11, 0, 12, 10, 9, 0, 9},
      {10, 1, -4, 9, 10, 1, 0, 9},    {10, 8, 2, 6, 10, 6, 2, 6},   {10, 0, 2, 6, 10, 2, 2, 6},
      {10, 3, 12, -1, 10, 9, 9, 9},
  };
  for (const RangeCase& c : cases) {
    // A part stands for its slider.
    SetOriginalSliderRange(slider->firstChild, c.count, c.value, c.minimum, c.maximum);
    EXPECT_EQ(slider->visualPayloads[2], c.count2);
    EXPECT_EQ(slider->value, c.value2) << c.count << " " << c.value;
    EXPECT_EQ(static_cast<int16_t>(slider->visualPayloads[3] & 0xffff), c.minimum2) << c.minimum;
    EXPECT_EQ(static_cast<int16_t>(slider->visualPayloads[3] >> 16), c.maximum2) << c.maximum;
  }
}

TEST_F(Sliders, ThumbPlacement) {
  OriginalControlNode* slider = MakeSlider(110, 10);
  OriginalControlNode* thumb = slider->firstChild->next;
  SetOriginalSliderRange(slider, 11, 5, 0, 10);  // no picture: length 10
  EXPECT_EQ(thumb->left, 50);
  EXPECT_EQ(thumb->right, 59);
  EXPECT_EQ(thumb->bottom, -1);
  SetOriginalSliderRange(slider, 1, 0, 0, 0);  // one position: centred
  EXPECT_EQ(thumb->left, 50);
  slider->visualPayloads[2] = 0;  // a count from a broken caller must not divide by zero
  UpdateOriginalSliderThumb(slider);
  EXPECT_EQ(thumb->left, 50);
  static OriginalSpriteFrame frame{};  // payloads are 32-bit: below 4 GB
  frame.width = 20, frame.height = 6;
  thumb->visualKinds[0] = kVisualSpriteFrame, thumb->visualPayloads[0] = OriginalPayloadOf(&frame);
  SetOriginalSliderRange(slider, 10, 9, 0, 9);
  EXPECT_EQ(thumb->left, 90);
  EXPECT_EQ(thumb->right, 109);
}

class ScrollLists : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    root_ = MakeRoot(0, 0, 0, 399, 299);
    list_ = AppendOriginalChildToControlId(root_, kControlIdClient);
    list_->left = 10, list_->top = 10, list_->right = 109, list_->bottom = 59;  // a 50-row view
    BuildOriginalScrollList(list_);
    container_ = list_->firstChild;
    bar_ = container_->next;
  }
  OriginalUiRoot* root_ = nullptr;
  OriginalControlNode* list_ = nullptr;
  OriginalControlNode* container_ = nullptr;
  OriginalControlNode* bar_ = nullptr;
};

TEST_F(ScrollLists, BuildGivesContainerAndScrollbarPayloads) {
  ASSERT_EQ(list_->childCount, 2);
  EXPECT_EQ(container_->id, kControlIdScrollListClient);
  EXPECT_EQ(container_->flags & 0x30300000u, 0x30300000u);
  EXPECT_EQ(list_->flags & 0x10a000u, 0x10a000u);
  EXPECT_EQ(bar_->left, -18);
  EXPECT_EQ(bar_->visualPayloads[0], 0u);
  EXPECT_EQ(bar_->visualPayloads[1], 49u);
  EXPECT_EQ(bar_->visualPayloads[2], 50u);
  EXPECT_EQ(bar_->visualPayloads[3], 50u);
}

TEST_F(ScrollLists, ItemsStackAndNestedItemsCountOnlyWhenExpanded) {
  OriginalControlNode* a = AppendOriginalScrollListItem(list_, nullptr, 20, 2);
  OriginalControlNode* b = AppendOriginalScrollListItem(list_, nullptr, 30, 2);
  OriginalControlNode* c = AppendOriginalScrollListItem(list_, nullptr, 10, 2);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(std::vector<int32_t>({a->top, a->bottom, b->top, b->bottom, c->top, c->bottom}),
            std::vector<int32_t>({0, 20, 20, 50, 50, 60}));
  EXPECT_EQ(std::vector<int32_t>({a->id, b->id, c->id}), std::vector<int32_t>({0, 1, 2}));
  EXPECT_EQ(bar_->visualPayloads[3], 60u);
  OriginalControlNode* nested = AppendOriginalScrollListItem(list_, a, 10, 4);
  EXPECT_EQ(nested->top, 20);
  EXPECT_EQ(b->top, 20);  // a is not expanded: its child overlaps b
  a->flags |= kControlExpanded;
  RefreshOriginalScrollListLayout(container_);
  EXPECT_EQ(b->top, 30);
  EXPECT_EQ(bar_->visualPayloads[3], 70u);
  EXPECT_EQ(FindOriginalScrollListClient(nested), container_);
  EXPECT_EQ(FindOriginalScrollListClient(list_), nullptr);
  EXPECT_EQ(AppendOriginalScrollListItem(a, nullptr, 10, 0), nullptr);  // no container
}

TEST_F(ScrollLists, RevealScrollsTheItemIntoTheView) {
  OriginalControlNode* items[4];
  const uint32_t heights[4] = {20, 40, 20, 80};
  for (int i = 0; i < 4; ++i) items[i] = AppendOriginalScrollListItem(list_, nullptr, heights[i], 0);
  RevealOriginalScrollListItem(items[2]);  // rows 60..80 below the 0..50 view: bottom meets bottom
  EXPECT_EQ(static_cast<int32_t>(bar_->visualPayloads[0]), 31);
  EXPECT_EQ(static_cast<int32_t>(bar_->visualPayloads[1]), 80);
  RevealOriginalScrollListItem(items[0]);  // above: top meets top
  EXPECT_EQ(static_cast<int32_t>(bar_->visualPayloads[0]), 0);
  RevealOriginalScrollListItem(items[3]);  // taller than the view: its top
  EXPECT_EQ(static_cast<int32_t>(bar_->visualPayloads[0]), 80);
  RevealOriginalScrollListItem(items[3]);  // already shown from its top: nothing
  EXPECT_EQ(static_cast<int32_t>(bar_->visualPayloads[0]), 80);
}

}  // namespace
