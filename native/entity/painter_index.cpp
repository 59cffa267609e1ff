// The index over a draw queue that the overlap insertion looks up instead
// of deciding against every entry. The entries are kept in queue order in
// blocks of at most 64, each with the smallest y and the largest ship y it
// holds, so that a look-up by y skips whole blocks; the ships' keels, the
// buildings' zones and the mobile entities' x are kept sorted, so that the
// entries whose shapes may decide an insertion are found by range.
#include <algorithm>
#include <climits>
#include <cstring>

#include "entity/entity.h"
#include "entity/painter_order.h"

namespace {

constexpr uint32_t kBlockCapacity = 64;
// A rebuilt index leaves room in each block for the insertions to come.
constexpr uint32_t kRebuildFill = 48;
// Blocks split in halves and never shrink: all but the last hold 32 or more.
constexpr uint32_t kMaxBlocks = kDrawQueueCapacity / (kBlockCapacity / 2) + 2;
// The background queue and the interactive one.
constexpr uint32_t kIndexCount = 2;

struct PainterBlock {
  uint32_t count;
  int32_t lowestY;
  int32_t highestShipY;
  uint32_t ships;
  uint16_t slots[kBlockCapacity];
  int32_t ys[kBlockCapacity];
  uint8_t isShip[kBlockCapacity];
  OriginalEntity* entities[kBlockCapacity];
};

struct PainterKeyList {
  uint32_t count;
  PainterKey keys[kDrawQueueCapacity];
};

}  // namespace

struct PainterQueueIndex {
  const OriginalEntityDrawQueue* queue;
  uint32_t lastUse;
  uint32_t count;
  uint32_t mark;
  PainterSlot slots[kDrawQueueCapacity];
  uint32_t blockCount;
  uint16_t order[kMaxBlocks];   // block numbers in queue order
  uint32_t starts[kMaxBlocks];  // by place in order: the block's first position
  PainterBlock blocks[kMaxBlocks];
  PainterKeyList keelStarts, keelEnds, zones, mobiles;
  int64_t widestZone;
  // The mobile entities are kept only once a building is queued: only a
  // building's insertion asks for them.
  bool mobilesKept;
  uint32_t pairedCount;
  uint16_t paired[kDrawQueueCapacity];
};

namespace {

PainterQueueIndex g_painterQueueIndexes[kIndexCount];
uint32_t g_painterIndexClock;  // orders the indexes by last use

bool IsMobile(uint32_t c) { return c == kShipClass || c == kEffectClass || c == kUnitClass; }

bool IsPairedKind(uint32_t kind) { return kind == 20 || kind == 48 || kind == 49 || (kind >= 80 && kind <= 86); }

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void ResetBlock(PainterBlock* block) {
  block->count = 0;
  block->lowestY = INT32_MAX;
  block->highestShipY = INT32_MIN;
  block->ships = 0;
}

void ClearIndex(PainterQueueIndex* index) {
  index->count = 0;
  index->blockCount = 1;
  index->order[0] = 0;
  index->starts[0] = 0;
  ResetBlock(&index->blocks[0]);
  index->keelStarts.count = index->keelEnds.count = index->zones.count = index->mobiles.count = 0;
  index->widestZone = 0;
  index->mobilesKept = false;
  index->pairedCount = 0;
}

// What the order reads of the entity now.
void FillSlot(PainterSlot* slot, OriginalEntity* entity) {
  slot->entity = entity;
  slot->x = EntityX(entity), slot->y = EntityY(entity);
  slot->entityClass = entity->entityClass;
  slot->kind = 0;
  slot->extentLow = slot->extentHigh = 0;
  if (slot->entityClass == kShipClass) {
    FootprintKeel keel = KeelOfShip(entity);
    slot->extentLow = keel.first.x, slot->extentHigh = keel.second.x;
  } else if (slot->entityClass == kBuildingClass) {
    const auto* b = reinterpret_cast<const OriginalBuilding*>(entity);
    slot->kind = b->kind;
    slot->extentLow = Clamp32(int64_t{std::min(b->extentLeftX, b->extentRightX)} - kPainterBuildingZone);
    slot->extentHigh = Clamp32(int64_t{std::max(b->extentLeftX, b->extentRightX)} + kPainterBuildingZone);
  }
  slot->mark = 0;
}

bool KeyBefore(const PainterKey& a, const PainterKey& b) { return a.key < b.key; }

void AddKey(PainterKeyList* list, int32_t key, uint16_t slot) {
  PainterKey* end = list->keys + list->count;
  PainterKey* at = std::upper_bound(list->keys, end, PainterKey{key, 0}, KeyBefore);
  std::memmove(at + 1, at, static_cast<size_t>(end - at) * sizeof *at);
  *at = {key, slot};
  ++list->count;
}

void KeepMobiles(PainterQueueIndex* index) {
  if (index->mobilesKept) return;
  index->mobilesKept = true;
  PainterKeyList& list = index->mobiles;
  list.count = 0;
  for (uint32_t s = 0; s < index->count; ++s)
    if (IsMobile(index->slots[s].entityClass)) list.keys[list.count++] = {index->slots[s].x, static_cast<uint16_t>(s)};
  std::stable_sort(list.keys, list.keys + list.count, KeyBefore);
}

void AppendKey(PainterKeyList* list, int32_t key, uint16_t slot) { list->keys[list->count++] = {key, slot}; }

// Files the slot in the lists of its class: add keeps a list in order, or
// leaves the sorting to the caller.
void FileSlot(PainterQueueIndex* index, uint16_t s, void (*add)(PainterKeyList*, int32_t, uint16_t)) {
  const PainterSlot& slot = index->slots[s];
  if (slot.entityClass == kShipClass) {
    add(&index->keelStarts, slot.extentLow, s);
    add(&index->keelEnds, slot.extentHigh, s);
  } else if (slot.entityClass == kBuildingClass) {
    add(&index->zones, slot.extentLow, s);
    index->widestZone = std::max(index->widestZone, int64_t{slot.extentHigh} - slot.extentLow);
    if (IsPairedKind(slot.kind)) index->paired[index->pairedCount++] = s;
  }
}

void AddToLists(PainterQueueIndex* index, uint16_t s) {
  FileSlot(index, s, AddKey);
  uint32_t c = index->slots[s].entityClass;
  if (c == kBuildingClass)
    KeepMobiles(index);
  else if (IsMobile(c) && index->mobilesKept)
    AddKey(&index->mobiles, index->slots[s].x, s);
}

void AddToSummary(PainterBlock* block, int32_t y, bool ship) {
  block->lowestY = std::min(block->lowestY, y);
  if (ship) block->highestShipY = std::max(block->highestShipY, y), ++block->ships;
}

void RecomputeSummary(PainterBlock* block) {
  uint32_t count = block->count;
  ResetBlock(block);
  block->count = count;
  for (uint32_t j = 0; j < count; ++j) AddToSummary(block, block->ys[j], block->isShip[j] != 0);
}

void PlaceInBlock(PainterQueueIndex* index, uint16_t b, uint32_t offset, uint16_t s) {
  PainterBlock* block = &index->blocks[b];
  uint32_t tail = block->count - offset;
  std::memmove(&block->slots[offset + 1], &block->slots[offset], tail * sizeof block->slots[0]);
  std::memmove(&block->ys[offset + 1], &block->ys[offset], tail * sizeof block->ys[0]);
  std::memmove(&block->isShip[offset + 1], &block->isShip[offset], tail * sizeof block->isShip[0]);
  std::memmove(&block->entities[offset + 1], &block->entities[offset], tail * sizeof block->entities[0]);
  PainterSlot& slot = index->slots[s];
  bool ship = slot.entityClass == kShipClass;
  block->slots[offset] = s, block->ys[offset] = slot.y, block->isShip[offset] = ship;
  block->entities[offset] = slot.entity;
  ++block->count;
  for (uint32_t j = offset; j < block->count; ++j) index->slots[block->slots[j]].offset = static_cast<uint16_t>(j);
  slot.block = b;
  AddToSummary(block, slot.y, ship);
}

// Moves the second half of the block at place p of the order into a new
// block after it.
void SplitBlock(PainterQueueIndex* index, uint32_t p) {
  uint16_t b = index->order[p], fresh = static_cast<uint16_t>(index->blockCount);
  PainterBlock* from = &index->blocks[b];
  PainterBlock* to = &index->blocks[fresh];
  uint32_t keep = from->count / 2, moved = from->count - keep;
  std::memcpy(to->slots, &from->slots[keep], moved * sizeof to->slots[0]);
  std::memcpy(to->ys, &from->ys[keep], moved * sizeof to->ys[0]);
  std::memcpy(to->isShip, &from->isShip[keep], moved * sizeof to->isShip[0]);
  std::memcpy(to->entities, &from->entities[keep], moved * sizeof to->entities[0]);
  to->count = moved, from->count = keep;
  for (uint32_t j = 0; j < moved; ++j) {
    PainterSlot& slot = index->slots[to->slots[j]];
    slot.block = fresh, slot.offset = static_cast<uint16_t>(j);
  }
  RecomputeSummary(from);
  RecomputeSummary(to);
  std::memmove(&index->order[p + 2], &index->order[p + 1], (index->blockCount - p - 1) * sizeof index->order[0]);
  std::memmove(&index->starts[p + 2], &index->starts[p + 1], (index->blockCount - p - 1) * sizeof index->starts[0]);
  index->order[p + 1] = fresh;
  index->starts[p + 1] = index->starts[p] + keep;
  ++index->blockCount;
}

void RefreshStarts(PainterQueueIndex* index) {
  uint32_t at = 0;
  for (uint32_t p = 0; p < index->blockCount; ++p) {
    index->starts[p] = at;
    at += index->blocks[index->order[p]].count;
  }
}

// Indexes the queue's entries as they are now.
void Rebuild(PainterQueueIndex* index, const OriginalEntityDrawQueue* queue) {
  ClearIndex(index);
  uint32_t count = std::min(queue->count, kDrawQueueCapacity);
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t s = static_cast<uint16_t>(i);
    FillSlot(&index->slots[s], queue->entries[i].entity);
    PainterBlock* last = &index->blocks[index->order[index->blockCount - 1]];
    if (last->count == kRebuildFill) {
      uint16_t b = static_cast<uint16_t>(index->blockCount++);
      index->order[b] = b;
      ResetBlock(&index->blocks[b]);
    }
    uint16_t b = index->order[index->blockCount - 1];
    index->count = i + 1;
    PlaceInBlock(index, b, index->blocks[b].count, s);
  }
  for (uint32_t s = 0; s < count; ++s) FileSlot(index, static_cast<uint16_t>(s), AppendKey);
  for (PainterKeyList* list : {&index->keelStarts, &index->keelEnds, &index->zones})
    std::stable_sort(list->keys, list->keys + list->count, KeyBefore);
  if (index->zones.count != 0) KeepMobiles(index);
  RefreshStarts(index);
}

// Whether the queue still holds what the index recorded. The entity room's
// other writers (the reset, the append, the sort) forget the index; what
// is checked here catches a writer that bypasses them, at no cost that
// grows with the queue: the count, the first and last entries and the
// entry inserted last.
bool Matches(const PainterQueueIndex* index, const OriginalEntityDrawQueue* queue) {
  if (queue->count != index->count) return false;
  if (index->count == 0) return true;
  const PainterBlock& first = index->blocks[index->order[0]];
  const PainterBlock& last = index->blocks[index->order[index->blockCount - 1]];
  if (first.count == 0 || last.count == 0) return false;
  if (queue->entries[0].entity != first.entities[0]) return false;
  if (queue->entries[index->count - 1].entity != last.entities[last.count - 1]) return false;
  uint16_t newest = static_cast<uint16_t>(index->count - 1);
  return queue->entries[PainterSlotPosition(index, newest)].entity == index->slots[newest].entity;
}

PainterKeyRange Between(const PainterKeyList& list, int64_t low, int64_t high) {
  const PainterKey* end = list.keys + list.count;
  if (low > high) return {end, end};
  const PainterKey* first =
      std::partition_point(list.keys, end, [low](const PainterKey& k) { return int64_t{k.key} < low; });
  const PainterKey* last =
      std::partition_point(first, end, [high](const PainterKey& k) { return int64_t{k.key} <= high; });
  return {first, last};
}

}  // namespace

PainterQueueIndex* PainterIndexOf(const OriginalEntityDrawQueue* queue) {
  PainterQueueIndex* index = nullptr;
  for (PainterQueueIndex& candidate : g_painterQueueIndexes)
    if (candidate.queue == queue) index = &candidate;
  if (index == nullptr) {
    index = &g_painterQueueIndexes[0];
    for (PainterQueueIndex& candidate : g_painterQueueIndexes)
      if (candidate.lastUse < index->lastUse) index = &candidate;
    index->queue = queue;
    index->count = UINT32_MAX;
  }
  index->lastUse = ++g_painterIndexClock;
  if (!Matches(index, queue)) Rebuild(index, queue);
  return index;
}

void ForgetPainterQueueIndex(const OriginalEntityDrawQueue* queue) {
  for (PainterQueueIndex& index : g_painterQueueIndexes)
    if (index.queue == queue) index.count = UINT32_MAX;
}

uint32_t BeginPainterLookUp(PainterQueueIndex* index) {
  if (++index->mark == 0) {
    for (uint32_t s = 0; s < index->count; ++s) index->slots[s].mark = 0;
    index->mark = 1;
  }
  return index->mark;
}

PainterSlot* PainterSlotAt(PainterQueueIndex* index, uint16_t slot) { return &index->slots[slot]; }

uint32_t PainterSlotPosition(const PainterQueueIndex* index, uint16_t s) {
  const PainterSlot& slot = index->slots[s];
  for (uint32_t p = 0; p < index->blockCount; ++p)
    if (index->order[p] == slot.block) return index->starts[p] + slot.offset;
  return 0;
}

PainterKeyRange PainterKeelStartsBetween(const PainterQueueIndex* index, int32_t low, int32_t high) {
  return Between(index->keelStarts, int64_t{low} + 1, int64_t{high} - 1);
}

PainterKeyRange PainterKeelEndsBetween(const PainterQueueIndex* index, int32_t low, int32_t high) {
  return Between(index->keelEnds, int64_t{low} + 1, int64_t{high} - 1);
}

PainterKeyRange PainterZonesReaching(const PainterQueueIndex* index, int32_t x) {
  return Between(index->zones, int64_t{x} - index->widestZone, x);
}

PainterKeyRange PainterMobilesWithin(PainterQueueIndex* index, int64_t low, int64_t high) {
  KeepMobiles(index);
  return Between(index->mobiles, low, high);
}

uint32_t PainterPairedBuildings(const PainterQueueIndex* index, const uint16_t** slots) {
  *slots = index->paired;
  return index->pairedCount;
}

uint32_t PainterFirstShipInFront(const PainterQueueIndex* index, int32_t y, uint32_t limit) {
  for (uint32_t p = 0; p < index->blockCount && index->starts[p] < limit; ++p) {
    const PainterBlock& block = index->blocks[index->order[p]];
    if (block.ships == 0 || block.highestShipY <= y) continue;
    for (uint32_t j = 0; j < block.count && index->starts[p] + j < limit; ++j)
      if (block.isShip[j] && block.ys[j] > y && index->slots[block.slots[j]].mark != index->mark)
        return index->starts[p] + j;
  }
  return limit;
}

int32_t PainterLastEntryBehind(const PainterQueueIndex* index, int32_t y, bool shipsCount, uint32_t limit) {
  for (uint32_t p = index->blockCount; p-- > 0;) {
    uint32_t start = index->starts[p];
    if (start >= limit) continue;
    const PainterBlock& block = index->blocks[index->order[p]];
    if (block.lowestY >= y && !(shipsCount && block.ships != 0)) continue;
    for (uint32_t j = std::min(block.count, limit - start); j-- > 0;)
      if ((block.ys[j] < y || (shipsCount && block.isShip[j])) && index->slots[block.slots[j]].mark != index->mark)
        return static_cast<int32_t>(start + j);
  }
  return -1;
}

void RecordPainterInsertion(PainterQueueIndex* index, const OriginalEntityDrawQueue* queue, uint32_t place) {
  if (index->blockCount == kMaxBlocks || index->count >= kDrawQueueCapacity) {
    Rebuild(index, queue);
    return;
  }
  uint16_t s = static_cast<uint16_t>(index->count++);
  FillSlot(&index->slots[s], queue->entries[place].entity);
  uint32_t p = 0;
  while (p + 1 < index->blockCount && index->starts[p + 1] <= place) ++p;
  // At a block's end, the block holding the entry before it takes it.
  if (p > 0 && index->starts[p] == place) --p;
  if (index->blocks[index->order[p]].count == kBlockCapacity) {
    SplitBlock(index, p);
    if (place > index->starts[p + 1]) ++p;
  }
  PlaceInBlock(index, index->order[p], place - index->starts[p], s);
  for (uint32_t q = p + 1; q < index->blockCount; ++q) ++index->starts[q];
  AddToLists(index, s);
}
