// Control operations on roots built from the templates: texts and their
// codes, dispatch by mask and the close-box default, finding, destroying,
// rectangles with scrolling and the searches under the pointer.
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/control_event.h"
#include "gfx/control_geometry.h"
#include "gfx/ui_root_window.h"
#include "ui_fixture.h"

namespace {

std::vector<OriginalControlEvent> g_seen;
void Record(OriginalControlEvent* event) { g_seen.push_back(*event); }

class Controls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_seen.clear();
  }
  // A child of parent with the given edges and flags.
  static OriginalControlNode* Child(OriginalControlNode* parent, int32_t id, RECT edges, uint32_t flags = 0) {
    OriginalControlNode* node = AppendOriginalChildNode(parent);
    node->id = id;
    node->left = edges.left, node->top = edges.top, node->right = edges.right, node->bottom = edges.bottom;
    node->flags = flags;
    return node;
  }
};

}  // namespace

TEST_F(Controls, TextSettersAnswerTheirCodes) {
  OriginalUiRoot* root = MakeRoot(0x36);
  OriginalControlNode* title = FindOriginalRootControl(root, kControlIdTitle);
  EXPECT_EQ(SetOriginalControlText(title, std::string(63, 'a').c_str(), 0), 0);
  EXPECT_EQ(std::strlen(title->caption), 63u);
  EXPECT_EQ(SetOriginalControlText(title, std::string(64, 'b').c_str(), 0), kControlTextTooLong);
  EXPECT_EQ(title->caption[0], 'a');
  EXPECT_EQ(SetOriginalControlText(title, nullptr, 0), 0);
  EXPECT_STREQ(title->caption, "");
  EXPECT_EQ(SetOriginalControlText(nullptr, "x", 0), kControlTextNoControl);
  EXPECT_EQ(SetOriginalControlTextById(nullptr, -20, "x", 0), kControlTextNoRoot);
  EXPECT_EQ(SetOriginalControlTextById(root, 12345, "x", 0), kControlTextNoControl);
  EXPECT_EQ(SetOriginalControlTextById(root, -20, "%d%%", 0), 0);
  EXPECT_STREQ(title->caption, "%d%%");  // verbatim
  EXPECT_EQ(SetOriginalControlText(title, "x", 1), kControlTextNotBuffered);
  title->flags |= kControlTextBuffer;
  EXPECT_EQ(SetOriginalControlText(title, "x", 1), kControlTextNoBuffer);
  char* buffer = static_cast<char*>(OriginalAllocate(8));
  title->value = OriginalPayloadOf(buffer);
  EXPECT_EQ(SetOriginalControlText(title, "seven77", 1), 0);
  EXPECT_STREQ(buffer, "seven77");
  EXPECT_EQ(SetOriginalControlText(title, "eight888", 1), kControlTextTooLong);
  title->value = 0;
  OriginalFree(buffer);
}

TEST_F(Controls, DispatchCallsTheHandlerOnlyForCodesInTheMask) {
  OriginalUiRoot* root = MakeRoot(0);
  root->handler = Record;
  g_pointerPositionX = 12, g_pointerPositionY = 34;
  EXPECT_TRUE(DispatchOriginalControlEvent(root, root->firstNode, kUiEventPressed, 5));
  EXPECT_FALSE(DispatchOriginalControlEvent(root, nullptr, kUiEventKey, 65));  // not in the mask
  root->flags |= kUiEventKey;
  EXPECT_TRUE(DispatchOriginalControlEvent(root, nullptr, kUiEventKey, 65));
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].code, kUiEventPressed);
  EXPECT_EQ(g_seen[0].control, root->firstNode);
  EXPECT_EQ(g_seen[0].pointerX, 12);
  EXPECT_EQ(g_seen[0].pointerY, 34);
  EXPECT_EQ(g_seen[0].parameter, 5u);
  EXPECT_EQ(g_seen[1].parameter, 65u);
  EXPECT_FALSE(DispatchOriginalControlEvent(nullptr, nullptr, kUiEventPressed, 0));
}

TEST_F(Controls, CloseBoxClosesARootThatDoesNotTakeIt) {
  OriginalUiRoot* handled = MakeRoot(0);
  handled->handler = Record;
  OriginalUiRoot* unhandled = MakeRoot(0);
  handled->flags |= kRootOpen;
  unhandled->flags |= kRootOpen;
  EXPECT_TRUE(DispatchOriginalControlEvent(handled, nullptr, kUiEventCloseBox, 0));
  EXPECT_TRUE(handled->flags & kRootOpen);
  EXPECT_FALSE(DispatchOriginalControlEvent(unhandled, nullptr, kUiEventCloseBox, 0));
  EXPECT_FALSE(unhandled->flags & kRootOpen);
  EXPECT_EQ(g_uiRootListHead, unhandled);  // closing lowers it to the front
}

TEST_F(Controls, FindSearchesDepthFirstInSiblingOrder) {
  OriginalUiRoot* root = MakeRoot(0);
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode* a = Child(client, 1, {0, 0, 9, 9});
  OriginalControlNode* b = Child(client, 2, {0, 0, 9, 9});
  OriginalControlNode* deep = Child(a, 2, {0, 0, 9, 9});
  EXPECT_EQ(FindOriginalControl(client->firstChild, client->childCount, 2, 1), deep);
  EXPECT_EQ(FindOriginalControl(client->firstChild, client->childCount, 2, 0), b);
  EXPECT_EQ(FindOriginalControl(root->firstNode, root->nodeCount, 2, 0), nullptr);
  EXPECT_EQ(FindOriginalControl(nullptr, 3, 2, 1), nullptr);
  EXPECT_EQ(FindOriginalControl(client->firstChild, 0, 1, 1), nullptr);
}

TEST_F(Controls, DestroyingUnlinksAndResetsThePointer) {
  OriginalUiRoot* root = MakeRoot(0);
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode* a = Child(client, 1, {0, 0, 9, 9});
  Child(client, 2, {0, 0, 9, 9});
  Child(a, 3, {0, 0, 9, 9});
  g_uiCurrentNode = a->firstChild;
  g_uiPointerState = 4;
  DestroyOriginalControlById(root, client, 1);
  EXPECT_EQ(Ids(client->firstChild, client->childCount), (std::vector<int32_t>{2}));
  EXPECT_EQ(g_uiCurrentNode, nullptr);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  DestroyOriginalControlById(root, nullptr, 2);  // not a top-level id: nothing
  EXPECT_EQ(client->childCount, 1);
  DestroyOriginalControlNode(client->firstChild);
  EXPECT_EQ(client->firstChild, nullptr);
  EXPECT_EQ(client->childCount, 0);
  while (root->firstNode != nullptr) DestroyOriginalControlNode(root->firstNode);
  EXPECT_EQ(root->nodeCount, 0);
  OriginalUiRoot* slot = root;
  root->ownerSlot = &slot;
  g_topmostUiRoot = root;
  DestroyOriginalControlRoot(root);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(g_topmostUiRoot, nullptr);
  DestroyOriginalControlRoot(nullptr);
}

TEST_F(Controls, RectanglesFollowTheEdgeRuleAndTheScrolledContent) {
  OriginalUiRoot* root = MakeRoot(0x36, 100, 50, 299, 249, 400, 300);
  root->scrollLeft = 30, root->scrollTop = 20;
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode* item = Child(client, 1, {10, 10, 19, 19});
  OriginalControlNode* filler = Child(item, 2, {0, 0, -1, -1});
  OriginalControlNode* corner = Child(item, 3, {-4, -4, -1, -1});
  struct Case {
    OriginalControlNode* node;
    RECT expected;
  } cases[] = {
      {client, {74, 48, 474, 348}},
      {item, {84, 58, 93, 67}},
      {filler, {84, 58, 93, 67}},
      {corner, {90, 64, 93, 67}},
      {FindOriginalRootControl(root, -8), {290, 240, 299, 249}},
  };
  for (const Case& c : cases) {
    RECT r{};
    ASSERT_TRUE(ResolveOriginalControlRectangle(c.node, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << c.node->id;
  }
}

TEST_F(Controls, ScrollClampKeepsTheWindowInsideTheContent) {
  OriginalUiRoot* root = MakeRoot(0x36, 0, 0, 99, 79, 400, 300);
  root->scrollLeft = -3, root->scrollRight = 50;
  root->scrollTop = 10, root->scrollBottom = 320;
  ClampOriginalRootScroll(root);
  EXPECT_EQ(root->scrollLeft, 0);
  EXPECT_EQ(root->scrollRight, root->width - 23);
  EXPECT_EQ(root->scrollBottom, 299);
  EXPECT_EQ(root->scrollTop, 299 - (root->height - 37));
  ClampOriginalRootScroll(nullptr);
}

TEST_F(Controls, PointerRootIsTheTopmostOpenOneAndSendsEnterAndLeave) {
  OriginalUiRoot* below = MakeRoot(0, 0, 0, 99, 99);
  OriginalUiRoot* above = MakeRoot(0, 50, 50, 149, 149);
  below->handler = above->handler = Record;
  below->flags |= kRootOpen | kUiEventRootEntered | kUiEventRootLeft;
  above->flags |= kRootOpen | kUiEventRootEntered | kUiEventRootLeft;
  RaiseOriginalControlRoot(below);
  RaiseOriginalControlRoot(above);
  EXPECT_EQ(FindOriginalPointerRoot(60, 60), above);
  g_topmostUiRoot = above;
  EXPECT_EQ(FindOriginalPointerRoot(10, 10), below);
  ASSERT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[1].code, kUiEventRootLeft);
  EXPECT_EQ(g_seen[1].root, above);
  EXPECT_EQ(g_seen[2].code, kUiEventRootEntered);
  above->flags |= kRootInputBlocked;
  EXPECT_EQ(FindOriginalPointerRoot(60, 60), nullptr);  // and the root below is not looked at
  EXPECT_EQ(FindOriginalPointerRoot(500, 500), nullptr);
}

TEST_F(Controls, DisabledContainerBlocksThePointerAndPixelMissesFallThrough) {
  OriginalUiRoot* root = MakeRoot(0x30, 0, 0, 199, 149, 190, 130);
  root->flags |= kRootOpen;
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode* under = Child(client, 1, {0, 0, 49, 49});
  OriginalControlNode* sprite = Child(client, 2, {0, 0, 3, 0}, kControlPixelHitTest);
  // Row 0 of a 4-pixel frame: transparent, opaque, opaque, transparent.
  std::vector<uint8_t> stream = EncodeRleFrame({{-1, 5, 5, -1}});
  auto* pixels = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(stream.size())));
  std::memcpy(pixels, stream.data(), stream.size());
  auto* frame = static_cast<OriginalSpriteFrame*>(OriginalAllocate(sizeof(OriginalSpriteFrame)));
  *frame = OriginalSpriteFrame{pixels, 0, 0, 0, 4, 1, nullptr};
  SetControlVisualKindAllStates(sprite, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(sprite, OriginalPayloadOf(frame));
  RECT whole{root->left, root->top, root->right, root->bottom};
  auto hit = [&](int32_t x, int32_t y) {
    g_pointerPositionX = x, g_pointerPositionY = y;
    return FindOriginalPointerNode(root->firstNode->prev, root->nodeCount, &whole, x, y, 0);
  };
  int32_t x0 = 4, y0 = 18;  // the client's content origin
  EXPECT_EQ(hit(x0 + 1, y0), sprite);
  EXPECT_EQ(hit(x0, y0), under);  // a transparent pixel falls through
  EXPECT_EQ(hit(x0 + 10, y0 + 10), under);
  OriginalControlNode* box = Child(client, 3, {0, 0, 99, 99}, kControlDisabled);
  Child(box, 4, {60, 60, 69, 69});
  EXPECT_EQ(hit(x0 + 10, y0 + 10), nullptr);  // no control at all, though one lies below
  box->flags |= kControlHidden;
  EXPECT_EQ(hit(x0 + 10, y0 + 10), under);
  OriginalFree(frame);
  OriginalFree(pixels);
}
