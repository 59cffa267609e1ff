#include "gfx/animation_player.h"

#include "gfx/animation_bundle.h"
#include "runtime/random.h"

namespace {

// 1 + a draw below the bound; a stored bound of 0 counts as 1 rather than
// dividing by zero.
uint32_t RandomDuration(uint32_t bound) {
  return 1 + static_cast<uint32_t>(OriginalRand()) % (bound == 0 ? 1 : bound);
}

OriginalAnimationNode* Animation(AnimationBundle* bundle, uint32_t index) {
  if (bundle == nullptr || bundle->nodes == nullptr || index >= bundle->animationCount) return nullptr;
  return bundle->nodes + index;
}

// The child field is a link only with a positive count; otherwise it holds a
// cel reference or frame, never a step.
OriginalAnimationNode* FirstChild(const OriginalAnimationNode* node) {
  return node != nullptr && AnimationChildCount(node) > 0 ? AnimationLink(node->child) : nullptr;
}

OriginalAnimationNode* FirstStep(const AnimationInstance* instance) {
  return FirstChild(static_cast<OriginalAnimationNode*>(instance->node));
}

// The steps of a selected animation: none when it has none.
OriginalAnimationNode* StepAt(OriginalAnimationNode* animation, int32_t step) {
  OriginalAnimationNode* first = FirstChild(animation);
  int32_t count = AnimationChildCount(animation);
  if (first == nullptr || count <= 0) return nullptr;
  if (step < 0) return first;
  return step < count ? first + step : first + count - 1;
}

// A run whose next step is missing ends where it is.
void MoveTo(AnimationInstance* instance, OriginalAnimationNode* step) {
  if (step == nullptr)
    instance->flags &= ~kAnimationRunning;
  else
    InstallAnimationStep(instance, step);
}

int Select(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index, bool atStep, int32_t step) {
  OriginalAnimationNode* animation = Animation(bundle, index);
  if (animation == nullptr || instance == nullptr) return 0;
  if (instance->node == animation && (instance->flags & kAnimationRunning) != 0) return 1;
  instance->node = animation;
  instance->multiplier = (animation->flags & kAnimationRandom) != 0 ? RandomDuration(animation->duration)
                                                                    : animation->duration;
  bool reversed = (animation->flags & kAnimationStartReversed) != 0;
  if (atStep) {
    SelectAnimationStepByIndex(instance, bundle, index, step);
  } else {
    OriginalAnimationNode* first = FirstChild(animation);
    InstallAnimationStep(instance, reversed && first != nullptr ? AnimationLink(first->previous) : first);
  }
  instance->flags = animation->flags | kAnimationRunning | (reversed ? kAnimationBackward : 0);
  return 1;
}

void AdvanceForward(AnimationInstance* instance, OriginalAnimationNode* step, OriginalAnimationNode* last) {
  uint32_t flags = instance->flags;
  if (step != last) return MoveTo(instance, AnimationLink(step->next));
  bool pingPong = (flags & kAnimationPingPong) != 0;
  if ((flags & kAnimationLoop) != 0) {
    MoveTo(instance, AnimationLink(pingPong ? step->previous : step->next));
    instance->flags |= kAnimationWrapped | (pingPong ? kAnimationBackward : 0);
  } else if (pingPong && (flags & kAnimationStartReversed) == 0) {
    MoveTo(instance, AnimationLink(step->previous));
    instance->flags |= kAnimationBackward;
  } else {
    instance->flags &= ~kAnimationRunning;
  }
}

void AdvanceBackward(AnimationInstance* instance, OriginalAnimationNode* step, OriginalAnimationNode* first) {
  uint32_t flags = instance->flags;
  if (step != first) return MoveTo(instance, AnimationLink(step->previous));
  bool pingPong = (flags & kAnimationPingPong) != 0;
  if ((flags & kAnimationLoop) != 0) {
    MoveTo(instance, AnimationLink(pingPong ? step->next : step->previous));
    instance->flags |= kAnimationWrapped;
    if (pingPong) instance->flags &= ~kAnimationBackward;
  } else if (pingPong && (flags & kAnimationStartReversed) != 0) {
    MoveTo(instance, AnimationLink(step->next));
    instance->flags &= ~kAnimationBackward;
  } else {
    instance->flags &= ~kAnimationRunning;
  }
}

}  // namespace

int SelectAnimationDirection(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index) {
  return Select(instance, bundle, index, false, 0);
}

int SelectAnimationDirectionAtStep(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index, int32_t step) {
  return Select(instance, bundle, index, true, step);
}

void SelectAnimationDirectionAtStepVoid(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index,
                                        int32_t step) {
  Select(instance, bundle, index, true, step);
}

void SelectAnimationStepByIndex(AnimationInstance* instance, AnimationBundle* bundle, uint32_t index, int32_t step) {
  OriginalAnimationNode* animation = Animation(bundle, index);
  if (animation == nullptr || instance == nullptr) return;
  InstallAnimationStep(instance, StepAt(animation, step));
}

void InstallAnimationStep(AnimationInstance* instance, OriginalAnimationNode* step) {
  if (instance == nullptr) return;
  instance->stepNode = step;
  if (step == nullptr) {
    instance->countdown = 0;
    return;
  }
  uint32_t duration = (step->flags & kAnimationRandom) != 0 ? RandomDuration(step->duration) : step->duration;
  instance->countdown = instance->multiplier * duration;
}

void AdvanceAnimationInstance(AnimationInstance* instance) {
  if (instance == nullptr) return;
  instance->flags &= ~kAnimationWrapped;
  if ((instance->flags & kAnimationRunning) == 0) return;
  instance->countdown -= 1;
  if (static_cast<int32_t>(instance->countdown) > 0) return;
  auto* step = static_cast<OriginalAnimationNode*>(instance->stepNode);
  OriginalAnimationNode* first = FirstStep(instance);
  OriginalAnimationNode* last = first != nullptr ? AnimationLink(first->previous) : nullptr;
  if (step == nullptr || last == nullptr) {
    instance->flags &= ~kAnimationRunning;
    return;
  }
  if ((instance->flags & kAnimationBackward) == 0)
    AdvanceForward(instance, step, last);
  else
    AdvanceBackward(instance, step, first);
}
