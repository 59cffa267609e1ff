// Animation bundles (".anb"), little-endian:
//   offset  size     field
//   0       4        magic "AB00" or "AB01" (one 32-bit word)
//   4       4        u32 node count N
//   8       4        u32 animation count A (the first A nodes)
//   12      N x 40   node records (file form of OriginalAnimationNode):
//     0  next, 4 previous, 8 up link: links, byte offsets from the first
//        record, turned into node offset / 40
//     12 child link (child count > 0) or cel reference (u16 entry, u16 frame)
//     16 i32 child count, 20 u32 duration, 24 u16 flags, 26 u16 unused,
//     28 u32 node number (for saved games), 32 i32 x, 36 i32 y offset
// AB00 stores the kind in another encoding (0x80 animation, 0x100 step,
// neither a cel) and gets flag 0x10 on every node.
//
// The file is distrusted: the node count is cut to the whole records
// present, the animation count to the node count; a link at or past N
// becomes null, a child range outside the array and a negative count become
// no children, and a cel that is not marked unbound has no frame.
#include "gfx/animation_bundle.h"

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_entries.h"
#include "runtime/file_fault.h"
#include "runtime/ring.h"

namespace {

constexpr int kBindDepthLimit = 4;  // animation, step, cel

OriginalAnimationNode* ConvertLink(const AnimationBundle* bundle, void* stored) {
  uint64_t index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(stored)) / kFileSize_OriginalAnimationNode;
  return index < bundle->nodeCount ? bundle->nodes + index : nullptr;
}

void RewriteOldKind(OriginalAnimationNode* node) {
  uint16_t stored = node->flags;
  uint16_t kind = (stored & 0x80) != 0 ? kAnimationKindAnimation
                  : (stored & 0x100) != 0 ? kAnimationKindStep
                                          : kAnimationKindCel;
  node->flags = static_cast<uint16_t>((stored & ~kAnimationKindMask) | kind);
  if (kind != kAnimationKindCel && node->duration == 0) node->duration = 1;
}

void ConvertChildren(AnimationBundle* bundle, OriginalAnimationNode* node) {
  uint64_t first = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(node->child)) / kFileSize_OriginalAnimationNode;
  if (first + node->childCount > bundle->nodeCount) {
    node->child = nullptr;
    node->childCount = 0;
    return;
  }
  node->child = bundle->nodes + first;
}

void ConvertNode(AnimationBundle* bundle, OriginalAnimationNode* node, bool old, SpriteBundle* sprites) {
  if (old) node->flags |= kAnimationOldFormat;
  node->next = ConvertLink(bundle, node->next);
  node->previous = ConvertLink(bundle, node->previous);
  if (old) RewriteOldKind(node);
  if ((node->flags & kAnimationKindMask) != kAnimationKindAnimation) node->upLink = ConvertLink(bundle, node->upLink);
  if (AnimationChildCount(node) < 0) node->childCount = 0;
  if (node->childCount > 0) {
    ConvertChildren(bundle, node);
    return;
  }
  if ((node->flags & kAnimationCelUnbound) == 0) node->child = nullptr;
  if (sprites != nullptr) BindAnimationNodeSprites(node, sprites);
}

// What is wrong with the file, or null; the bundle holds what fits.
const char* FillBundle(AnimationBundle* bundle, const uint8_t* data, uint64_t size, SpriteBundle* sprites) {
  ByteReader r = ByteReaderOver(data, size);
  uint32_t magic = ByteReaderU32(&r);
  if (!ByteReaderOk(&r) || (magic != kAnimationBundleMagic00 && magic != kAnimationBundleMagic01))
    return "it is no animation bundle";
  uint32_t nodeCount = ByteReaderU32(&r);
  uint32_t animationCount = ByteReaderU32(&r);
  if (!ByteReaderOk(&r)) return "it is shorter than its 12-byte header";
  uint64_t present = ByteReaderLeft(&r) / kFileSize_OriginalAnimationNode;
  const char* problem = nullptr;
  if (nodeCount > present || ByteReaderLeft(&r) % kFileSize_OriginalAnimationNode != 0)
    problem = "its nodes run past its end; the whole ones are used";
  else if (animationCount > nodeCount)
    problem = "it counts more animations than nodes";
  if (nodeCount > present) nodeCount = static_cast<uint32_t>(present);
  if (animationCount > nodeCount) animationCount = nodeCount;
  uint64_t nativeBytes = static_cast<uint64_t>(nodeCount) * sizeof(OriginalAnimationNode);
  if (nodeCount == 0 || nativeBytes > 0xffffffffu) return problem;
  void* nodes = OriginalAllocate(static_cast<uint32_t>(nativeBytes));
  if (nodes == nullptr) return nullptr;  // no nodes: both counts stay 0
  std::memset(nodes, 0, nativeBytes);
  bundle->nodes = static_cast<OriginalAnimationNode*>(nodes);
  bundle->nodeCount = nodeCount;
  bundle->animationCount = animationCount;
  uint64_t bytes = static_cast<uint64_t>(nodeCount) * kFileSize_OriginalAnimationNode;
  Unpack_OriginalAnimationNodeArray(bundle->nodes, ByteReaderView(&r, bytes), nodeCount, bytes);
  for (uint32_t i = 0; i < nodeCount; ++i)
    ConvertNode(bundle, bundle->nodes + i, magic == kAnimationBundleMagic00, sprites);
  return problem;
}

int BindNode(OriginalAnimationNode* node, SpriteBundle* sprites, int depth) {
  if (node == nullptr || sprites == nullptr || depth >= kBindDepthLimit) return 0;
  uint16_t kind = node->flags & kAnimationKindMask;
  if (kind == kAnimationKindAnimation || kind == kAnimationKindStep) {
    OriginalAnimationNode* child = AnimationLink(node->child);
    for (int32_t i = 0; child != nullptr && i < AnimationChildCount(node); ++i, child = AnimationLink(child->next))
      BindNode(child, sprites, depth + 1);
    return 1;
  }
  if (kind != kAnimationKindCel || (node->flags & kAnimationCelUnbound) == 0) return 0;
  uint32_t reference = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(node->child));
  uint32_t entryIndex = reference & 0xffff;
  uint32_t frame = reference >> 16;
  if (sprites->entries == nullptr || entryIndex >= sprites->entryCount) return 0;
  OriginalSpriteEntry* entry = sprites->entries + entryIndex;
  if (frame >= entry->frameCount || !LoadExternalSpriteEntry(entry) || entry->frames == nullptr) return 0;
  node->flags &= static_cast<uint16_t>(~kAnimationCelUnbound);
  node->child = static_cast<OriginalSpriteFrame*>(entry->frames) + frame;
  return 1;
}

}  // namespace

AnimationBundle* AllocateAnimationBundle() {
  auto* bundle = static_cast<AnimationBundle*>(OriginalAllocate(sizeof(AnimationBundle)));
  if (bundle == nullptr) return nullptr;
  std::memset(bundle, 0, sizeof *bundle);
  RingAppend(g_animationBundleHead, bundle);
  ++g_animationBundleCount;
  return bundle;
}

AnimationBundle* ReadAnimationBundleBytes(const uint8_t* data, uint64_t size, SpriteBundle* sprites) {
  AnimationBundle* bundle = AllocateAnimationBundle();
  if (bundle != nullptr && data != nullptr) (void)FillBundle(bundle, data, size, sprites);
  return bundle;
}

namespace {

// The rest of the file from the descriptor's position; a damaged file is
// named in the log when its path is known.
AnimationBundle* ReadAnimationBundleNamed(int descriptor, SpriteBundle* sprites, const char* path) {
  int32_t length = GetOriginalFileLength(descriptor);
  int32_t position = OriginalSeek(descriptor, 0, 1);
  uint32_t size = length > position && position >= 0 ? static_cast<uint32_t>(length - position) : 0;
  uint8_t* data = size > 0 ? static_cast<uint8_t*>(OriginalAllocate(size)) : nullptr;
  uint32_t got = data != nullptr ? ReadOriginalFully(descriptor, data, size) : 0;
  AnimationBundle* bundle = AllocateAnimationBundle();
  const char* problem = bundle != nullptr ? FillBundle(bundle, data, got, sprites) : nullptr;
  if (bundle != nullptr && size == 0) problem = "it is empty";
  if (problem != nullptr && path != nullptr) LogFileFault("animations", path, "refused: %s", problem);
  OriginalFree(data);
  return bundle;
}

}  // namespace

AnimationBundle* ReadAnimationBundle(int descriptor, SpriteBundle* sprites) {
  return ReadAnimationBundleNamed(descriptor, sprites, nullptr);
}

AnimationBundle* LoadAnimationBundle(const char* path, SpriteBundle* sprites) {
  int descriptor = OriginalOpen(path, 0x8000);
  if (descriptor < 0) return nullptr;
  AnimationBundle* bundle = ReadAnimationBundleNamed(descriptor, sprites, path);
  OriginalClose(descriptor);
  return bundle;
}

AnimationBundle* LoadOwnedAnimationBundle(AnimationBundle** slot, const char* path, SpriteBundle* sprites) {
  AnimationBundle* bundle = LoadAnimationBundle(path, sprites);
  if (bundle != nullptr) bundle->owner = slot;
  if (slot != nullptr) *slot = bundle;
  return bundle;
}

void ReadOriginalAnimationNodeRecords(int descriptor, OriginalAnimationNode* nodes, uint32_t count) {
  uint64_t bytes = static_cast<uint64_t>(count) * kFileSize_OriginalAnimationNode;
  if (nodes == nullptr || bytes > 0xffffffffu) return;
  void* buffer = OriginalAllocate(static_cast<uint32_t>(bytes));
  if (buffer == nullptr) return;
  std::memset(buffer, 0, bytes);
  ReadOriginalFully(descriptor, buffer, static_cast<uint32_t>(bytes));
  Unpack_OriginalAnimationNodeArray(nodes, buffer, count, bytes);
  OriginalFree(buffer);
}

int BindAnimationNodeSprites(OriginalAnimationNode* node, SpriteBundle* sprites) { return BindNode(node, sprites, 0); }

void ReleaseAnimationBundle(AnimationBundle* bundle) {
  if (bundle == nullptr) return;
  OriginalFree(bundle->nodes);
  if (bundle->next == bundle || bundle->next == nullptr) {
    if (g_animationBundleHead == bundle) g_animationBundleHead = nullptr;
  } else {
    if (g_animationBundleHead == bundle) g_animationBundleHead = bundle->next;
    bundle->prev->next = bundle->next;
    bundle->next->prev = bundle->prev;
  }
  --g_animationBundleCount;
  if (bundle->owner != nullptr && *bundle->owner == bundle) *bundle->owner = nullptr;
  OriginalFree(bundle);
}

// The most recently loaded first, until the ring is empty.
void ReleaseAllOriginalAnimationBundles() {
  while (g_animationBundleHead != nullptr) ReleaseAnimationBundle(g_animationBundleHead->prev);
}

void ReleaseAnimationBundleHandle(AnimationBundle** slot) {
  if (slot == nullptr || *slot == nullptr) return;
  ReleaseAnimationBundle(*slot);
  *slot = nullptr;
}
