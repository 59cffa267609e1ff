// The demo tree's people through the bundle readers: each picture a demo
// unit shows loads with its sprites bound, 16 directions of the steps its
// animation needs, and the land cannon carries its four crew figures.
#include "demo_people.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/scratch_tree.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/sprite_bundle.h"

namespace {

struct Row {
  const char* file;
  int32_t steps;
  int32_t cels;
};

TEST(DemoPeople, ThePicturesOfTheDemosUnitsLoadBoundWithTheStepsTheyNeed) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoPeople("."));
  const Row kRows[] = {
      {"soldier/soldierwalk.AnB", 8, 1},         {"soldier/soldier still with musket.AnB", 1, 1},
      {"fodder/pirut throws grenade.anb", 8, 1}, {"civilians/civilianwalksurrenda.anb", 8, 1},
      {"Officer/attack3.AnB", 8, 1},             {"LandCannon/CANNONpush.AnB", 12, 5},
  };
  for (const Row& row : kRows) {
    std::string stem = std::string("Graphics/People/") + row.file;
    std::string spb = stem.substr(0, stem.rfind('.')) + ".spb";  // the battle view's sprite path
    SpriteBundle* sprites = LoadSpriteBundle(spb.c_str(), 1);
    ASSERT_NE(sprites, nullptr) << stem;
    AnimationBundle* bundle = LoadAnimationBundle(stem.c_str(), sprites);
    ASSERT_NE(bundle, nullptr) << stem;
    EXPECT_EQ(bundle->animationCount, 16u) << stem;
    const OriginalAnimationNode* direction = bundle->nodes + 15;
    EXPECT_EQ(AnimationChildCount(direction), row.steps) << stem;
    const auto* step = AnimationLink(direction->child);
    ASSERT_EQ(AnimationChildCount(step), row.cels) << stem;
    for (int32_t c = 0; c < row.cels; ++c)
      EXPECT_NE(AnimationCelFrame(AnimationLink(step->child) + c), nullptr) << stem << " cel " << c;
    ReleaseAnimationBundle(bundle);
    ReleaseSpriteBundleHandle(&sprites);
  }
}

}  // namespace
