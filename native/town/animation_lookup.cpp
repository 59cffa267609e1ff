#include "town/animation_lookup.h"

#include "gfx/animation_bundle.h"
#include "gfx/image_vars.h"

AnimationBundle* FindOriginalAnimationBundleForDirection(const OriginalAnimationNode* node) {
  if (node == nullptr) return nullptr;
  // The list is a ring: stop when it comes round to its head.
  AnimationBundle* bundle = g_animationBundleHead;
  for (AnimationBundle* at = bundle; at != nullptr;) {
    if (at->nodes != nullptr && node >= at->nodes && node < at->nodes + at->nodeCount) return at;
    at = at->next;
    if (at == bundle) break;
  }
  return nullptr;
}
