// Route: the port layout's TalkWindow2 as the manner window, a press of
// "Polite" rolled to an office, the answer in the Governor2 dialogue box and
// the paper composed in ScrollWindow2, all built from the written layout.
#include <gtest/gtest.h>

#include "fixtures/port_files.h"
#include "gfx/layout.h"
#include "governor_audience_fixture.h"

namespace {

class GovernorLayout : public GovernorAudience {
 protected:
  void SetUp() override {
    GovernorAudience::SetUp();
    bytes_ = WriteQxtLayout(DemoPortLayout());
    g_frontPortGovernorRoot = Tree("Governor2", nullptr);
    g_governorScrollRoot = Tree("ScrollWindow2", HandleOriginalGovernorScrollDocument);
    g_governorMannerRoot = Tree("TalkWindow2", HandleOriginalGovernorMannerChoice);
  }
  void TearDown() override {
    g_governorMannerRoot = nullptr;
    GovernorAudience::TearDown();
  }
  OriginalUiRoot* Tree(const char* name, OriginalControlHandler handler) {
    OriginalUiRoot* root = CreateOriginalControlTreeSized(bytes_.data(), static_cast<uint32_t>(bytes_.size()), name,
                                                          handler, nullptr, nullptr);
    EXPECT_NE(root, nullptr) << name;
    return root;
  }
  std::vector<uint8_t> bytes_;
};

TEST_F(GovernorLayout, APoliteWordToAFriendlyGovernorEarnsAnOfficeAndItsPapers) {
  ActivateOriginalControlRoot(g_governorMannerRoot, kPlaceLayout);
  EXPECT_EQ(Caption(g_governorMannerRoot, 3), "Polite");
  EXPECT_FALSE(Shown(kGovernorAcceptControl));
  GovernorOf(kTown).attitude = 13;  // Polite to a kind 0 adds 11: score 24
  SeedFor({{3, 0}, {3, 0}, {9, 6}, {20, 3}});  // outcome row 8: an office; office 3
  OriginalControlEvent press{};
  press.code = kUiEventPressed, press.root = g_governorMannerRoot;
  press.control = FindOriginalRootControl(g_governorMannerRoot, 3);
  HandleOriginalGovernorMannerChoice(&press);

  EXPECT_EQ(g_governorResponseCode, kGovernorResponseOffice);
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceAnswered);
  EXPECT_EQ(g_governorMannerRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(std::string(g_governorBodyText).rfind("The governor gives you the office of Title 3 of Antigua'", 0), 0u);
  EXPECT_NE(g_governorScrollRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(Caption(g_governorScrollRoot, kScrollTitleControl), "PAPERS OF OFFICE");
  EXPECT_EQ(Caption(g_governorScrollRoot, kScrollSignatureControl), "Don Test, by the authority of the crown");
  EXPECT_NE(std::string(g_scrollDocumentText).find("Title 3 of Antigua' and is due"), std::string::npos);
  OriginalControlNode* body = FindOriginalRootControl(g_governorScrollRoot, kScrollBodyControl);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(OriginalPayloadTarget<char>(body->value), g_scrollDocumentText);
}

}  // namespace
