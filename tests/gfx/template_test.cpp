#include "gfx/template.h"

#include "fixtures/qxt_writer.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "ui_fixture.h"

namespace {

// Bundles in static storage: payloads are 32-bit addresses.
OriginalSpriteFrame g_oldFrames[2][4];
OriginalSpriteFrame g_newFrames[2][4];
OriginalSpriteEntry g_oldEntries[2];
OriginalSpriteEntry g_newEntries[2];
SpriteBundle g_oldBundle{nullptr, nullptr, g_oldEntries, 2};
SpriteBundle g_newBundle{nullptr, nullptr, g_newEntries, 2};

class TemplateTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (int i = 0; i < 2; ++i) {
      g_oldEntries[i] = {};
      g_oldEntries[i].frames = g_oldFrames[i];
      g_oldEntries[i].frameCount = 4;
      g_newEntries[i] = g_oldEntries[i];
      g_newEntries[i].frames = g_newFrames[i];
    }
    g_newBundle.entryCount = 2;
  }
  // A close box showing old frames 0 to 3 of entry 1, inside a root.
  static OriginalControlNode* CloseBox(OriginalUiRoot* root) {
    OriginalControlNode* box = FindOriginalRootControl(root, kControlIdCloseBox);
    for (int s = 0; s < 4; ++s) {
      box->visualKinds[s] = kVisualSpriteFrame;
      box->visualPayloads[s] = OriginalPayloadOf(&g_oldFrames[1][s]);
    }
    return box;
  }
};

TEST_F(TemplateTest, RebindingKeepsFrameNumbersAndClearsWhatTheNewBundleLacks) {
  OriginalUiRoot* root = MakeRoot(kRootCloseBox);
  OriginalControlNode* box = CloseBox(root);
  OriginalControlNode* tile = AppendOriginalRootNode(root);
  tile->visualKinds[0] = kVisualSpriteEntry;
  tile->visualPayloads[0] = OriginalPayloadOf(&g_oldEntries[1]);
  RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, &g_oldBundle, &g_newBundle);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(box->visualPayloads[s], OriginalPayloadOf(&g_newFrames[1][s])) << s;
  EXPECT_EQ(tile->visualPayloads[0], OriginalPayloadOf(&g_newEntries[1]));

  // A shorter bundle: entry 1 has two frames, then no entry 1 at all.
  RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, &g_newBundle, &g_oldBundle);
  g_newEntries[1].frameCount = 2;
  RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, &g_oldBundle, &g_newBundle);
  EXPECT_EQ(box->visualPayloads[1], OriginalPayloadOf(&g_newFrames[1][1]));
  EXPECT_EQ(box->visualPayloads[2], 0u);
  EXPECT_EQ(box->visualKinds[3], kVisualNone);
  RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, &g_newBundle, &g_oldBundle);
  EXPECT_EQ(tile->visualPayloads[0], OriginalPayloadOf(&g_oldEntries[1]));
  g_newBundle.entryCount = 1;
  RebindOriginalTemplateVisuals(root->firstNode, root->nodeCount, &g_oldBundle, &g_newBundle);
  EXPECT_EQ(tile->visualPayloads[0], 0u);
  EXPECT_EQ(box->visualPayloads[0], 0u);
}

TEST_F(TemplateTest, WindowBorderIsGraftedIntoTheNode) {
  QxtLayout layout;
  layout.windows.push_back({"WindowBorder", "", 0, 0, 0, 99, 99, 100, 100, 0, 2});
  QxtControl top, left, inner;
  top.id = 71, left.id = 72, inner.id = kControlIdClient;
  left.firstChild = 2, left.childCount = 1;
  layout.pool = {top, left, inner};
  std::vector<uint8_t> bytes = WriteQxtLayout(layout);
  auto* file = static_cast<uint8_t*>(OriginalMalloc(static_cast<uint32_t>(bytes.size())));
  std::memcpy(file, bytes.data(), bytes.size());
  DirectDrawContext context{};
  context.width = 800, context.height = 600;
  context.customControlsLayout = file;
  g_uiRenderContext = &context;

  OriginalUiRoot* root = MakeRoot(0);
  OriginalControlNode* panel = AppendOriginalRootNode(root);
  for (int i = 0; i < 3; ++i) AppendOriginalChildNode(panel)->id = 10 + i;
  int32_t roots = g_uiRootListCount;
  ApplyOriginalNamedControlTemplate(panel, "WindowBorder");
  EXPECT_EQ(Ids(panel->firstChild, panel->childCount), (std::vector<int32_t>{71, 72}));
  EXPECT_EQ(panel->firstChild->parent, panel);
  EXPECT_EQ(panel->firstChild->next->parent, panel);
  EXPECT_EQ(panel->firstChild->next->childCount, 0);  // the stray -19 is gone
  EXPECT_NE(panel->flags & kControlContainer, 0u);
  EXPECT_EQ(g_uiRootListCount, roots);

  ApplyOriginalNamedControlTemplate(panel, "Missing");
  EXPECT_EQ(panel->childCount, 2);
  ApplyOriginalNamedControlTemplate(nullptr, "WindowBorder");
  DestroyAllOriginalControlRoots();
  g_uiRenderContext = nullptr;
  OriginalFree(file);
}

}  // namespace
