// The animation-bundle reader on arbitrary bytes, bound to a small sprite
// bundle; then every animation is selected, advanced and drawn off-screen.
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/anb_writer.h"
#include "fixtures/byte_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/sprite_bundle.h"

namespace {

void NoDraw(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t) {}
void NoComposite(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t, const uint8_t*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static OriginalSpriteFrame frames[3];
  static OriginalSpriteEntry entry = {};
  entry.frames = frames;
  entry.frameCount = 3;
  SpriteBundle sprites{nullptr, nullptr, &entry, 1};
  for (int m = 0; m < 4; ++m) {
    AnimationCelBlitters()->lockedPlain[m] = NoDraw;
    AnimationCelBlitters()->lockedComposite[m] = NoComposite;
  }
  AnimationBundle* bundle = ReadAnimationBundleBytes(data, size, &sprites);
  uint8_t blend[1] = {0};
  DDSURFACEDESC2 locked{};
  RECT clip{0, 0, 9, 9};
  for (uint32_t a = 0; bundle != nullptr && a < bundle->animationCount && a < 16; ++a) {
    AnimationInstance instance{};
    SelectAnimationDirectionAtStep(&instance, bundle, a, static_cast<int32_t>(a) - 1);
    for (int i = 0; i < 64; ++i) {
      AdvanceAnimationInstance(&instance);
      DrawAnimationStepCels(&locked, &clip, static_cast<OriginalAnimationNode*>(instance.stepNode), 0, 0, blend);
    }
    int32_t minX = 0, minY = 0;
    AccumulateAnimationCelMinimumOffsets(static_cast<OriginalAnimationNode*>(instance.node), &minX, &minY);
  }
  ReleaseAnimationBundle(bundle);
  return 0;
}

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  AnbAnimation loop;
  loop.flags = 0x6;
  loop.steps = {{2, 0, {{0, 1, 1, 1, 0x800}}}, {1, 1, {{0, 2, 0, 0, 0x2000}}}};
  AnbAnimation once;
  once.steps = {{1, 0, {}}};
  std::vector<uint8_t> seeds[] = {WriteAnimationBundle(LayOutAnimations({loop, once}), 2),
                                  WriteAnimationBundle(LayOutAnimations({loop}, true), 1, "AB00")};
  int n = 0;
  for (const auto& bytes : seeds) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    writer.WriteFile(std::string(directory) + "/seed" + std::to_string(n++) + ".anb");
  }
}
