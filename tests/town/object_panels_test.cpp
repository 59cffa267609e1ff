// Object panels: a copy of the named template's controls 1 to 99 under the
// host, the callback over root and controls, the template read back, and
// the release from any control of the panel.
#include "entity/object_panels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "town/land_world.h"

namespace {

std::vector<int32_t> g_seen;
int Note(OriginalEntity*, OriginalControlNode* control) {
  g_seen.push_back(control->id);
  return control->id == 5002 ? 1 : 0;
}

class ObjectPanels : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    g_seen.clear();
    OriginalUiRootDescriptor d{};
    d.right = 799, d.bottom = 599;
    view_ = CreateOriginalUiRoot(&d, nullptr);
    AppendOriginalRootNode(view_)->id = kObjectUiHostId;
    d.right = 63, d.bottom = 31;
    template_ = CreateOriginalUiRoot(&d, nullptr);
    std::strcpy(template_->name, "SearchContainer");
    OriginalControlNode* client = FindOriginalRootClient(template_);
    for (int32_t id : {1, 2, 150, 3}) AppendOriginalChildNode(client)->id = id;
    saved_ = g_currentUiRoot;
    g_currentUiRoot = view_;
  }
  void TearDown() override {
    g_currentUiRoot = saved_;
    DestroyOriginalControlRoot(template_);
    DestroyOriginalControlRoot(view_);
    LandWorld::TearDown();
  }
  OriginalUiRoot* view_ = nullptr;
  OriginalUiRoot* template_ = nullptr;
  OriginalUiRoot* saved_ = nullptr;
};

TEST_F(ObjectPanels, APanelCopiesItsTemplatesControlsAndCallsBackForEach) {
  OriginalEntity* owner = Make(1);
  void* slot = nullptr;
  ASSERT_EQ(CreateOriginalObjectUi(owner, 6, &slot, Note, 0), 1);
  EXPECT_EQ(g_seen, (std::vector<int32_t>{5000, 5001, 5002, 5003}));  // 150 is not copied
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(slot), 6u);
  auto* root = static_cast<OriginalControlNode*>(slot);
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(root->firstChild->next), 6u);  // any control names its panel
  EXPECT_EQ(OriginalObjectUiOwner(root->firstChild), owner);
  g_seen.clear();
  EXPECT_EQ(UpdateOriginalObjectUi(), 1);  // the walk stops at the first non-zero answer
  EXPECT_EQ(g_seen, (std::vector<int32_t>{5001, 5002}));
  void* fromChild = root->firstChild;
  ReleaseOriginalObjectUi(&fromChild);
  EXPECT_EQ(fromChild, nullptr);
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(slot), kObjectUiNone);
  OriginalControlNode* host = FindOriginalControl(view_->firstNode, view_->nodeCount, kObjectUiHostId, 1);
  EXPECT_EQ(host->childCount, 0);
}

TEST_F(ObjectPanels, NoHostOrTemplate255MakesNoPanel) {
  OriginalEntity* owner = Make(1);
  void* slot = nullptr;
  EXPECT_EQ(CreateOriginalObjectUi(owner, kObjectUiNone, &slot, Note, 0), 0);
  g_currentUiRoot = nullptr;
  EXPECT_EQ(CreateOriginalObjectUi(owner, 6, &slot, Note, 0), 0);
  EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(g_seen.empty());
  ReleaseOriginalObjectUi(&slot);  // an empty slot is ignored
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(nullptr), kObjectUiNone);
}

}  // namespace
