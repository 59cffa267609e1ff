// A unit picture for tests: an animation bundle of 16 directions, each of
// three (or the given number of) one-frame steps, with an empty sprite
// entry behind it.
#pragma once

#include <cstring>
#include <vector>

#include "fixtures/anb_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"

class UnitBundle {
 public:
  explicit UnitBundle(int steps = 3) {
    std::memset(&entry_, 0, sizeof entry_);
    std::memset(&frame_, 0, sizeof frame_);
    entry_.frames = &frame_;
    entry_.frameCount = 1;
    sprites_ = SpriteBundle{nullptr, nullptr, &entry_, 1};
    AnbAnimation direction;
    for (int i = 0; i < steps; ++i) direction.steps.push_back({1, 0, {{0, 0, 0, 0, 0}}});
    std::vector<AnbAnimation> directions(16, direction);
    std::vector<uint8_t> bytes = WriteAnimationBundle(LayOutAnimations(directions), 16);
    bundle_ = ReadAnimationBundleBytes(bytes.data(), bytes.size(), &sprites_);
  }
  ~UnitBundle() { ReleaseAnimationBundle(bundle_); }
  UnitBundle(const UnitBundle&) = delete;
  UnitBundle& operator=(const UnitBundle&) = delete;

  AnimationBundle* get() const { return bundle_; }
  // The animation of a direction.
  const OriginalAnimationNode* Direction(uint32_t index) const { return bundle_->nodes + index; }

 private:
  OriginalSpriteEntry entry_;
  OriginalSpriteFrame frame_;
  SpriteBundle sprites_{};
  AnimationBundle* bundle_ = nullptr;
};
