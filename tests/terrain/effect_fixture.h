// An entity world in the battle view with a computed sine table, a mesh
// lookup the test stands in, a seeded generator with its replica, and
// animation bundles written by the animation writer.
#pragma once

#include <cmath>
#include <vector>

#include "entity/effects.h"
#include "fixtures/anb_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "terrain/terrain_queries.h"
#include "terrain/terrain_registered.h"
#include "world/world_fixture.h"

// The game's generator, stepped beside it to predict each draw.
struct RandReplica {
  uint32_t state;
  int32_t Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7fff);
  }
};

class EffectWorld : public TownWorld {
 public:
  static OriginalTerrainNode* g_mesh;
  static int g_lookups;
  static OriginalTerrainNode* MeshAt(int32_t, int32_t) {
    ++g_lookups;
    return g_mesh;
  }

 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterTerrainForTest();
    sine_.resize(320);
    for (size_t i = 0; i < sine_.size(); ++i)
      sine_[i] = static_cast<int32_t>(std::lround(std::sin(static_cast<double>(i) * 2 * M_PI / 256) * 32768));
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_.data();
    g_activeViewId = kViewBattle;
    og_pack_g_currentEntityCadence = 0;
    g_mesh = nullptr, g_lookups = 0;
    g_terrainRecordLookup = MeshAt;
    g_presentationFlags = 0;
    OriginalSrand(12345);
  }
  void TearDown() override {
    for (AnimationBundle* b : bundles_) ReleaseAnimationBundle(b);
    g_mainAnimationBundle = g_markerEffectBundle = g_chestAnimationBundle = nullptr;
    g_terrainRecordLookup = nullptr;
    g_sinCosineTable = savedSine_;
    g_activeViewId = 0;
    ForgetTerrainForTest();
    TownWorld::TearDown();
  }
  // count animations of one step each; loop makes them wrap.
  AnimationBundle* Bundle(uint32_t count, bool loop = false) {
    std::vector<AnbAnimation> animations(count);
    for (AnbAnimation& a : animations) {
      a.flags = loop ? kAnimationLoop : 0;
      a.steps.push_back(AnbStep{});
    }
    std::vector<AnbNode> nodes = LayOutAnimations(animations);
    std::vector<uint8_t> bytes = WriteAnimationBundle(nodes, count);
    AnimationBundle* bundle = ReadAnimationBundleBytes(bytes.data(), bytes.size(), nullptr);
    EXPECT_NE(bundle, nullptr);
    bundles_.push_back(bundle);
    return bundle;
  }
  static int32_t Playing(const OriginalEntity* e, const AnimationBundle* bundle) {
    if (e->animation.node == nullptr) return -1;
    return static_cast<int32_t>(static_cast<const OriginalAnimationNode*>(e->animation.node) - bundle->nodes);
  }
  static RandReplica Replica() { return RandReplica{OriginalRandState()}; }
  static std::vector<OriginalEntity*> OfClass(uint32_t entityClass) {
    std::vector<OriginalEntity*> out;
    for (OriginalEntity* e : ActiveRing())
      if (e->entityClass == entityClass) out.push_back(e);
    return out;
  }
  static void Step(uint32_t steps = 1) { og_pack_g_currentEntityCadence += steps; }

  std::vector<int32_t> sine_;
  int32_t* savedSine_ = nullptr;
  std::vector<AnimationBundle*> bundles_;
};

inline OriginalTerrainNode* EffectWorld::g_mesh = nullptr;
inline int EffectWorld::g_lookups = 0;
