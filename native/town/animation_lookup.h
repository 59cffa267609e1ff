// The loaded animation bundle a direction node belongs to.
#pragma once

struct AnimationBundle;
struct OriginalAnimationNode;

// The loaded bundle whose node array holds the node; null for none.
AnimationBundle* FindOriginalAnimationBundleForDirection(const OriginalAnimationNode* node);
