// Roots from descriptors and windows of layout files the layout writer
// makes: flags, frame parts, tree shape and ids, captions, binding, and the
// files that must be refused or cut short.
#include <string>

#include "fixtures/qxt_writer.h"
#include "gfx/layout.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "ui_fixture.h"

namespace {

class Layouts : public UiTest {
 protected:
  OriginalUiRoot* Build(const QxtLayout& layout, const char* name, SpriteBundle* bundle = nullptr) {
    bytes_ = WriteQxtLayout(layout);
    return CreateOriginalControlTreeSized(bytes_.data(), static_cast<uint32_t>(bytes_.size()), name, nullptr, bundle,
                                          &slot_);
  }
  std::vector<uint8_t> bytes_;
  OriginalUiRoot* slot_ = nullptr;
};

OriginalControlNode* Client(OriginalUiRoot* root) { return FindOriginalRootClient(root); }

QxtControl Control(int32_t id, const std::string& caption = "") {
  QxtControl c;
  c.id = id;
  c.caption = caption;
  return c;
}

}  // namespace

TEST_F(Layouts, RootFlagsKeepTheDescriptorsAllowedBitsAndAddTheFiveEvents) {
  struct Case {
    uint32_t asked, flags;
  } cases[] = {
      {0, 0xe40100},
      {0x36, 0xe40136},
      {0x10000 | 0x20000 | 0x200 | 0x400 | 0x8, 0xe40100},  // key, poll, pinned, blocked: code only
      {0x8000 | 0x800 | 0x40000000, 0x40e48900},
  };
  for (const Case& c : cases) {
    OriginalUiRoot* root = MakeRoot(c.asked);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->flags, c.flags) << std::hex << c.asked;
    DestroyOriginalControlRoot(root);
  }
}

TEST_F(Layouts, FlagsZeroHideTheDecorationsAndDisableTheCloseBox) {
  OriginalUiRoot* root = MakeRoot(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Ids(root->firstNode, root->nodeCount),
            (std::vector<int32_t>{-19, -20, -22, -12, -23, -16, -1, -2, -3, -5, -8, -7, -6, -4}));
  for (int32_t id : {-20, -12, -16, -22, -23}) EXPECT_TRUE(FindOriginalRootControl(root, id)->flags & kControlHidden) << id;
  EXPECT_TRUE(FindOriginalRootControl(root, kControlIdCloseBox)->flags & kControlDisabled);
  OriginalControlNode* client = Client(root);
  EXPECT_EQ(client->top, 4);
  EXPECT_EQ(client->right, -5);
  EXPECT_EQ(client->bottom, -5);
  EXPECT_EQ(root->flags & kRootOpen, 0u);
}

TEST_F(Layouts, FullFrameKeepsTemplateEdgesLimitsAndTitle) {
  OriginalUiRootDescriptor d{};
  d.flags = 0x36;
  d.right = 99, d.bottom = 99;
  d.contentWidth = 300, d.contentHeight = 200;
  std::strcpy(d.title, "Cargo 50%%");
  OriginalUiRoot* root = CreateOriginalUiRoot(&d, nullptr);
  ASSERT_NE(root, nullptr);
  OriginalControlNode* client = Client(root);
  EXPECT_EQ((std::vector<int32_t>{client->left, client->top, client->right, client->bottom}),
            (std::vector<int32_t>{4, 18, -19, -19}));
  EXPECT_EQ(root->maxWidth, 322);
  EXPECT_EQ(root->maxHeight, 236);
  EXPECT_EQ(root->minWidth, 20);
  EXPECT_FALSE(FindOriginalRootControl(root, kControlIdCloseBox)->flags & kControlDisabled);
  EXPECT_STREQ(FindOriginalRootControl(root, kControlIdTitle)->caption, "Cargo 50%%");  // a title is not formatted
  OriginalControlNode* track = FindOriginalRootControl(root, -12);
  EXPECT_EQ(Ids(track->firstChild, track->childCount), (std::vector<int32_t>{0, 0, -11, -14, 0}));
}

TEST_F(Layouts, WindowBuildsItsTreeWithCopiedIdsCaptionsAndOwner) {
  QxtLayout layout;
  layout.windows.push_back({"Other", "", 0, 0, 0, 9, 9, 10, 10, 0, 1});
  layout.windows.push_back({"Main", "Main title", 0x30, 10, 20, 209, 169, 400, 300, 1, 2});
  layout.windows.push_back({"Main", "Second", 0, 0, 0, 9, 9, 10, 10, 0, 0});
  layout.pool = {Control(5), Control(7, "Gold: 100%%"), Control(9), Control(11, "%s%n%d"), Control(12), Control(13)};
  layout.pool[1].firstChild = 3, layout.pool[1].childCount = 3;
  layout.pool[1].flags = 0x2000;
  layout.pool[1].value = 42;
  OriginalUiRoot* root = Build(layout, "Main");
  ASSERT_NE(root, nullptr);
  slot_ = root;  // the caller keeps the root in its slot
  EXPECT_STREQ(root->name, "Main");
  EXPECT_STREQ(FindOriginalRootControl(root, kControlIdTitle)->caption, "Main title");
  OriginalControlNode* client = Client(root);
  ASSERT_EQ(Ids(client->firstChild, client->childCount), (std::vector<int32_t>{7, 9}));
  OriginalControlNode* gold = client->firstChild;
  EXPECT_STREQ(gold->caption, "Gold: 100%");
  EXPECT_EQ(gold->flags, 0x2000u);
  EXPECT_EQ(gold->value, 42u);
  EXPECT_EQ(Ids(gold->firstChild, gold->childCount), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_STREQ(gold->firstChild->caption, "%s%n%d");  // literal: never a format string
  EXPECT_EQ(gold->firstChild->parent, gold);
  DestroyOriginalControlRoot(root);
  EXPECT_EQ(slot_, nullptr);
  EXPECT_EQ(Build(layout, "Missing"), nullptr);
}

TEST_F(Layouts, AppendedChildrenCountOnFromThePreviousSiblingsId) {
  OriginalUiRoot* root = MakeRoot(0);
  OriginalControlNode* client = Client(root);
  EXPECT_EQ(AppendOriginalChildNode(client)->id, 0);
  EXPECT_EQ(AppendOriginalChildNode(client)->id, 1);
  AppendOriginalChildNode(client)->id = 40;
  EXPECT_EQ(AppendOriginalChildToControlId(root, kControlIdClient)->id, 41);
  EXPECT_EQ(client->childCount, 4);
  EXPECT_EQ(AppendOriginalChildNode(nullptr), nullptr);
  OriginalControlNode* top = AppendOriginalRootNode(root);
  EXPECT_EQ(top->flags, kControlTopLevel);
  EXPECT_EQ(root->nodeCount, 15);
}

TEST_F(Layouts, VisualReferencesBindInsideTheBundleOnly) {
  auto* frames = static_cast<OriginalSpriteFrame*>(OriginalAllocate(2 * sizeof(OriginalSpriteFrame)));
  auto* entries = static_cast<OriginalSpriteEntry*>(OriginalAllocate(2 * sizeof(OriginalSpriteEntry)));
  std::memset(entries, 0, 2 * sizeof(OriginalSpriteEntry));
  entries[1].frames = frames;
  entries[1].frameCount = 2;
  SpriteBundle bundle{nullptr, nullptr, entries, 2};
  struct Case {
    uint8_t kind;
    uint32_t reference;
    uint32_t payload;
  } cases[] = {
      {1, QxtFrameRef(1, 1), OriginalPayloadOf(frames + 1)},
      {3, QxtFrameRef(1, 0), OriginalPayloadOf(frames)},
      {1, QxtFrameRef(1, 2), 7},  // frame index equal to the count
      {1, QxtFrameRef(2, 0), 7},  // entry outside the bundle
      {2, 1, OriginalPayloadOf(entries + 1)},
      {2, 0xffffffff, 7},  // negative: not below the count
      {5, 0x1234, 0x1234},
      {6, 0x1234, 0},
  };
  for (const Case& c : cases) {
    uint32_t payload = 7;
    BindOriginalQxtVisual(&payload, c.reference, c.kind, &bundle);
    EXPECT_EQ(payload, c.payload) << int(c.kind) << " " << std::hex << c.reference;
  }
  uint32_t untouched = 7;
  BindOriginalQxtVisual(&untouched, QxtFrameRef(1, 0), 1, nullptr);
  EXPECT_EQ(untouched, 7u);
  OriginalFree(entries);
  OriginalFree(frames);
}

// A movie control's payloads belong to the movie attached at run time: the
// file's references never land there, so closing the control closes nothing.
TEST_F(Layouts, AMovieControlTakesNoPayloadFromTheFile) {
  QxtLayout layout;
  layout.windows.push_back({"Main", "", 0, 0, 0, 99, 99, 100, 100, 0, 1});
  QxtControl movie = Control(5);
  const uint8_t kinds[4] = {kVisualMovie, kVisualColour, kVisualColour, kVisualColour};
  for (int i = 0; i < 4; ++i) movie.kinds[i] = kinds[i], movie.refs[i] = 0x08e0b230u + i;
  layout.pool = {movie};
  OriginalUiRoot* root = Build(layout, "Main");
  ASSERT_NE(root, nullptr);
  slot_ = root;
  OriginalControlNode* node = Client(root)->firstChild;
  ASSERT_NE(node, nullptr);
  for (uint32_t payload : node->visualPayloads) EXPECT_EQ(payload, 0u);
  DestroyOriginalControlRoot(root);
  EXPECT_EQ(slot_, nullptr);
}

TEST_F(Layouts, CountsAndIndicesOutsideTheFileAreRefused) {
  QxtLayout good;
  good.windows.push_back({"W", "", 0, 0, 0, 99, 99, 100, 100, 0, 1});
  good.pool = {Control(1)};
  QxtLayout tooManyWindows = good;
  tooManyWindows.windowCountField = 2;  // the pool then starts past the end
  QxtLayout hugeCount = good;
  hugeCount.windowCountField = 0xffffffff;
  QxtLayout controlsPastPool = good;
  controlsPastPool.windows[0].controlCount = 2;
  QxtLayout firstPastPool = good;
  firstPastPool.windows[0].firstControl = 0xffffffff;
  for (const QxtLayout* layout : {&tooManyWindows, &hugeCount, &controlsPastPool, &firstPastPool})
    EXPECT_EQ(Build(*layout, "W"), nullptr);
  bytes_ = WriteQxtLayout(good);
  for (uint32_t size : {0u, 7u, 100u, static_cast<uint32_t>(bytes_.size()) - 1})
    EXPECT_EQ(CreateOriginalControlTreeSized(bytes_.data(), size, "W", nullptr, nullptr, nullptr), nullptr) << size;
}

TEST_F(Layouts, BadSubtreesAreSkippedAndCyclesEnd) {
  QxtLayout layout;
  layout.windows.push_back({"W", "", 0, 0, 0, 99, 99, 100, 100, 0, 3});
  layout.pool = {Control(1), Control(2), Control(3), Control(4)};
  layout.pool[0].firstChild = 3, layout.pool[0].childCount = 5;  // past the pool
  layout.pool[1].firstChild = 1, layout.pool[1].childCount = 1;  // itself
  layout.pool[2].firstChild = 2, layout.pool[2].childCount = 2;  // itself and a sibling, over and over
  layout.pool[3].flags = kControlTopLevel | 0x8;
  layout.pool[2].caption = std::string(80, 'x');  // no NUL in the field
  OriginalUiRoot* root = Build(layout, "W");
  ASSERT_NE(root, nullptr);
  OriginalControlNode* client = Client(root);
  ASSERT_EQ(Ids(client->firstChild, client->childCount), (std::vector<int32_t>{1, 2, 3}));
  OriginalControlNode* self = client->firstChild->next;
  EXPECT_EQ(self->childCount, 0);  // its own ancestor: refused
  OriginalControlNode* third = self->next;
  EXPECT_EQ(std::strlen(third->caption), 63u);
  ASSERT_EQ(Ids(third->firstChild, third->childCount), (std::vector<int32_t>{4}));
  EXPECT_EQ(third->firstChild->flags, 0x8u);  // a child is never top level
  EXPECT_EQ(GetOriginalControlRoot(third->firstChild), root);
}

TEST_F(Layouts, NamesWithoutTerminatorNeverMatchAndTheFirstWindowWins) {
  QxtLayout layout;
  layout.windows.push_back({std::string(64, 'N'), "", 0, 0, 0, 9, 9, 10, 10, 0, 0});
  layout.windows.push_back({"N", "first", 0x10, 0, 0, 9, 9, 10, 10, 0, 0});
  layout.windows.push_back({"N", "second", 0x10, 0, 0, 9, 9, 10, 10, 0, 0});
  EXPECT_EQ(Build(layout, std::string(64, 'N').c_str()), nullptr);
  OriginalUiRoot* root = Build(layout, "N");
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(FindOriginalRootControl(root, kControlIdTitle)->caption, "first");
  EXPECT_EQ(Client(root)->childCount, 0);
}

TEST_F(Layouts, CaptionCopyCollapsesOnlyDoubledPercent) {
  struct Case {
    const char* source;
    const char* caption;
  } cases[] = {{"100%%", "100%"}, {"%%%%", "%%"}, {"%s %n %x", "%s %n %x"}, {"50%", "50%"}, {"", ""}};
  for (const Case& c : cases) {
    char caption[64];
    CopyOriginalCaptionText(caption, c.source, 64);
    EXPECT_STREQ(caption, c.caption) << c.source;
  }
}
