#include "fixtures/sprite_bundle_writer.h"
#include "gfx/control_destroy.h"
#include "gfx/template.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "gfx_fixture.h"

namespace {

SpbEntry Entry(const std::string& name, int frames) {
  SpbEntry entry;
  entry.name = name;
  entry.rle = true;
  for (int i = 0; i < frames; ++i) {
    entry.frames.push_back({0, 0, 2, 1});
    entry.streams.push_back(EncodeRleFrame({{i, i}}));
  }
  return entry;
}

class TemplateReplaceTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    InitializeCriticalSection(OriginalUiCriticalSection());
    context_.width = 800, context_.height = 600;
    saved_context_ = g_uiRenderContext;
    g_uiRenderContext = &context_;
    SpbBundle bundle;
    bundle.entries = {Entry("frame", 4), Entry("tile", 2)};
    Put("one.spb", WriteSpriteBundle(bundle));
    Put("two.spb", WriteSpriteBundle(bundle));
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    if (context_.templateSprites != nullptr) ReleaseSpriteBundle(context_.templateSprites);
    g_uiRenderContext = saved_context_;
    GfxTest::TearDown();
  }
  DirectDrawContext context_{};
  DirectDrawContext* saved_context_ = nullptr;
};

TEST_F(TemplateReplaceTest, ReplacingRebindsTheCloseBoxToTheSameFrames) {
  ASSERT_EQ(ReplaceOriginalTemplateSprites("one.spb"), 1);
  SpriteBundle* first = context_.templateSprites;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(context_.templateFrameEntry, &first->entries[0]);
  EXPECT_EQ(context_.templateTileEntry, &first->entries[1]);

  OriginalUiRootDescriptor d{};
  d.right = d.bottom = 99;
  OriginalUiRoot* root = CreateOriginalUiRoot(&d, nullptr);
  OriginalControlNode* box = FindOriginalRootControl(root, kControlIdCloseBox);
  auto* frames = static_cast<OriginalSpriteFrame*>(first->entries[0].frames);
  for (int s = 0; s < 4; ++s) {
    box->visualKinds[s] = kVisualSpriteFrame;
    box->visualPayloads[s] = OriginalPayloadOf(&frames[3 - s]);
  }

  EXPECT_EQ(ReplaceOriginalTemplateSprites("missing.spb"), 0);
  EXPECT_EQ(context_.templateSprites, first);

  ASSERT_EQ(ReplaceOriginalTemplateSprites("two.spb"), 1);
  SpriteBundle* second = context_.templateSprites;
  ASSERT_NE(second, first);
  auto* fresh = static_cast<OriginalSpriteFrame*>(second->entries[0].frames);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(box->visualPayloads[s], OriginalPayloadOf(&fresh[3 - s])) << s;
  EXPECT_EQ(g_spriteBundleCount, 1);
}

}  // namespace
