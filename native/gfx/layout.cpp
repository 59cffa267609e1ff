// Layout files (".qxt"), little-endian, read whole into memory:
//   offset  size       field
//   0       4          magic "QXT2" (not checked)
//   4       4          u32 window count W
//   8       W x 164    QxtWindowRecord: name[64], title[64], u32 flags,
//                      i32 left, top, right, bottom (inclusive),
//                      i32 contentWidth, contentHeight,
//                      u32 firstControl, controlCount (top-level records)
//   8+164W  n x 120    the control pool, QxtControlRecord indexed from 0:
//                      u32 firstChild, childCount, caption[64],
//                      u8 visualKinds[4], u32 visualRefs[4],
//                      i32 left, top, right, bottom, u32 flags, i32 id,
//                      u32 value
// A visual reference of kinds 1 and 3 is (u16 entry, u16 frame) of the
// screen's sprite bundle; of kind 2 the entry; of kind 5 the palette index.
//
// Every count and index is checked against the buffer: a window whose
// records do not fit gives no root, a child range outside the pool is
// skipped, a record that is its own ancestor is refused, and one tree holds
// at most as many nodes as the pool has records.
#include "gfx/layout.h"

#include <cstring>

#include "gfx/layout_records.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"

namespace {

constexpr int kQxtDepthLimit = 32;

struct QxtPool {
  ByteReader reader;
  uint64_t offset;
  uint64_t count;
  uint64_t budget;
  SpriteBundle* bundle;
  uint32_t path[kQxtDepthLimit];
};

QxtPool PoolOver(const uint8_t* layout, uint32_t size, uint64_t poolOffset, SpriteBundle* bundle) {
  QxtPool pool{};
  pool.reader = ByteReaderOver(layout, size);
  pool.offset = poolOffset;
  pool.count = poolOffset <= size ? (size - poolOffset) / kQxtControlBytes : 0;
  pool.budget = pool.count;
  pool.bundle = bundle;
  return pool;
}

int ReadControlRecord(QxtPool* pool, uint32_t index, QxtControlRecord* record) {
  ByteReader* r = &pool->reader;
  r->failed = 0;
  ByteReaderSeek(r, pool->offset + static_cast<uint64_t>(index) * kQxtControlBytes);
  record->firstChild = ByteReaderU32(r);
  record->childCount = ByteReaderU32(r);
  ByteReaderBytes(r, record->caption, sizeof record->caption);
  ByteReaderBytes(r, record->visualKinds, sizeof record->visualKinds);
  for (uint32_t& reference : record->visualRefs) reference = ByteReaderU32(r);
  record->left = ByteReaderI32(r);
  record->top = ByteReaderI32(r);
  record->right = ByteReaderI32(r);
  record->bottom = ByteReaderI32(r);
  record->flags = ByteReaderU32(r);
  record->id = ByteReaderI32(r);
  record->value = ByteReaderU32(r);
  return ByteReaderOk(r);
}

int ReadWindowRecord(ByteReader* r, uint32_t index, QxtWindowRecord* window) {
  ByteReaderSeek(r, kQxtHeaderBytes + static_cast<uint64_t>(index) * kQxtWindowBytes);
  ByteReaderBytes(r, window->name, sizeof window->name);
  ByteReaderBytes(r, window->title, sizeof window->title);
  window->flags = ByteReaderU32(r);
  window->left = ByteReaderI32(r);
  window->top = ByteReaderI32(r);
  window->right = ByteReaderI32(r);
  window->bottom = ByteReaderI32(r);
  window->contentWidth = ByteReaderI32(r);
  window->contentHeight = ByteReaderI32(r);
  window->firstControl = ByteReaderU32(r);
  window->controlCount = ByteReaderU32(r);
  return ByteReaderOk(r);
}

bool NameMatches(const char (&stored)[64], const char* name) {
  size_t length = strnlen(stored, sizeof stored);
  return length < sizeof stored && std::strcmp(stored, name) == 0;
}

bool OnPath(const QxtPool* pool, int depth, uint32_t index) {
  for (int i = 0; i < depth; ++i)
    if (pool->path[i] == index) return true;
  return false;
}

void FillNode(OriginalControlNode* node, const QxtControlRecord& record, SpriteBundle* bundle) {
  CopyOriginalCaptionText(node->caption, record.caption, sizeof record.caption);
  std::memcpy(node->visualKinds, record.visualKinds, sizeof node->visualKinds);
  node->left = record.left;
  node->top = record.top;
  node->right = record.right;
  node->bottom = record.bottom;
  // A child is never top level: that bit would make its parent node be read as a root.
  node->flags = record.flags & ~kControlTopLevel;
  node->id = record.id;
  node->value = record.value;
  // Mended: a movie control's four payloads are its movie's surface, handle,
  // width and height, set when a movie is attached; bound from the file, a
  // colour value in the second one was later closed as a movie handle.
  if (record.visualKinds[0] == kVisualMovie) {
    std::memset(node->visualPayloads, 0, sizeof node->visualPayloads);
    return;
  }
  for (int i = 0; i < 4; ++i) BindOriginalQxtVisual(&node->visualPayloads[i], record.visualRefs[i], record.visualKinds[i], bundle);
}

void BuildNodes(QxtPool* pool, uint32_t index, OriginalControlNode* parent, uint32_t count, int depth) {
  if (static_cast<uint64_t>(index) + count > pool->count) return;
  for (uint32_t i = 0; i < count && pool->budget > 0; ++i) {
    QxtControlRecord record;
    if (OnPath(pool, depth, index + i) || !ReadControlRecord(pool, index + i, &record)) continue;
    OriginalControlNode* node = AppendOriginalChildNode(parent);
    if (node == nullptr) continue;
    --pool->budget;
    FillNode(node, record, pool->bundle);
    if (record.childCount == 0 || depth + 1 >= kQxtDepthLimit) continue;
    pool->path[depth] = index + i;
    BuildNodes(pool, record.firstChild, node, record.childCount, depth + 1);
  }
}

// The first window of that name whose record lies in the buffer; 0 when none.
int FindWindow(const uint8_t* layout, uint32_t size, const char* name, QxtWindowRecord* window, uint32_t* count) {
  ByteReader r = ByteReaderOver(layout, size);
  ByteReaderSkip(&r, 4);
  *count = ByteReaderU32(&r);
  if (!ByteReaderOk(&r)) return 0;
  uint64_t fitting = (size - kQxtHeaderBytes) / kQxtWindowBytes;
  for (uint64_t i = 0; i < *count && i < fitting; ++i)
    if (ReadWindowRecord(&r, static_cast<uint32_t>(i), window) && NameMatches(window->name, name)) return 1;
  return 0;
}

}  // namespace

OriginalUiRoot* CreateOriginalControlTreeSized(const uint8_t* layout, uint32_t size, const char* name,
                                               OriginalControlHandler handler, SpriteBundle* bundle,
                                               OriginalUiRoot** ownerSlot) {
  if (layout == nullptr || name == nullptr) return nullptr;
  QxtWindowRecord window;
  uint32_t windowCount = 0;
  if (!FindWindow(layout, size, name, &window, &windowCount)) return nullptr;
  QxtPool pool = PoolOver(layout, size, kQxtHeaderBytes + static_cast<uint64_t>(windowCount) * kQxtWindowBytes, bundle);
  if (static_cast<uint64_t>(window.firstControl) + window.controlCount > pool.count) return nullptr;
  OriginalUiRootDescriptor descriptor{};
  descriptor.contentWidth = window.contentWidth;
  descriptor.contentHeight = window.contentHeight;
  descriptor.left = window.left;
  descriptor.top = window.top;
  descriptor.right = window.right;
  descriptor.bottom = window.bottom;
  descriptor.flags = window.flags;
  descriptor.handler = handler;
  std::memcpy(descriptor.title, window.title, sizeof descriptor.title);
  OriginalUiRoot* root = CreateOriginalUiRoot(&descriptor, ownerSlot);
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client == nullptr) return root;
  std::memcpy(root->name, window.name, sizeof root->name);
  if (window.controlCount > 0) BuildNodes(&pool, window.firstControl, client, window.controlCount, 0);
  return root;
}

OriginalUiRoot* CreateOriginalControlTree(const uint8_t* layout, const char* name, OriginalControlHandler handler,
                                          SpriteBundle* bundle, OriginalUiRoot** ownerSlot) {
  if (layout == nullptr) return nullptr;
  uint32_t size = OriginalAllocationSize(const_cast<uint8_t*>(layout));
  return CreateOriginalControlTreeSized(layout, size, name, handler, bundle, ownerSlot);
}

void BuildOriginalQxtNodes(const uint8_t* layout, uint32_t size, uint32_t poolOffset, uint32_t index,
                           OriginalControlNode* parent, uint32_t count, SpriteBundle* bundle) {
  if (layout == nullptr || parent == nullptr) return;
  QxtPool pool = PoolOver(layout, size, poolOffset, bundle);
  BuildNodes(&pool, index, parent, count, 0);
}

void BindOriginalQxtVisual(uint32_t* payload, uint32_t reference, uint8_t kind, SpriteBundle* bundle) {
  bool haveEntries = bundle != nullptr && bundle->entries != nullptr;
  if (kind == kVisualSpriteFrame || kind == kVisualSilhouette) {
    uint32_t entryIndex = reference & 0xffff;
    uint32_t frame = reference >> 16;
    if (!haveEntries || entryIndex >= bundle->entryCount) return;
    OriginalSpriteEntry* entry = bundle->entries + entryIndex;
    if (entry->frames != nullptr && frame < entry->frameCount)
      *payload = OriginalPayloadOf(static_cast<OriginalSpriteFrame*>(entry->frames) + frame);
  } else if (kind == kVisualSpriteEntry) {
    // Compared unsigned: a negative reference must not index before the array.
    if (haveEntries && reference < bundle->entryCount) *payload = OriginalPayloadOf(bundle->entries + reference);
  } else if (kind == kVisualColour) {
    *payload = reference;
  } else {
    *payload = 0;
  }
}
