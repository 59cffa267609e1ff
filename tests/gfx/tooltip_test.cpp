#include "gfx/tooltip.h"

#include <string>

#include "platform/replay/recorded_hooks.h"
#include "pointer_fixture.h"

namespace {

using TooltipTest = PointerTest;

TEST_F(TooltipTest, PublishingSizesOneRootAndCutsLongTexts) {
  PublishOriginalControlText("", 0, 0, 0);
  OriginalUiRoot* root = g_tooltipWindowRoot;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(g_tooltipTextBuffer[0], 0);
  EXPECT_EQ(root->right - root->left + 1, 16);  // no glyphs: w = 6, plus the frame
  EXPECT_EQ(root->contentWidth, 16);
  EXPECT_EQ(root->flags & kRootOpen, 0u);
  OriginalControlNode* client = FindOriginalRootClient(root);
  EXPECT_EQ(client->value, OriginalPayloadOf(g_tooltipTextBuffer));
  EXPECT_NE(client->flags & kControlTextBuffer, 0u);

  int32_t roots = g_uiRootListCount;
  std::string longText(600, 'x');
  PublishOriginalControlText(longText.c_str(), 0, 77, 0x13);
  EXPECT_EQ(g_uiRootListCount, roots);
  EXPECT_EQ(std::strlen(g_tooltipTextBuffer), 511u);
  EXPECT_EQ(client->visualPayloads[3], 77u);
  EXPECT_EQ((client->flags >> 24) & 15, 3u);

  CreateOriginalTooltipRoot();
  EXPECT_EQ(g_uiRootListCount, roots);
}

TEST_F(TooltipTest, ShowingOpensBelowThePointerAndArmsTheClose) {
  SetOriginalPointerPosition(200, 100);
  ShowOriginalControlText("hello", 0, 0, 0);
  OriginalUiRoot* root = g_tooltipWindowRoot;
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->flags & kRootOpen, 0u);
  EXPECT_EQ(root->top, 130);
  EXPECT_EQ(g_uiTooltipCloseTick, GetTickCount() + kTooltipShownMs);
  EXPECT_STREQ(g_tooltipTextBuffer, "hello");
}

}  // namespace
