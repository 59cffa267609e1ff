// One simulation step of a town battle: 200 land units (100 of the town's
// soldiers and people, 100 pirates of the landing party) on an open 640 x
// 640 town surface, through the entity loop with their animations (every
// picture a 16-direction bundle of 8 steps of a 16 x 32 figure), and the
// draw of all 200 (marks, the bars of the selected pirates, the figure) into
// an 800 x 600 back buffer. Target: a step at most 0.25 of the 16.7 ms frame
// budget (counter frame_budget_fraction at most 0.25). Baseline in the same
// run: a copy of the 800 x 600 frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_buffer.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "fixtures/anb_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "frame_copy_baseline.h"
#include "gfx/animation_bundle.h"
#include "gfx/draw_state.h"
#include "gfx/sprite_bundle.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/unit_scene.h"

namespace {

constexpr double kFrameBudgetMs = 16.7;
constexpr uint32_t kSurfaceSide = 640;
constexpr int32_t kCell = 128;
constexpr int kUnitsPerSide = 100;

std::vector<uint8_t> g_openGround(kSurfaceSide* kSurfaceSide, 0);

constexpr int kFigureWidth = 16;
constexpr int kFigureHeight = 32;
constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;

// Every picture a unit of the scene can show.
AnimationBundle** const kPictureSlots[] = {
    &g_type1Variant15WalkBundle,  &g_type1Variant19WalkBundle,  &g_type1Variant1aWalkBundle,
    &g_type1Variant1bWalkBundle,  &g_soldierWalkGrenadeBundle,  &g_soldierWalkBundle,
    &g_soldierWalkPistolBundle,   &g_soldierWalkMusketBundle,   &g_governorWalkBundle,
    &g_type4WalkBundle,           &g_type5WalkBundle,           &g_type10Variant16WalkBundle,
    &g_type10Variant1dWalkBundle, &g_type13Variant15WalkBundle, &g_type13Variant19WalkBundle,
    &g_type13Variant1aWalkBundle, &g_type13Variant1bWalkBundle, &g_type13Variant19MoveBundle,
    &g_type13Variant1bMoveBundle, &g_type13Variant1aMoveBundle, &g_type13Variant15MoveBundle,
    &g_soldierFightBundle1,       &g_soldierFightBundle2,       &g_soldierFightBundle3,
    &g_type13Variant19ActionBundleA, &g_type13Variant19ActionBundleB, &g_fodderFightBundle3,
    &g_soldierMusketShootBundle,  &g_fodderMusketShootBundle,   &g_soldierPistolShootBundle,
    &g_fodderPistolShootBundle,   &g_nativeBowAttackBundle,     &g_governorAttackBundle1,
    &g_civilianFightBundle1,      &g_type1TargetBundle,         &g_type4TargetBundle,
};

// One flat-coloured figure in every picture slot.
struct PeopleArt {
  std::vector<uint8_t> stream;
  OriginalSpriteFrame frame{};
  OriginalSpriteEntry entry{};
  SpriteBundle sprites{};
  AnimationBundle* bundle = nullptr;
  PeopleArt() {
    stream = EncodeRleFrame(std::vector<std::vector<int>>(kFigureHeight, std::vector<int>(kFigureWidth, 90)));
    frame = OriginalSpriteFrame{stream.data(), 0, 0, 0, kFigureWidth, kFigureHeight, nullptr};
    entry.frames = &frame;
    entry.frameCount = 1;
    sprites = SpriteBundle{nullptr, nullptr, &entry, 1};
    AnbAnimation direction;
    direction.flags = kAnimationLoop;
    for (int i = 0; i < 8; ++i) direction.steps.push_back({2, 0, {{0, 0, -kFigureWidth / 2, -kFigureHeight, 0}}});
    std::vector<uint8_t> bytes =
        WriteAnimationBundle(LayOutAnimations(std::vector<AnbAnimation>(16, direction)), 16);
    bundle = ReadAnimationBundleBytes(bytes.data(), bytes.size(), &sprites);
    for (AnimationBundle** slot : kPictureSlots) *slot = bundle;
  }
  ~PeopleArt() {
    for (AnimationBundle** slot : kPictureSlots) *slot = nullptr;
    ReleaseAnimationBundle(bundle);
  }
};

// The back buffer the units draw into.
struct BackBuffer {
  BenchBuffer<uint8_t> pixels = PageBuffer<uint8_t>(kDisplayWidth * kDisplayHeight);
  BackBuffer() {
    g_drawSurfaceDesc = DDSURFACEDESC2{};
    g_drawSurfaceDesc.dwSize = sizeof g_drawSurfaceDesc;
    g_drawSurfaceDesc.lpSurface = pixels.get();
    g_drawSurfaceDesc.lPitch = kDisplayWidth;
    g_drawSurfaceDesc.dwWidth = kDisplayWidth;
    g_drawSurfaceDesc.dwHeight = kDisplayHeight;
    g_drawSurfaceDesc.ddpfPixelFormat.dwRGBBitCount = 8;
    g_drawClipRect = RECT{0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  }
  ~BackBuffer() { g_drawSurfaceDesc = DDSURFACEDESC2{}; }
};

// The town's types and weapons in turn: soldiers, gentry, townsmen, women,
// natives.
struct TownKind {
  uint32_t type;
  uint8_t variant;
} const kTownKinds[] = {{1, 27}, {1, 21}, {3, 25}, {4, 25}, {5, 25}, {10, 22}};
constexpr uint8_t kPirateVariants[] = {25, 27, 21, 26};

int32_t Spot(int i, int32_t base) { return base + (i % 10) * 6 * kCell + (i / 10) * 3 * kCell; }

void SetUpBattle() {
  g_entityBlockAllocator = OriginalMalloc;
  ReleaseAllOriginalEntities();
  if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  g_activeViewId = kViewBattle;
  g_activeSimState = kSimBattle;
  g_townDrawOriginX = g_townDrawOriginY = 0;
  g_townSurfaceLockDesc.lpSurface = g_openGround.data();
  g_townSurfaceLockDesc.dwWidth = g_townSurfaceLockDesc.dwHeight = kSurfaceSide;
  g_townSurfaceLockDesc.lPitch = static_cast<int32_t>(kSurfaceSide);
  for (int i = 0; i < kUnitsPerSide; ++i) {
    const TownKind& kind = kTownKinds[i % std::size(kTownKinds)];
    CreateOriginalUnit(kind.type, Spot(i, 20000), Spot(i / 3, 20000), kind.variant, 1, 1, nullptr);
    OriginalUnit* pirate = CreateOriginalUnit(13, Spot(i, 40000), Spot(i / 3, 40000),
                                              kPirateVariants[i % std::size(kPirateVariants)], 1, 5, nullptr);
    if (pirate == nullptr) continue;
    PushOriginalLandPartyUnit(pirate);
    if (i % 4 == 0) pirate->header.flags |= kEntitySelected;
  }
}

// Every unit at its own place on the screen.
void DrawUnits() {
  auto* unit = static_cast<OriginalEntity*>(g_unitListHead);
  for (uint32_t i = 0; unit != nullptr && i < g_unitListCount;
       ++i, unit = static_cast<OriginalEntity*>(unit->classNext)) {
    int32_t x = 16 + static_cast<int32_t>(i * 37 % (kDisplayWidth - 32));
    int32_t y = kFigureHeight + static_cast<int32_t>(i * 53 % (kDisplayHeight - 2 * kFigureHeight));
    DrawOriginalUnit(unit, x, y);
  }
}

void Step() {
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  UpdateActiveEntitiesAndAnimations();
  DrawUnits();
  ++og_pack_g_currentEntityCadence;
}

void BM_TownBattleStepOf200Units(benchmark::State& state) {
  PeopleArt art;
  BackBuffer back;
  SetUpBattle();
  for (int i = 0; i < 32; ++i) Step();  // every cadence once before timing
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    Step();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["units"] = static_cast<double>(g_unitListCount);
  // The friends the units weighed on their last scans: proof the slow steps
  // ran at all (the countdown the steps lower is reset by every scan that
  // sees the landing party, so it proves nothing here).
  double weighed = 0;
  auto* unit = static_cast<OriginalUnit*>(g_unitListHead);
  for (uint32_t i = 0; unit != nullptr && i < g_unitListCount;
       ++i, unit = static_cast<OriginalUnit*>(unit->header.classNext))
    weighed += unit->friendWeight;
  state.counters["friends_weighed"] = weighed;
  uint64_t figure = 0;
  for (int i = 0; i < kDisplayWidth * kDisplayHeight; ++i) figure += back.pixels[i] == 90;
  // The figures drawn in the last step: proof the pictures were shown.
  state.counters["figure_pixels"] = static_cast<double>(figure);
  state.counters["frame_budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
  ReleaseAllOriginalEntities();
  g_townSurfaceLockDesc = DDSURFACEDESC2{};
}

BENCHMARK(BM_TownBattleStepOf200Units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BenchFrameCopy)->Name("Copy/frame_800x600")->Unit(benchmark::kMicrosecond);

}  // namespace
