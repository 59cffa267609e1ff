// The entity renders against goldens of palette indices on an 800 x 600
// memory back buffer: stub draw callbacks paint rectangles, and a reference
// painter written here paints the same rectangles in the order the scene
// must come out in. The map scene checks the hover rules of both queues,
// the battle scene the 28 strips interleaved by depth key, the battle hover
// rules, the pointer's terrain point and the copy into the back buffer.
#include "entity/entity_render.h"

#include <map>
#include <sstream>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/world_geometry.h"
#include "fixtures/rle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/draw_state.h"
#include "gfx/gfx_fixture.h"
#include "gfx/presentation_flags.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/image_vars.h"
#include "ships/ship.h"
#include "terrain/battle_render.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_registered.h"
#include "world/world_fixture.h"

namespace {

struct Box {
  int32_t left, top, right, bottom;  // inclusive
  uint8_t colour;
};

struct Canvas {
  uint8_t* pixels;
  int64_t pitch, width, height;
  void Paint(const Box& b) const {
    for (int64_t y = std::max<int64_t>(b.top, 0); y <= std::min<int64_t>(b.bottom, height - 1); ++y)
      for (int64_t x = std::max<int64_t>(b.left, 0); x <= std::min<int64_t>(b.right, width - 1); ++x)
        pixels[y * pitch + x] = b.colour;
  }
};

// What each stub draws, relative to the screen point it is given.
std::map<const OriginalEntity*, Box> g_paints;
ShimSurface* g_target = nullptr;

Box At(const Box& b, int32_t x, int32_t y) { return {b.left + x, b.top + y, b.right + x, b.bottom + y, b.colour}; }

void DrawIntoBackBuffer(OriginalEntity* e, int32_t x, int32_t y) {
  Canvas{g_target->pixels, g_target->pitch, g_target->width, g_target->height}.Paint(At(g_paints[e], x, y));
}
void DrawIntoLockedSurface(OriginalEntity* e, int32_t x, int32_t y) {
  const DDSURFACEDESC2& d = g_drawSurfaceDesc;
  Canvas{static_cast<uint8_t*>(d.lpSurface), d.lPitch, d.dwWidth, d.dwHeight}.Paint(At(g_paints[e], x, y));
}

// Counts the differing pixels and names the first few.
std::string Differences(const std::vector<uint8_t>& want, const uint8_t* got, int64_t pitch, int width, int height) {
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (want[y * width + x] != got[y * pitch + x] && ++count <= 8)
        out << " (" << x << "," << y << ") want " << int{want[y * width + x]} << " got " << int{got[y * pitch + x]};
  return count == 0 ? "" : std::to_string(count) + " pixels differ:" + out.str();
}

class Render : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    TownWorld::Reset();
    RegisterTerrainForTest();
    g_target = g_backBufferSurface = Offscreen(800, 600);
    ASSERT_NE(g_target, nullptr);
    memset(g_target->pixels, 0, static_cast<size_t>(g_target->pitch) * 600);
    viewport_ = OriginalControlNode{};
    g_viewportNode = &viewport_;
    g_cameraOriginX = g_cameraOriginY = 0;
    g_presentationFlags = 0;
    g_uiCurrentNode = nullptr;
    g_pointerPositionX = 400, g_pointerPositionY = 300;
    Empty();
    g_paints.clear();
  }
  void TearDown() override {
    Empty();
    TownWorld::Reset();
    ForgetTerrainForTest();
    g_viewportNode = nullptr;
    g_activeViewId = 0;
    g_hoveredEntity = nullptr;
    g_softwareFrameBuffer = nullptr;
    g_terrainStripRenderer = RenderNothing;
    g_terrainRecordLookup = NoRecord;
    g_backBufferSurface = nullptr;
    g_target->table->Release(g_target);
    GfxTest::TearDown();
  }
  static void RenderNothing() {}
  static OriginalTerrainNode* NoRecord(int32_t, int32_t) { return nullptr; }
  static void Empty() {
    ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
    ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  }
  // An entity drawing the box around its screen point, queued at that point.
  OriginalEntity* Queue(OriginalEntityDrawQueue* queue, uint32_t entityClass, int32_t sx, int32_t sy, Box box,
                        void (*draw)(OriginalEntity*, int32_t, int32_t)) {
    OriginalEntity* e = AllocateOriginalEntityByClass(entityClass);
    e->viewMask = 0xffffffff;
    e->drawCallback = reinterpret_cast<void*>(draw);
    g_paints[e] = box;
    queue->entries[queue->count++] = {e, sx, sy};
    return e;
  }
  std::vector<uint8_t> Blank(int width, int height) const { return std::vector<uint8_t>(width * height, 0); }
  OriginalControlNode viewport_;
};

// --- The map and sailing render.

Box Around(int32_t half, uint8_t colour) { return {-half, -half, half, half, colour}; }

TEST_F(Render, MapSceneHoversTheTopmostShipOrSceneryAndDrawsInPainterOrder) {
  g_activeViewId = kViewCaribbeanMap;
  viewport_.right = 799, viewport_.bottom = 599;
  auto* bg = &og_ext_g_backgroundDrawQueue;
  auto* fg = &og_ext_g_interactiveDrawQueue;
  OriginalEntity* scenery = Queue(bg, 8, 400, 300, Around(10, 10), DrawIntoBackBuffer);
  OriginalEntity* hidden = Queue(bg, 2, 400, 300, Around(50, 99), DrawIntoBackBuffer);
  hidden->viewMask = kViewSailing;                            // taken off the map after it was queued
  Queue(bg, 1, 395, 300, Around(8, 11), DrawIntoBackBuffer);  // a background ship is no candidate
  // Queued out of order: the sort puts them by world y.
  OriginalEntity* unit = Queue(fg, 4, 402, 301, Around(3, 50), DrawIntoBackBuffer);
  OriginalEntity* effect = Queue(fg, 2, 398, 299, Around(5, 30), DrawIntoBackBuffer);
  OriginalEntity* ship = Queue(fg, 1, 400, 300, Around(7, 20), DrawIntoBackBuffer);
  OriginalEntity* away = Queue(fg, 1, 100, 100, Around(4, 40), DrawIntoBackBuffer);
  unit->y = 40000000, effect->y = 30000000, ship->y = 20000000, away->y = 10000000;
  RenderQueuedEntitiesToBackbuffer();

  EXPECT_EQ(g_hoveredEntity, ship);  // the effect and the unit over it are no candidates
  std::vector<uint8_t> want = Blank(800, 600);
  Canvas ref{want.data(), 800, 800, 600};
  for (auto [x, y, box] : {std::tuple{400, 300, Around(10, 10)},
                           {395, 300, Around(8, 11)},
                           {100, 100, Around(4, 40)},
                           {400, 300, Around(7, 20)},
                           {398, 299, Around(5, 30)},
                           {402, 301, Around(3, 50)}})
    ref.Paint(At(box, x, y));
  EXPECT_EQ(Differences(want, g_target->pixels, g_target->pitch, 800, 600), "");
  EXPECT_EQ(fg->entries[0].entity, away);
  (void)scenery;
}

TEST_F(Render, MapHoverByQueueAndClass) {
  g_activeViewId = kViewCaribbeanMap;
  struct Case {
    const char* scene;
    uint32_t backgroundClass, interactiveClass;
    int expect;  // 0 none, 1 the background entry, 2 the interactive one
  } cases[] = {
      {"scenery behind, effect in front", 8, 2, 1},
      {"ship behind, ship in front", 1, 1, 2},
      {"ship behind, unit in front", 1, 4, 0},
      {"effect behind, scenery in front", 2, 8, 2},
  };
  for (const Case& c : cases) {
    Empty();
    memset(g_target->pixels, 0, static_cast<size_t>(g_target->pitch) * 600);
    OriginalEntity* back =
        Queue(&og_ext_g_backgroundDrawQueue, c.backgroundClass, 400, 300, Around(2, 5), DrawIntoBackBuffer);
    OriginalEntity* front =
        Queue(&og_ext_g_interactiveDrawQueue, c.interactiveClass, 400, 300, Around(2, 6), DrawIntoBackBuffer);
    RenderQueuedEntitiesToBackbuffer();
    OriginalEntity* want[] = {nullptr, back, front};
    EXPECT_EQ(g_hoveredEntity, want[c.expect]) << c.scene;
  }
  // A pointer pixel that the draw leaves unchanged hovers nothing.
  Empty();
  memset(g_target->pixels, 6, static_cast<size_t>(g_target->pitch) * 600);
  Queue(&og_ext_g_interactiveDrawQueue, 1, 400, 300, Around(2, 6), DrawIntoBackBuffer);
  RenderQueuedEntitiesToBackbuffer();
  EXPECT_EQ(g_hoveredEntity, nullptr);
}

TEST_F(Render, SailingFallsBackToTheNearestShipOutOfPort) {
  g_activeViewId = kViewSailing;
  viewport_.right = 799, viewport_.bottom = 599;
  const int32_t px = 400 * kSailingScale, py = 300 * kSailingScale;
  struct Case {
    int32_t offset;
    uint32_t flags;
    bool hovered;
  } cases[] = {{40959, 0, true}, {40960, 0, false}, {100, kShipInPort, false}};
  for (const Case& c : cases) {
    TownWorld::Reset();
    OriginalEntity* ship = AllocateOriginalEntityByClass(1);
    ship->x = static_cast<uint32_t>(px + c.offset), ship->y = static_cast<uint32_t>(py);
    ship->flags |= c.flags;
    RenderQueuedEntitiesToBackbuffer();
    EXPECT_EQ(g_hoveredEntity, c.hovered ? ship : nullptr) << c.offset;
  }
}

TEST_F(Render, SailingSceneryMarkedSoLetsThePointerThroughItsOpaquePixels) {
  g_activeViewId = kViewSailing;
  viewport_.right = 799, viewport_.bottom = 599;
  // A 4 x 1 picture: opaque, transparent, opaque, opaque; drawn at (398, 300).
  std::vector<uint8_t> stream = WriteRleStream({{5, -1, 5, 5}});
  OriginalSpriteFrame frame{};
  frame.stream = stream.data();
  frame.width = 4, frame.height = 1;
  OriginalAnimationNode cel{}, step{};
  cel.flags = kAnimationKindCel;
  cel.child = &frame;
  step.flags = kAnimationKindStep;
  step.child = &cel;
  step.childCount = 1;
  struct Case {
    int32_t pointerX;
    uint8_t placement;
    bool hovered;
  } cases[] = {{400, 0x10, false}, {399, 0x10, true}, {400, 0, true}};
  for (const Case& c : cases) {
    Empty();
    TownWorld::Reset();
    g_pointerPositionX = c.pointerX;
    OriginalEntity* rock = Queue(&og_ext_g_interactiveDrawQueue, 8, 398, 300, {0, 0, 3, 0, 9}, DrawIntoBackBuffer);
    rock->x = 398 * kSailingScale, rock->y = 300 * kSailingScale;
    rock->flags |= kShipInPort;  // never the fallback's choice
    rock->animation.stepNode = &step;
    reinterpret_cast<OriginalSceneryEntity*>(rock)->placementFlags = c.placement;
    memset(g_target->pixels, 0, static_cast<size_t>(g_target->pitch) * 600);
    RenderQueuedEntitiesToBackbuffer();
    EXPECT_EQ(g_hoveredEntity, c.hovered ? rock : nullptr) << c.pointerX << " " << int{c.placement};
  }
}

TEST_F(Render, NearestEntityHonoursMaskFlagsAndTies) {
  OriginalEntity* first = AllocateOriginalEntityByClass(1);
  OriginalEntity* tie = AllocateOriginalEntityByClass(1);
  OriginalEntity* unit = AllocateOriginalEntityByClass(4);
  first->x = 1000, tie->x = 1000, unit->x = 1001;
  EXPECT_EQ(FindNearestOriginalEntity(1u << 1, 0, 0, 2000, 0), first);
  EXPECT_EQ(FindNearestOriginalEntity(1u << 4, 0, 0, 2000, 0), unit);
  EXPECT_EQ(FindNearestOriginalEntity(1u << 1, 0, 0, 1000, 0), nullptr);  // below the maximum only
  first->flags |= kShipInPort;
  EXPECT_EQ(FindNearestOriginalEntity(1u << 1, 0, 0, 2000, kShipInPort), tie);
}

// --- The battle render.

constexpr int kMeshColumns = 16;

class BattleRender : public Render {
 protected:
  void SetUp() override {
    Render::SetUp();
    g_activeViewId = kViewBattle;
    viewport_.left = 10, viewport_.top = 12, viewport_.right = 617, viewport_.bottom = 587;
    frame_.assign(kSoftwareFrameBufferWidth * kSoftwareFrameBufferHeight, 0);
    g_softwareFrameBuffer = frame_.data();
    mesh_.assign(kBattleStripCount * kMeshColumns, OriginalTerrainNode{});
    for (int r = 0; r < kBattleStripCount; ++r)
      for (int c = 0; c < kMeshColumns; ++c) {
        OriginalTerrainNode& cell = mesh_[r * kMeshColumns + c];
        cell.right = c + 1 < kMeshColumns ? &cell + 1 : nullptr;
        cell.down = r + 1 < kBattleStripCount ? &cell + kMeshColumns : nullptr;
        cell.up = r > 0 ? &cell - kMeshColumns : nullptr;
      }
    s_mesh = mesh_.data() + kMeshColumns;  // the camera's row; the strips start one above
    s_strips = 0;
    s_stripNodes.clear();
    g_terrainRecordLookup = [](int32_t, int32_t) { return s_mesh; };
    g_terrainStripRenderer = FakeStrip;
  }
  // Strip k paints its 32 rows of the whole buffer in colour 100 + k.
  static void FakeStrip() {
    s_stripNodes.push_back(g_terrainStripNode);
    const DDSURFACEDESC2& d = g_drawSurfaceDesc;
    int32_t top = g_terrainStripYFixed8 >> 8;
    Canvas{static_cast<uint8_t*>(d.lpSurface), d.lPitch, d.dwWidth, d.dwHeight}.Paint(
        {0, top, static_cast<int32_t>(d.dwWidth) - 1, top + 31, static_cast<uint8_t>(100 + s_strips++)});
  }
  static Box Strip(int k) { return {0, -32 + 32 * k, 767, -1 + 32 * k, static_cast<uint8_t>(100 + k)}; }
  // Draws at buffer point (x, y): the viewport's origin is added back.
  OriginalEntity* Entry(OriginalEntityDrawQueue* q, uint32_t entityClass, uint32_t key, int32_t x, int32_t y, Box box) {
    OriginalEntity* e = Queue(q, entityClass, x + viewport_.left, y + viewport_.top, box, DrawIntoLockedSurface);
    e->depthKey = key;
    return e;
  }
  OriginalEntity* Chest(uint32_t kind, uint32_t key, Box box) {
    OriginalEntity* e = Entry(&og_ext_g_interactiveDrawQueue, 7, key, 290, 188, box);
    reinterpret_cast<OriginalClass7Entity*>(e)->kind = kind;
    return e;
  }
  void RenderViewport() {
    rect_ = RECT{viewport_.left, viewport_.top, viewport_.right, viewport_.bottom};
    RenderBattleViewport(&rect_);
  }
  RECT rect_{};
  inline static OriginalTerrainNode* s_mesh = nullptr;
  inline static int s_strips = 0;
  inline static std::vector<OriginalTerrainNode*> s_stripNodes;
  std::vector<uint8_t> frame_;
  std::vector<OriginalTerrainNode> mesh_;
};

TEST_F(BattleRender, StripsInterleaveByDepthKeyAndTheChestIsHovered) {
  g_pointerPositionX = 300, g_pointerPositionY = 200;  // buffer pixel (290, 188), in strip 6
  auto* fg = &og_ext_g_interactiveDrawQueue;
  Box overPointer = {-4, -4, 4, 4, 0};
  auto colour = [&](uint8_t c) {
    Box b = overPointer;
    b.colour = c;
    return b;
  };
  // Drawn after strip 2 (key below 2048); strip 3 from row 64 covers its foot.
  OriginalEntity* early = Entry(fg, 4, 1500, 100, 50, {0, 0, 20, 20, 60});
  Entry(&og_ext_g_backgroundDrawQueue, 1, 40000, 290, 188, colour(70));
  OriginalEntity* ship = Entry(fg, 1, 40000, 290, 188, colour(20));
  Entry(fg, 2, 40000, 290, 188, colour(30));  // the effect hides the ship
  OriginalEntity* chest = Chest(20, 40000, colour(40));
  Chest(5, 40000, colour(45));  // another object neither hovers nor clears
  OriginalEntity* smoke = Entry(fg, 2, 40000, 290, 188, colour(50));
  smoke->flags |= kEntityNotHoverable;
  g_pointerTerrainWorldX = g_pointerTerrainWorldY = -1;
  RenderViewport();

  EXPECT_EQ(g_hoveredEntity, chest);
  EXPECT_EQ(s_strips, kBattleStripCount);
  // The strips run from the node row above the camera's, one row each.
  ASSERT_EQ(s_stripNodes.size(), static_cast<size_t>(kBattleStripCount));
  EXPECT_EQ(s_stripNodes[0], s_mesh->up);
  EXPECT_EQ(s_stripNodes[27], s_mesh + 26 * kMeshColumns);
  // Strip 6 covers the pointer: its world y is 5120, the pointer 28 of 32 rows down it.
  EXPECT_EQ(g_pointerTerrainWorldX, (300 - 10) * 16);
  EXPECT_EQ(g_pointerTerrainWorldY, 5120 + 28 * 32);

  std::vector<uint8_t> want = Blank(kSoftwareFrameBufferWidth, kSoftwareFrameBufferHeight);
  Canvas ref{want.data(), kSoftwareFrameBufferWidth, kSoftwareFrameBufferWidth, kSoftwareFrameBufferHeight};
  for (int k = 0; k < kBattleStripCount; ++k) {
    ref.Paint(Strip(k));
    if (k == 2) ref.Paint(At({0, 0, 20, 20, 60}, 100, 50));
  }
  for (uint8_t c : {70, 20, 30, 40, 45, 50}) ref.Paint(At(colour(c), 290, 188));
  EXPECT_EQ(Differences(want, frame_.data(), kSoftwareFrameBufferWidth, kSoftwareFrameBufferWidth,
                        kSoftwareFrameBufferHeight),
            "");
  // The back buffer holds rows 2 to 577, columns 0 to 607, at the viewport's corner.
  std::vector<uint8_t> screen = Blank(800, 600);
  for (uint32_t r = 0; r < kBattleViewportHeight; ++r)
    memcpy(&screen[(12 + r) * 800 + 10], &want[(2 + r) * kSoftwareFrameBufferWidth], kBattleViewportWidth);
  EXPECT_EQ(Differences(screen, g_target->pixels, g_target->pitch, 800, 600), "");
  (void)early, (void)ship;
}

TEST_F(BattleRender, HoverRulesOfTheBattleView) {
  g_pointerPositionX = 300, g_pointerPositionY = 200;
  Box over = {-2, -2, 2, 2, 0};
  struct Case {
    const char* scene;
    std::vector<std::pair<uint32_t, uint32_t>> drawn;  // class and extra flags, in draw order
    int hovered;                                       // index into drawn, or -1
  } cases[] = {
      {"an effect hides a ship", {{1, 0}, {2, 0}}, -1},
      {"a ship over an effect", {{2, 0}, {1, 0}}, 1},
      {"marked smoke over a unit", {{4, 0}, {2, kEntityNotHoverable}}, 0},
      {"an unhoverable building", {{6, kEntityNotHoverable}}, -1},
      {"a class-16 marker over a building", {{6, 0}, {16, 0}}, 1},
  };
  for (const Case& c : cases) {
    Empty();
    std::vector<OriginalEntity*> drawn;
    uint8_t colour = 1;
    for (auto [cls, flags] : c.drawn) {
      Box b = over;
      b.colour = colour++;
      OriginalEntity* e = Entry(&og_ext_g_interactiveDrawQueue, cls, 99999, 290, 188, b);
      e->flags |= flags;
      drawn.push_back(e);
    }
    RenderViewport();
    EXPECT_EQ(g_hoveredEntity, c.hovered < 0 ? nullptr : drawn[c.hovered]) << c.scene;
  }
  // The pointer over another control than the viewport clears the hover.
  OriginalControlNode panel{};
  panel.id = 7;
  g_uiCurrentNode = &panel;
  RenderViewport();
  EXPECT_EQ(g_hoveredEntity, nullptr);
  g_uiCurrentNode = nullptr;
}

TEST_F(BattleRender, OutsideTheViewportNothingIsHoveredOrLocated) {
  g_pointerPositionX = 5, g_pointerPositionY = 200;
  Entry(&og_ext_g_interactiveDrawQueue, 1, 99999, 0, 188, {-20, -20, 20, 20, 9});
  g_pointerTerrainWorldX = g_pointerTerrainWorldY = 77;
  RenderViewport();
  EXPECT_EQ(g_hoveredEntity, nullptr);
  EXPECT_EQ(g_pointerTerrainWorldX, 77);
  EXPECT_EQ(g_pointerTerrainWorldY, 77);
}

TEST_F(BattleRender, ProbeAndCopyStayInsideTheirBuffers) {
  // A viewport rectangle far larger than the frame buffer and reaching past
  // the back buffer: the probe is refused, the copy is cut.
  RECT huge = {500, 400, 5000, 5000};
  g_pointerPositionX = 4000, g_pointerPositionY = 4000;
  memset(frame_.data(), 3, frame_.size());
  g_terrainStripRenderer = RenderNothing;
  Entry(&og_ext_g_interactiveDrawQueue, 1, 99999, 0, 0, {0, 0, 0, 0, 9});
  RenderBattleViewport(&huge);
  EXPECT_EQ(g_hoveredEntity, nullptr);
  EXPECT_EQ(g_target->pixels[599 * g_target->pitch + 799], 3);
  EXPECT_EQ(g_target->pixels[399 * g_target->pitch + 799], 0);
  RECT before = {-100, -50, 507, 525};
  RenderBattleViewport(&before);
  EXPECT_EQ(g_target->pixels[0], 3);
}

}  // namespace
