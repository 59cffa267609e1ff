// Animation bundles (".anb"): a flat array of nodes (animations, their steps
// and the cels of each step), bound to frames of a sprite bundle; every
// loaded bundle is on one ring. The format is described in animation_bundle.cpp.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct SpriteBundle;

constexpr uint32_t kAnimationBundleMagic00 = 0x30304241;  // "AB00"
constexpr uint32_t kAnimationBundleMagic01 = 0x31304241;  // "AB01"
constexpr uint32_t kAnimationBundleHeaderSize = 12;

// Node flags.
constexpr uint16_t kAnimationRandom = 0x1;
constexpr uint16_t kAnimationLoop = 0x2;
constexpr uint16_t kAnimationPingPong = 0x4;
constexpr uint16_t kAnimationStartReversed = 0x8;
constexpr uint16_t kAnimationOldFormat = 0x10;
constexpr uint16_t kAnimationKindMask = 0x380;
constexpr uint16_t kAnimationKindAnimation = 0;
constexpr uint16_t kAnimationKindStep = 0x80;
constexpr uint16_t kAnimationKindCel = 0x100;
constexpr uint16_t kAnimationCelUnbound = 0x400;
constexpr uint16_t kAnimationCelMirrorX = 0x800;
constexpr uint16_t kAnimationCelMirrorY = 0x1000;
constexpr uint16_t kAnimationCelTranslucent = 0x2000;

struct AnimationBundle {
  AnimationBundle* next;
  AnimationBundle* prev;
  OriginalAnimationNode* nodes;  // owned; nodeCount nodes
  uint32_t animationCount;
  uint32_t nodeCount;
  AnimationBundle** owner;  // the slot that holds it, cleared on release; may be null
};

// The node's linked node, its children and its bound frame, typed.
inline OriginalAnimationNode* AnimationLink(void* link) { return static_cast<OriginalAnimationNode*>(link); }
inline int32_t AnimationChildCount(const OriginalAnimationNode* node) {
  return static_cast<int32_t>(node->childCount);
}

AnimationBundle* LoadAnimationBundle(const char* path, SpriteBundle* sprites);
// Loads into *slot and names the slot as its owner, so that releasing every
// bundle (ReleaseAllOriginalAnimationBundles) leaves no slot dangling.
AnimationBundle* LoadOwnedAnimationBundle(AnimationBundle** slot, const char* path, SpriteBundle* sprites);
AnimationBundle* ReadAnimationBundle(int descriptor, SpriteBundle* sprites);
// The same over a whole file in memory (size bytes).
AnimationBundle* ReadAnimationBundleBytes(const uint8_t* data, uint64_t size, SpriteBundle* sprites);
AnimationBundle* AllocateAnimationBundle();
void ReadOriginalAnimationNodeRecords(int descriptor, OriginalAnimationNode* nodes, uint32_t count);
int BindAnimationNodeSprites(OriginalAnimationNode* node, SpriteBundle* sprites);
void ReleaseAnimationBundle(AnimationBundle* bundle);
void ReleaseAnimationBundleHandle(AnimationBundle** slot);

// A row of an animation descriptor table: the slot that receives the
// bundle, its file and the slot of the sprite bundle it draws from (null
// or empty: the bundle loads unbound). A row without a slot ends the table.
struct OriginalAnimationDescriptor {
  AnimationBundle** slot;
  const char* fileName;
  SpriteBundle** sprites;
};
static_assert(sizeof(OriginalAnimationDescriptor) == 24);

// Loads every row into its slot, the slot named as the bundle's owner; the
// number of rows that did not load (their slots stay null).
int LoadOriginalAnimationDescriptorList(OriginalAnimationDescriptor* table);
