// Rendering the open roots: a layout scene of visual kinds, tiling, alignment and
// texts against a golden 8-bit image, the scrolled client area against the
// unscrolled one, which roots and nodes are drawn, the edited text's caret,
// null payloads, oversized pictures and a lost back buffer.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "fixtures/glyph_font_writer.h"
#include "fixtures/qxt_writer.h"
#include "fixtures/rle_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/fill.h"
#include "gfx/font_table.h"
#include "gfx/layout.h"
#include "gfx/render.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx_fixture.h"
#include "golden_image.h"
#include "runtime/arena.h"

namespace {

constexpr int kWidth = 128, kHeight = 96;
constexpr uint32_t kRleTen = 0, kRleStrip = 1;  // frames of entry 0

RlePixels Solid(int w, int h, int v) { return RlePixels(h, std::vector<int>(w, v)); }
// Columns numbered from base: a picture that shows where each tile was cut.
RlePixels Columns(int w, int h, int base) {
  RlePixels rows(h, std::vector<int>(w));
  for (auto& row : rows)
    for (int c = 0; c < w; ++c) row[c] = base + c;
  return rows;
}
SpbEntry AtlasEntry(const std::string& name, int w, int h, int base) {
  SpbEntry e;
  e.name = name;
  e.frames = {{0, 0, w, h}};
  e.atlasRowBytes = w, e.atlasRows = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) e.atlas.push_back(static_cast<uint8_t>(base + y * w + x));
  return e;
}

void CountCallback(OriginalControlNode* node, const RECT* clip, const RECT*) {
  FillOriginalSurfaceRectangle(g_uiRenderContext->backBuffer, clip, -100, -100, 1000, 1000,
                               static_cast<uint8_t>(node->id));
}

class Render : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    saved_context_ = g_uiRenderContext;
    g_uiRenderContext = nullptr;
    InitializeCriticalSection(OriginalUiCriticalSection());
    SpbBundle bundle;
    SpbEntry rle;
    rle.name = "shapes", rle.rle = true;
    RlePixels ten = Solid(10, 10, 21);
    ten[0][0] = -1;  // a transparent corner shows the frame is drawn keyed
    rle.frames = {{0, 0, 10, 10}, {0, 0, 16, 8}};
    rle.streams = {WriteRleStream(ten), WriteRleStream(Columns(16, 8, 100))};
    bundle.entries = {rle, AtlasEntry("picture", 12, 6, 150), AtlasEntry("tile", 8, 8, 1), GlyphFontEntry({})};
    Put("ui.spb", WriteSpriteBundle(bundle));
    bundle_ = LoadSpriteBundle("ui.spb", 1);
    ASSERT_NE(bundle_, nullptr);
    back_ = Offscreen(kWidth, kHeight);
    ASSERT_NE(back_, nullptr);
    memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
    fonts_ = new FontTable{};
    fonts_->styles[0].entry = Entry(3);
    spacing_ = BuildGlyphRowSpacing(Entry(3));
    fonts_->styles[0].rowSpacing = spacing_;
    for (int i = 0; i < 65536; ++i) blend_[i] = static_cast<uint8_t>((i >> 8) + (i & 255));
    context_.backBuffer = back_;
    context_.fontTable = fonts_;
    context_.blendTable = blend_;
    context_.templateTileEntry = Entry(2);
    context_.clipRect = {0, 0, kWidth - 1, kHeight - 1};
    og_pack_g_currentEntityCadence = 0;
    g_uiRenderContext = &context_;
  }
  void TearDown() override {
    g_uiRenderContext = &context_;
    context_.editControl = nullptr;
    DestroyAllOriginalControlRoots();
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    OriginalFree(spacing_);
    delete fonts_;
    back_->table->Release(back_);
    GfxTest::TearDown();
  }
  OriginalSpriteEntry* Entry(int i) { return &bundle_->entries[i]; }
  OriginalSpriteFrame* Frame(uint32_t i) { return &static_cast<OriginalSpriteFrame*>(Entry(0)->frames)[i]; }
  // Roots are built before the context is bound, so their frame parts have no pictures.
  OriginalUiRoot* OpenRoot(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    OriginalUiRootDescriptor d{};
    d.left = left, d.top = top, d.right = right, d.bottom = bottom;
    d.contentWidth = 400, d.contentHeight = 400;
    g_uiRenderContext = nullptr;
    OriginalUiRoot* root = CreateOriginalUiRoot(&d, nullptr);
    g_uiRenderContext = &context_;
    root->flags |= kRootOpen;
    return root;
  }
  static OriginalControlNode* Child(OriginalControlNode* parent, RECT r, uint8_t kind, uint32_t payload,
                                    uint32_t flags = 0) {
    OriginalControlNode* c = AppendOriginalChildNode(parent);
    c->left = r.left, c->top = r.top, c->right = r.right, c->bottom = r.bottom;
    c->flags |= flags;
    SetControlVisualKindAllStates(c, kind);
    SetControlVisualPayloadAllStates(c, payload);
    return c;
  }
  // The scene's window from a layout file; its client area lies at (4, 4)-(109, 77).
  // Kinds 6 and 7 take payloads no layout holds and are added afterwards.
  OriginalControlNode* Scene() {
    auto control = [](RECT r, uint8_t kind, uint32_t ref, uint32_t flags, const char* caption = "") {
      QxtControl c;
      c.left = r.left, c.top = r.top, c.right = r.right, c.bottom = r.bottom;
      std::fill(std::begin(c.kinds), std::end(c.kinds), kind);
      std::fill(std::begin(c.refs), std::end(c.refs), ref);
      c.flags = flags, c.caption = caption;
      return c;
    };
    QxtLayout layout;
    layout.pool = {
        control({2, 2, 41, 21}, kVisualSpriteFrame, QxtFrameRef(0, kRleTen), kControlCentreX | kControlCentreY),
        control({44, 2, 83, 9}, kVisualSpriteFrame, QxtFrameRef(0, kRleStrip), kControlTiled),
        control({2, 24, 41, 33}, kVisualSilhouette, QxtFrameRef(0, kRleTen), kControlAlignRight),
        control({86, 2, 101, 21}, kVisualColour, 90, kControlTranslucent),
        control({44, 24, 83, 33}, kVisualSpriteEntry, 1, kControlTiled),
        control({2, 36, 61, 45}, kVisualNone, 0, kControlCentreX | kControlCentreY, "Ab1"),
        control({64, 36, 103, 45}, kVisualNone, 0, kControlAlignRight, "xyz"),
        control({2, 48, 40, 59}, kVisualNone, 0, kControlWrapText, "ab cd ef gh"),
        control({44, 48, 83, 59}, kVisualColour, 99, kControlHidden),
        control({86, 48, 101, 59}, kVisualSpriteEntry, 1, kControlCentreX),
    };
    layout.pool[2].value = 0x32;
    QxtWindow window;
    window.name = "scene";
    window.right = kWidth - 1, window.bottom = kHeight - 1;
    window.contentWidth = 400, window.contentHeight = 400;
    window.controlCount = static_cast<uint32_t>(layout.pool.size());
    layout.windows = {window};
    std::vector<uint8_t> file = WriteQxtLayout(layout);
    g_uiRenderContext = nullptr;
    OriginalUiRoot* root = CreateOriginalControlTreeSized(file.data(), static_cast<uint32_t>(file.size()), "scene",
                                                          nullptr, bundle_, nullptr);
    g_uiRenderContext = &context_;
    EXPECT_NE(root, nullptr);
    if (root == nullptr) return nullptr;
    root->flags |= kRootOpen;
    OriginalControlNode* client = FindOriginalRootClient(root);
    Child(client, {44, 12, 83, 21}, kVisualColourByte, 0x1234);
    Child(client, {86, 24, 101, 33}, kVisualCustomDraw,
          static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&CountCallback)))
        ->id = 77;
    return client;
  }
  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> p;
    for (int y = 0; y < kHeight; ++y) p.insert(p.end(), Row(back_, y), Row(back_, y) + kWidth);
    return p;
  }
  uint8_t At(int x, int y) const { return Row(back_, y)[x]; }

  DirectDrawContext context_{};
  DirectDrawContext* saved_context_ = nullptr;
  SpriteBundle* bundle_ = nullptr;
  ShimSurface* back_ = nullptr;
  FontTable* fonts_ = nullptr;
  uint8_t* spacing_ = nullptr;
  uint8_t blend_[65536];
};

void ExpectGolden(const std::string& name, const std::vector<uint8_t>& pixels) {
  ExpectGoldenImage(name, kWidth, kHeight, pixels);
}

TEST_F(Render, SceneMatchesGoldenAndItsLandmarks) {
  ASSERT_NE(Scene(), nullptr);
  EXPECT_TRUE(RenderAllControlRoots());
  ExpectGolden("render_scene", Pixels());
  // Background tiles from the root's corner, clipped 3 pixels inside it.
  EXPECT_EQ(At(2, 2), 0);
  EXPECT_EQ(At(3, 3), 1 + 3 * 8 + 3);
  EXPECT_EQ(At(124, 92), 1 + 4 * 8 + 4);
  EXPECT_EQ(At(125, 92), 0);
  // The 10 x 10 frame centred in 40 x 20 sits at (15, 5), its keyed corner unchanged.
  EXPECT_EQ(At(6 + 15, 6 + 5), 1 + 3 * 8 + 5);
  EXPECT_EQ(At(6 + 16, 6 + 5), 21);
  EXPECT_EQ(At(6 + 15, 6 + 6), 21);
  EXPECT_EQ(At(6 + 14, 6 + 6), 1 + 4 * 8 + 4);
  // Three columns of a 16-pixel strip in 40 pixels, the last cut at the right edge.
  for (int c : {0, 15, 16, 31, 32, 39}) EXPECT_EQ(At(48 + c, 8), 100 + c % 16) << c;
  EXPECT_EQ(At(48 + 40, 8), 1 + 0 * 8 + 0);
  // The silhouette is right-aligned in the index of the value's normal byte.
  EXPECT_EQ(At(45, 33), 0x32);
  EXPECT_EQ(At(35, 33), 1 + 1 * 8 + 3);
  EXPECT_EQ(At(48, 20), 0x34);
  EXPECT_EQ(At(90, 20), 90 + 1 + 4 * 8 + 2);  // translucent colour through the table
  EXPECT_EQ(At(90, 30), 77);                  // the callback filled its clip
  EXPECT_EQ(At(60, 57), 1 + 1 * 8 + 4);       // hidden: background only
  // Atlas tiles skip the node's left and top border rows, each tile's
  // source starts one short, so neighbours overlap by a column.
  EXPECT_EQ(At(48, 28), 1 + 4 * 8 + 0);
  EXPECT_EQ(At(49, 29), 150);
  EXPECT_EQ(At(50, 30), 150 + 13);
  EXPECT_EQ(At(60, 29), 150);
  EXPECT_EQ(At(86, 29), 150 + 2);
  EXPECT_EQ(At(87, 29), 1 + 5 * 8 + 7);
  EXPECT_EQ(At(49, 36), 150 + 2 * 12);
  EXPECT_EQ(At(49, 37), 1 + 5 * 8 + 1);
  // A centred picture in a wider control.
  EXPECT_EQ(At(92, 52), 150);
  EXPECT_EQ(At(91, 52), 1 + 4 * 8 + 3);
}

TEST_F(Render, ScrolledClientMovesChildrenAndBackgroundAndStaysInside) {
  Scene();
  RenderAllControlRoots();
  std::vector<uint8_t> still = Pixels();
  memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
  g_uiRootListHead->scrollTop = 16;  // two tile rows: the background outside the client is unchanged
  RenderAllControlRoots();
  std::vector<uint8_t> scrolled = Pixels();
  ExpectGolden("render_scrolled", scrolled);
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      bool inside = x >= 4 && x <= 109 && y >= 4 && y <= 77;
      int source = inside && y + 16 <= 77 ? (y + 16) * kWidth + x : inside ? -1 : y * kWidth + x;
      if (source >= 0 && scrolled[y * kWidth + x] != still[source] && ++mismatches < 5)
        ADD_FAILURE() << "(" << x << "," << y << ")";
    }
  EXPECT_EQ(mismatches, 0);
}

// Wherever a root lies (on the surface, across its edges or off it), scrolled
// or not, its background is the tile repeated from the root's scrolled corner
// on, in the root less its 3-pixel border, within the clip and the surface;
// the tile's keyed pixels leave the picture as it was.
TEST_F(Render, BackgroundFollowsThePixelRuleWhereverTheRootLies) {
  constexpr int kTileW = 13, kTileH = 5;
  ShimSurface* sheet = Offscreen(kTileW, kTileH);
  ASSERT_NE(sheet, nullptr);
  std::mt19937 random(31);
  for (int y = 0; y < kTileH; ++y)
    for (int x = 0; x < kTileW; ++x) Row(sheet, y)[x] = static_cast<uint8_t>(random() % 5 == 0 ? 255 : random() % 255);
  DDCOLORKEY key = {255, 255};
  ASSERT_EQ(sheet->table->SetColorKey(sheet, DDCKEY_SRCBLT, &key), 0);
  OriginalSpriteEntry tile{};
  tile.atlasSurface = sheet;
  tile.atlasRowBytes = kTileW;
  tile.atlasRows = kTileH;
  context_.templateTileEntry = &tile;
  const RECT whole = {0, 0, kWidth - 1, kHeight - 1};
  struct Case {
    const char* name;
    RECT root;
    int32_t scrollLeft, scrollTop;
    RECT clip;
  } cases[] = {
      {"inside", {10, 8, 100, 70}, 0, 0, whole},
      {"across the left edge", {-20, 10, 60, 50}, 0, 0, whole},
      {"across the right edge", {70, 10, 200, 50}, 0, 0, whole},
      {"across the top edge", {10, -30, 60, 40}, 0, 0, whole},
      {"across the bottom edge", {10, 60, 60, 150}, 0, 0, whole},
      {"across the top left corner", {-40, -40, 20, 20}, 0, 0, whole},
      {"across the bottom right corner", {100, 80, 300, 300}, 0, 0, whole},
      {"larger than the surface, scrolled", {-100, -100, 300, 300}, 7, 3, whole},
      {"wholly right of the surface", {200, 10, 300, 50}, 0, 0, whole},
      {"wholly above the surface", {10, -90, 60, -10}, 0, 0, whole},
      {"narrower than its border", {10, 10, 15, 40}, 0, 0, whole},
      {"scrolled in a small clip", {10, 8, 100, 70}, 5, 11, {20, 20, 60, 40}},
      {"scrolled back", {10, 8, 100, 70}, -9, -2, whole},
      {"the clip beside the root", {10, 8, 60, 40}, 0, 0, {80, 50, 90, 60}},
      {"the clip past the surface", {-5, -5, 200, 200}, 2, 1, {-50, -50, 500, 500}},
  };
  for (const Case& c : cases) {
    memset(back_->pixels, 0x77, static_cast<size_t>(back_->pitch) * kHeight);
    OriginalUiRoot root{};
    root.left = c.root.left, root.top = c.root.top, root.right = c.root.right, root.bottom = c.root.bottom;
    root.scrollLeft = c.scrollLeft, root.scrollTop = c.scrollTop;
    RECT clip = c.clip;
    EXPECT_TRUE(RenderControlRoot(back_, &root, &clip, &clip));
    int32_t originX = c.root.left - c.scrollLeft, originY = c.root.top - c.scrollTop;
    int32_t left = std::max({c.root.left + 3, c.clip.left, originX}), right = std::min(c.root.right - 3, c.clip.right);
    int32_t top = std::max({c.root.top + 3, c.clip.top, originY}), bottom = std::min(c.root.bottom - 3, c.clip.bottom);
    int mismatches = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint8_t want = 0x77;
        if (x >= left && x <= right && y >= top && y <= bottom) {
          uint8_t b = Row(sheet, (y - originY) % kTileH)[(x - originX) % kTileW];
          if (b != 255) want = b;
        }
        if (Row(back_, y)[x] != want && ++mismatches < 4)
          ADD_FAILURE() << c.name << ": (" << x << "," << y << ") " << int{Row(back_, y)[x]} << ", not " << int{want};
      }
    EXPECT_EQ(mismatches, 0) << c.name;
  }
  sheet->table->Release(sheet);
}

TEST_F(Render, OnlyTheOpenBlockAtTheEndOfTheListIsDrawn) {
  for (int32_t left : {0, 44, 88})
    Child(FindOriginalRootClient(OpenRoot(left, 0, left + 38, 30)), {0, 0, 3, 3}, kVisualColour, 200);
  OriginalUiRoot* first = g_uiRootListHead;
  OriginalUiRoot* last = first->prev;
  first->next->flags &= ~kRootOpen;  // the open block at the end is the last root alone
  context_.templateTileEntry = nullptr;
  RenderAllControlRoots();
  EXPECT_EQ(At(first->left + 4, 4), 0);
  EXPECT_EQ(At(first->next->left + 4, 4), 0);
  EXPECT_EQ(At(last->left + 4, 4), 200);
  // Hidden top-level nodes hide their subtree; a hidden child only itself.
  OriginalControlNode* client = FindOriginalRootClient(last);
  OriginalControlNode* box = Child(client, {6, 0, 9, 3}, kVisualColour, 0, kControlContainer);
  Child(box, {0, 0, 1, 1}, kVisualColour, 201, kControlHidden);
  Child(box, {2, 2, 3, 3}, kVisualColour, 202);
  RenderAllControlRoots();
  EXPECT_EQ(At(last->left + 10, 4), 0);
  EXPECT_EQ(At(last->left + 12, 6), 202);
  client->flags |= kControlHidden;
  memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
  RenderAllControlRoots();
  EXPECT_EQ(At(last->left + 4, 4), 0);
  EXPECT_EQ(At(last->left + 12, 6), 0);
}

TEST_F(Render, NullPayloadsDrawNothing) {
  OriginalControlNode* client = FindOriginalRootClient(OpenRoot(0, 0, kWidth - 1, kHeight - 1));
  context_.templateTileEntry = nullptr;
  for (uint8_t kind :
       {kVisualSpriteFrame, kVisualSpriteEntry, kVisualSilhouette, kVisualAnimation, kVisualCustomDraw, kVisualMovie})
    Child(client, {0, 0, 30, 30}, kind, 0, kControlTiled);
  EXPECT_TRUE(RenderAllControlRoots());
  for (uint8_t p : Pixels()) ASSERT_EQ(p, 0);
}

// A picture larger than its control overhangs it evenly and is cut to the
// clip, even a clip reaching past the surface.
TEST_F(Render, OversizedPictureIsCutToClipAndSurface) {
  OriginalControlNode node{};
  node.left = 0, node.top = 0, node.right = 5, node.bottom = 3;
  node.flags = kControlCentreX | kControlCentreY;
  SetControlVisualKindAllStates(&node, kVisualSpriteEntry);
  SetControlVisualPayloadAllStates(&node, OriginalPayloadOf(Entry(1)));
  RECT parent{kWidth - 4, kHeight - 3, kWidth + 1, kHeight};
  RECT wide{-1000, -1000, 1000, 1000};
  EXPECT_TRUE(RenderControlTreeNode(back_, &node, &parent, &wide));
  // Corner at (121, 92): columns 0..6 and rows 0..3 fall on the surface.
  EXPECT_EQ(At(121, 92), 150);
  EXPECT_EQ(At(127, 95), 150 + 3 * 12 + 6);
  EXPECT_EQ(At(120, 95), 0);
  RECT tight{kWidth - 4, kHeight - 3, kWidth - 3, kHeight - 2};
  memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
  RenderControlTreeNode(back_, &node, &parent, &tight);
  int drawn = 0;
  for (uint8_t p : Pixels()) drawn += p != 0;
  EXPECT_EQ(drawn, 4);
  EXPECT_EQ(At(124, 93), 150 + 1 * 12 + 3);
}

// Tiles wholly outside the clip are skipped: a control four billion pixels
// wide draws at once, its tiles still aligned on its own left edge.
TEST_F(Render, HugeTiledControlDrawsOnlyItsVisibleTiles) {
  OriginalControlNode node{};
  node.right = -1, node.bottom = -1;
  node.flags = kControlTiled;
  SetControlVisualKindAllStates(&node, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(&node, OriginalPayloadOf(Frame(kRleTen)));
  RECT parent{-2000000000, -2000000000, 2000000000, 2000000000}, screen{0, 0, kWidth - 1, kHeight - 1};
  RenderControlTreeNode(back_, &node, &parent, &screen);
  EXPECT_EQ(At(10, 0), 0);  // keyed corners every 10 pixels
  EXPECT_EQ(At(11, 0), 21);
  EXPECT_EQ(At(10, 1), 21);
  EXPECT_EQ(At(kWidth - 1, kHeight - 1), 21);
}

// The edited text against the same text and caret drawn by hand at the
// place its rule gives: x from the whole width T, the width before the
// caret B and the control's width A = 40.
TEST_F(Render, EditedTextKeepsTheCaretInViewAndBlinks) {
  const std::string longText = "abcdefghijklmnopqrstuvwxyzabcdef";
  OriginalSpriteEntry* font = Entry(3);
  auto width = [&](const std::string& t) { return MeasureOriginalTextWidth(font, t.c_str(), spacing_); };
  ASSERT_GT(width(longText), 80);
  uint32_t middle = 0;
  while (width(longText.substr(0, middle)) < 30) ++middle;
  struct Case {
    std::string text;
    uint32_t caret, flags;
    uint64_t cadence;
    int (*left)(int t, int b);  // relative to the control's left edge
    int top;
    uint32_t textFlags;
  } cases[] = {
      {longText, 2, 0, 8, [](int, int) { return 1; }, 2, 0},
      {longText, middle, 0, 8, [](int, int b) { return 20 - b; }, 2, 0},  // the caret held in the middle
      {longText, static_cast<uint32_t>(longText.size()), 0, 8, [](int t, int) { return 39 - t - 2; }, 2, 0},
      {"ab", 1, kControlCentreX | kControlCentreY, 8, [](int t, int) { return 20 - t / 2; }, 1 + 6, kTextCentreY},
      {"ab", 2, kControlAlignRight | kControlAlignBottom | kControlDisabled, 8, [](int t, int) { return 39 - t - 2; },
       11 - 2, kTextBottom | kTextTranslucent},
      {"", 0, 0, 8, [](int, int) { return 1; }, 2, 0},    // an empty edit still shows the caret
      {"ab", 1, 0, 7, [](int, int) { return 1; }, 2, 0},  // bit 0x8 clear: no caret
  };
  OriginalControlNode node{};
  node.left = 10, node.top = 10, node.right = 49, node.bottom = 21;
  RECT screen{0, 0, kWidth - 1, kHeight - 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " caret " + std::to_string(c.caret));
    node.flags = c.flags;
    CopyOriginalCaptionText(node.caption, c.text.c_str(), 64);
    context_.editControl = &node;
    context_.editCaret = c.caret;
    og_pack_g_currentEntityCadence = c.cadence;
    memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
    RenderControlTreeNode(back_, &node, &screen, &screen);
    std::vector<uint8_t> drawn = Pixels();
    memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
    int t = width(c.text), b = width(c.text.substr(0, c.caret));
    int x = 10 + c.left(t, b), y = 10 + c.top;
    RECT q{10, 10, 49, 21};
    DrawOriginalText(back_, &q, font, x, y, c.textFlags, c.text.c_str(), nullptr, blend_, spacing_);
    if (c.cadence & 8) DrawOriginalText(back_, &q, font, x + b - 1, y, c.textFlags, "|", nullptr, blend_, spacing_);
    EXPECT_EQ(drawn, Pixels());
    bool any = false;
    for (uint8_t p : drawn) any |= p != 0;
    EXPECT_TRUE(any);
  }
}

// The animation's cel box is centred: its smallest cel offsets are taken
// off the corner; a suppressed instance draws nothing.
TEST_F(Render, AnimationIsCentredByItsCelBox) {
  auto* nodes = static_cast<OriginalAnimationNode*>(OriginalMalloc(3 * sizeof(OriginalAnimationNode)));
  auto* instance = static_cast<AnimationInstance*>(OriginalMalloc(sizeof(AnimationInstance)));
  memset(nodes, 0, 3 * sizeof(OriginalAnimationNode));
  memset(instance, 0, sizeof *instance);
  OriginalAnimationNode &a = nodes[0], &step = nodes[1], &cel = nodes[2];
  a.flags = kAnimationKindAnimation, a.child = &step, a.childCount = 1, a.x = 10, a.y = 10;
  step.flags = kAnimationKindStep, step.child = &cel, step.childCount = 1, step.upLink = &a;
  cel.flags = kAnimationKindCel, cel.child = Frame(kRleTen), cel.x = 2, cel.y = 3;
  instance->node = &a, instance->stepNode = &step;
  OriginalControlNode node{};
  node.right = 39, node.bottom = 19;
  node.flags = kControlCentreX | kControlCentreY;
  SetControlVisualKindAllStates(&node, kVisualAnimation);
  SetControlVisualPayloadAllStates(&node, OriginalPayloadOf(instance));
  RECT parent{20, 20, 127, 95}, screen{0, 0, kWidth - 1, kHeight - 1};
  RenderControlTreeNode(back_, &node, &parent, &screen);
  EXPECT_EQ(At(35, 25), 0);  // the frame's keyed corner at (20 + 15, 20 + 5)
  EXPECT_EQ(At(36, 25), 21);
  EXPECT_EQ(At(44, 34), 21);
  EXPECT_EQ(At(34, 26), 0);
  EXPECT_EQ(At(45, 34), 0);
  memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kHeight);
  instance->flags = 0x10000;
  RenderControlTreeNode(back_, &node, &parent, &screen);
  EXPECT_EQ(At(36, 25), 0);
  OriginalFree(instance);
  OriginalFree(nodes);
}

// The movie's source starts by what the clip cuts off and ends at the
// smaller of the clip's size and the movie's.
TEST_F(Render, MovieIsCutByTheClip) {
  ShimSurface* movie = Offscreen(20, 10);
  ASSERT_NE(movie, nullptr);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) Row(movie, y)[x] = static_cast<uint8_t>(1 + y * 20 + x);
  OriginalControlNode node{};
  node.left = 10, node.top = 10, node.right = 29, node.bottom = 19;
  node.visualKinds[0] = kVisualMovie;
  node.visualPayloads[0] = OriginalPayloadOf(movie), node.visualPayloads[2] = 20, node.visualPayloads[3] = 10;
  RECT screen{0, 0, kWidth - 1, kHeight - 1}, clip{15, 12, kWidth - 1, kHeight - 1};
  EXPECT_TRUE(RenderControlTreeNode(back_, &node, &screen, &clip));
  EXPECT_EQ(At(15, 12), 1 + 2 * 20 + 5);
  EXPECT_EQ(At(29, 19), 1 + 9 * 20 + 19);
  EXPECT_EQ(At(14, 12), 0);
  EXPECT_EQ(At(30, 19), 0);
  EXPECT_EQ(At(15, 20), 0);
  movie->table->Release(movie);
}

// A list's item container moves its items up by its scrollbar's position.
TEST_F(Render, ScrollListItemsMoveWithTheScrollbar) {
  OriginalControlNode* client = FindOriginalRootClient(OpenRoot(0, 0, kWidth - 1, kHeight - 1));
  context_.templateTileEntry = nullptr;
  OriginalControlNode* list = Child(client, {0, 10, 30, 40}, kVisualNone, 0, kControlContainer);
  list->id = kControlIdScrollListClient;
  Child(client, {32, 10, 40, 40}, kVisualNone, 0)->visualPayloads[0] = 5;
  Child(list, {0, 6, 3, 9}, kVisualColour, 210);
  Child(list, {0, 0, 3, 3}, kVisualColour, 211);  // scrolled above the list: cut away
  RenderAllControlRoots();
  EXPECT_EQ(At(4, 4 + 10 + 6 - 5), 210);
  EXPECT_EQ(At(4, 4 + 10 + 6 - 6), 0);
  EXPECT_EQ(At(4, 4 + 10 + 9 - 5), 210);
  EXPECT_EQ(At(4, 4 + 10 + 9 - 4), 0);
  EXPECT_EQ(At(4, 4 + 9), 0);
}

HRESULT LostBltFast(ShimSurface*, DWORD, DWORD, ShimSurface*, RECT*, DWORD) {
  return static_cast<HRESULT>(0x887601C2u);
}

TEST_F(Render, LostBackBufferIsReportedAndDrawingGoesOn) {
  OriginalControlNode* client = FindOriginalRootClient(OpenRoot(0, 0, kWidth - 1, kHeight - 1));
  Child(client, {0, 0, 20, 20}, kVisualSpriteEntry, OriginalPayloadOf(Entry(1)));
  Child(client, {30, 0, 33, 3}, kVisualColour, 7);
  SurfaceVtable lost = *back_->table;
  lost.BltFast = LostBltFast;
  const SurfaceVtable* real = back_->table;
  back_->table = &lost;
  EXPECT_FALSE(RenderAllControlRoots());
  back_->table = real;
  EXPECT_EQ(At(34, 4), 7);
  EXPECT_TRUE(RenderAllControlRoots());
}

}  // namespace
