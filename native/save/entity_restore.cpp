// Blocks 6 to 8 of a load: the attached animations, the entity records with
// their class extras and the action trees, and the look-up of entities and
// action nodes by their stored numbers.
#include <algorithm>
#include <cstring>
#include <vector>

#include "entity/action_tree.h"
#include "entity/callback_table.h"
#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "runtime/arena.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"

namespace {

constexpr int kNodeNumberParameter = 4;

// The records of block 7 in file order: the entity each became (null when
// none could be allocated) and its stored root child count, for block 8.
struct LoadedRecord {
  OriginalEntity* entity;
  uint32_t rootChildren;
};
std::vector<LoadedRecord> g_loadedRecords;
// Save index to entity, sorted, valid from block 7 until the first entity
// leaves the active ring (block 19); the walk answers the same meanwhile.
std::vector<std::pair<uint32_t, OriginalEntity*>> g_savedEntityIndex;
bool g_savedEntityIndexValid = false;

void* CallbackAt(int32_t index) {
  return index >= 0 && index < kEntityCallbackSlotCount ? OriginalEntityCallbackAtSlot(index) : nullptr;
}

void UnpackEntity(OriginalEntity* entity, const uint8_t* in) {
  switch (entity->entityClass) {
    case kShipClass: Unpack_OriginalShip(reinterpret_cast<OriginalShip*>(entity), in); break;
    case kEffectClass:
      Unpack_OriginalBuildingMarkerEffect(reinterpret_cast<OriginalBuildingMarkerEffect*>(entity), in);
      break;
    case kCarrierClass: Unpack_OriginalImpactCarrier(reinterpret_cast<OriginalImpactCarrier*>(entity), in); break;
    case kUnitClass: Unpack_OriginalUnit(reinterpret_cast<OriginalUnit*>(entity), in); break;
    case kBuildingClass: Unpack_OriginalBuilding(reinterpret_cast<OriginalBuilding*>(entity), in); break;
    case kTownObjectClass: Unpack_OriginalClass7Entity(reinterpret_cast<OriginalClass7Entity*>(entity), in); break;
    case kSceneryClass: Unpack_OriginalSceneryEntity(reinterpret_cast<OriginalSceneryEntity*>(entity), in); break;
    case kTownDecorationClass:
      Unpack_OriginalTownDecoration(reinterpret_cast<OriginalTownDecoration*>(entity), in);
      break;
    case kNodeMarkerClass: Unpack_OriginalClass11Entity(reinterpret_cast<OriginalClass11Entity*>(entity), in); break;
    case kClass14: Unpack_OriginalClass14Entity(reinterpret_cast<OriginalClass14Entity*>(entity), in); break;
    case kCarriedMarkerClass:
      Unpack_OriginalClass16Entity(reinterpret_cast<OriginalClass16Entity*>(entity), in);
      break;
    default: Unpack_OriginalPlainEntity(reinterpret_cast<OriginalPlainEntity*>(entity), in); break;
  }
}

// A blob whose buffer goes into the record's field; the count beside it is
// cleared when no buffer could be had, so nothing reads a missing buffer.
template <typename Field, typename Count>
void ReadBufferInto(int descriptor, Field* field, Count* count) {
  void* buffer = nullptr;
  ReadOriginalSavedAllocatedBuffer(descriptor, &buffer);
  if (field == nullptr) {
    OriginalFree(buffer);
    return;
  }
  if constexpr (sizeof(Field) == sizeof(uint32_t))
    *field = EntityLink(buffer);
  else
    *field = buffer;
  if (buffer == nullptr && count != nullptr) *count = 0;
}

// The class extras after the record; entity null consumes them only.
void ReadExtras(int descriptor, OriginalEntity* entity, uint32_t entityClass, const uint8_t* record) {
  if (entityClass == kShipClass) {
    auto* ship = reinterpret_cast<OriginalShip*>(entity);
    uint32_t boats = ReadSaveWord(record + save_entity::kShipBoatCount);
    uint32_t nextNumber = 0, load = 0;
    if (ship != nullptr) {
      ship->boatCount = 0;
      ship->boatChain = nullptr;
      nextNumber = ship->nextBoatNumber;
      load = ship->loadTotal;
    }
    for (uint32_t i = 0; i < boats; ++i) {
      uint8_t saved[kOriginalBoatSavedSize];
      ReadOriginalSavedBytes(descriptor, saved, sizeof saved);
      OriginalShipLinkedRecord* boat = ship != nullptr ? RestoreOriginalShipBoatFromSavedForm(ship, saved) : nullptr;
      if (boat != nullptr) boat->number = saved[save_entity::kBoatNumber];
    }
    // Mended: the stored load and boat counter already count these boats;
    // each re-created boat would add its weight and a number again, so a
    // ship grew heavier with every load.
    if (ship != nullptr) {
      ship->nextBoatNumber = nextNumber;
      ship->loadTotal = load;
    }
  } else if (entityClass == kUnitClass) {
    auto* unit = reinterpret_cast<OriginalUnit*>(entity);
    ReadBufferInto(descriptor, unit != nullptr ? &unit->pathBuffer : nullptr,
                   unit != nullptr ? &unit->pathLength : nullptr);
  } else if (entityClass == kBuildingClass) {
    auto* b = reinterpret_cast<OriginalBuilding*>(entity);
    if (b == nullptr) {
      for (int i = 0; i < 5; ++i) ReadBufferInto<void*, int32_t>(descriptor, nullptr, nullptr);
      return;
    }
    ReadBufferInto(descriptor, &b->spotPoints, &b->spotCount);
    ReadBufferInto(descriptor, &b->spotStates, &b->spotCount);
    ReadBufferInto(descriptor, &b->blockPoints, &b->blockCount);
    ReadBufferInto(descriptor, &b->blockStates, &b->blockCount);
    ReadBufferInto(descriptor, &b->markers, &b->markerCount);
  }
}

void ReadActions(int descriptor, OriginalEntityActionNode* parent, uint32_t count, bool keep) {
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t row[save_action::kRowSize];
    ReadOriginalSavedBytes(descriptor, row, sizeof row);
    OriginalEntityActionNode* node = keep ? CreateOriginalEntityActionNode(parent, nullptr) : nullptr;
    if (node != nullptr) {
      node->callback = CallbackAt(static_cast<int32_t>(ReadSaveWord(row + save_action::kCallback)));
      node->flags = ReadSaveWord(row + save_action::kFlags);
      node->depth = ReadSaveWord(row + save_action::kDepth);
      node->value = ReadSaveWord(row + save_action::kValue);
      for (int p = 0; p < 5; ++p)
        *OriginalActionParameter(node, p) = ReadSaveWord(row + save_action::kParameter + 4 * p);
      if ((node->flags & save_action::kEntityParameter) != 0)
        *OriginalActionParameter(node, 0) = EntityLink(
            FindOriginalSavedEntity(static_cast<int32_t>(ReadSaveWord(row + save_action::kParameter))));
    }
    // A node that could not be made still consumes its children's rows.
    if (static_cast<int32_t>(ReadSaveWord(row + save_action::kFirstChild)) >= 0)
      ReadActions(descriptor, node, ReadSaveWord(row + save_action::kChildCount), node != nullptr);
  }
}

// One stored record of block 7 after its size; its class.
uint32_t ReadStoredRecord(int descriptor, uint8_t (&record)[save_entity::kMaximumSize]) {
  memset(record, 0, sizeof record);
  uint32_t size = static_cast<uint32_t>(ReadOriginalSavedI32(descriptor));
  uint32_t kept = size < sizeof record ? size : sizeof record;
  ReadOriginalSavedBytes(descriptor, record, kept);
  SkipOriginalSavedBytes(descriptor, size - kept);
  return ReadSaveWord(record + save_entity::kClass);
}

// Mended: the fields a record stores as nothing (the writer's zeros, the
// root's sibling and parent links) are cleared whatever the file holds, so
// no loaded entity carries an address another run wrote; its release would
// free or follow it.
void ClearStoredNothing(uint8_t* record, uint32_t entityClass) {
  constexpr uint32_t kRootLinks = 60, kRootLinkBytes = 12;
  memset(record + kRootLinks, 0, kRootLinkBytes);
  for (size_t i = 0; i < kSaveReplacedFieldCount; ++i) {
    const SaveReplacedField& field = kSaveReplacedFields[i];
    if (field.kind == SaveFieldKind::Zero && (field.entityClass == 0 || field.entityClass == entityClass))
      memset(record + field.offset, 0, 4u * field.repeat);
  }
}

int32_t NodeNumber(OriginalEntityActionNode* node) {
  return static_cast<int32_t>(*OriginalActionParameter(node, kNodeNumberParameter));
}

}  // namespace

void RestoreOriginalSavedEntityImage(OriginalEntity* entity, const uint8_t* record, int32_t updateIndex,
                                     int32_t drawIndex) {
  if (entity == nullptr || entity->entityClass < 1 || entity->entityClass > kEntityClassCount) return;
  const OriginalEntity given = *entity;
  const OriginalEntityExtension givenExtension = *EntityExtension(entity);
  UnpackEntity(entity, record);
  entity->entityClass = given.entityClass;
  entity->ringNext = given.ringNext;
  entity->ringPrevious = given.ringPrevious;
  entity->classNext = given.classNext;
  entity->classBit = given.classBit;
  entity->attachedCount = given.attachedCount;
  entity->depthKey = given.depthKey;
  EntityExtension(entity)->terrainNode = givenExtension.terrainNode;
  EntityExtension(entity)->classWord = givenExtension.classWord;
  entity->updateCallback = CallbackAt(updateIndex);
  entity->drawCallback = CallbackAt(drawIndex);
}

OriginalEntity* FindOriginalSavedEntity(int32_t saveIndex) {
  if (saveIndex < 0) return nullptr;
  uint32_t wanted = static_cast<uint32_t>(saveIndex);
  if (g_savedEntityIndexValid) {
    auto at = std::lower_bound(g_savedEntityIndex.begin(), g_savedEntityIndex.end(),
                               std::pair<uint32_t, OriginalEntity*>{wanted, nullptr},
                               [](const auto& a, const auto& b) { return a.first < b.first; });
    return at != g_savedEntityIndex.end() && at->first == wanted ? at->second : nullptr;
  }
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t i = 0; i < og_alias_g_activeEntityCount && entity != nullptr;
       ++i, entity = static_cast<OriginalEntity*>(entity->ringNext))
    if (EntityExtension(entity)->saveIndex == wanted) return entity;
  return nullptr;
}

void ForgetOriginalSavedEntityIndex() {
  g_savedEntityIndexValid = false;
  g_savedEntityIndex.clear();
  g_savedEntityIndex.shrink_to_fit();
}

OriginalEntityActionNode* FindOriginalSavedAction(OriginalEntityActionNode* first, uint32_t count, int32_t number) {
  OriginalEntityActionNode* node = first;
  for (uint32_t i = 0; i < count && node != nullptr;
       ++i, node = static_cast<OriginalEntityActionNode*>(node->siblingNext)) {
    if (NodeNumber(node) == number) return node;
    if (OriginalEntityActionNode* found = FindOriginalSavedAction(
            static_cast<OriginalEntityActionNode*>(node->firstChild), node->childCount, number))
      return found;
  }
  return nullptr;
}

void RestoreOriginalSavedActions(int descriptor, OriginalEntityActionNode* parent, uint32_t count) {
  ReadActions(descriptor, parent, count, parent != nullptr);
}

void ClearOriginalSavedAnimation(AnimationInstance* instance) { memset(instance, 0, sizeof *instance); }

AnimationBundle* FindOriginalAnimationDescriptorBundle(const OriginalAnimationDescriptor* table, int32_t index) {
  if (table == nullptr || index < 0) return nullptr;
  for (int32_t i = 0; table[i].slot != nullptr; ++i)
    if (i == index) return *table[i].slot;
  return nullptr;
}

void RestoreOriginalSavedAttachedAnimations(int descriptor) {
  int32_t count = ReadOriginalSavedI32(descriptor);
  for (int32_t i = 0; i < count; ++i) {
    uint8_t row[save_attached::kRowSize];
    ReadOriginalSavedBytes(descriptor, row, sizeof row);
    OriginalAttachedAnimation* animation = CreateOriginalAttachedAnimation(nullptr, nullptr, 0, 0, 0);
    if (animation == nullptr) continue;
    // Until the bundles are bound (BindOriginalSavedAttachedAnimations) the
    // instance holds its stored direction and step and the bundle field the
    // descriptor index.
    AnimationInstance& instance = animation->animation;
    instance.node = EntityFromLink<void>(ReadSaveWord(row + save_attached::kDirection));
    instance.stepNode = EntityFromLink<void>(ReadSaveWord(row + save_attached::kStep));
    instance.multiplier = ReadSaveWord(row + save_attached::kWords);
    instance.flags = ReadSaveWord(row + save_attached::kWords + 4);
    instance.countdown = ReadSaveWord(row + save_attached::kWords + 8);
    animation->bundle = EntityFromLink<void>(ReadSaveWord(row + save_attached::kDescriptor));
    animation->startDelay = ReadSaveWord(row + save_attached::kStartDelay);
    animation->number = ReadSaveWord(row + save_attached::kNumber);
  }
}

void RestoreOriginalSavedEntityRecords(int descriptor, uint32_t count) {
  g_loadedRecords.clear();
  g_loadedRecords.reserve(count);
  g_savedEntityIndex.clear();
  g_savedEntityIndex.reserve(count);
  uint32_t missing = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t record[save_entity::kMaximumSize];
    uint32_t entityClass = ReadStoredRecord(descriptor, record);
    ClearStoredNothing(record, entityClass);
    OriginalEntity* entity = entityClass >= 1 && entityClass <= kEntityClassCount
                                 ? AllocateOriginalEntityByClass(entityClass)
                                 : nullptr;
    if (entity != nullptr) {
      RestoreOriginalSavedEntityImage(entity, record,
                                      static_cast<int32_t>(ReadSaveWord(record + save_entity::kUpdateCallback)),
                                      static_cast<int32_t>(ReadSaveWord(record + save_entity::kDrawCallback)));
      g_savedEntityIndex.push_back({EntityExtension(entity)->saveIndex, entity});
    } else {
      ++missing;
    }
    // Mended: a record without its entity still consumes its extras, so
    // the rest of the file is read in step.
    ReadExtras(descriptor, entity, entityClass, record);
    g_loadedRecords.push_back({entity, ReadSaveWord(record + save_entity::kRootChildCount)});
  }
  if (missing > 0)
    ReferenceLog("load: %lu stored entities could not be allocated; their records are skipped",
                 static_cast<unsigned long>(missing));
  std::sort(g_savedEntityIndex.begin(), g_savedEntityIndex.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  g_savedEntityIndexValid = true;
}

void RestoreOriginalSavedActionTrees(int descriptor) {
  for (const LoadedRecord& loaded : g_loadedRecords) {
    OriginalEntity* entity = loaded.entity;
    if (entity == nullptr) {
      ReadActions(descriptor, nullptr, loaded.rootChildren, false);
      continue;
    }
    OriginalEntityActionNode& root = entity->actionRoot;
    auto current = static_cast<int32_t>(EntityLink(root.current));
    root.childCount = 0;
    root.firstChild = nullptr;
    root.current = nullptr;
    ReadActions(descriptor, &root, loaded.rootChildren, true);
    root.current = current >= 0 ? FindOriginalSavedAction(static_cast<OriginalEntityActionNode*>(root.firstChild),
                                                          root.childCount, current)
                                : nullptr;
  }
  g_loadedRecords.clear();
  g_loadedRecords.shrink_to_fit();
}

int CheckOriginalSavedEntityRoom(int descriptor, uint32_t count) {
  // Walks blocks 1 to 6 to block 7 and counts its records by class.
  int32_t start = OriginalSeek(descriptor, 0, 1);
  uint32_t byClass[kEntityClassCount + 1] = {};
  SkipOriginalSavedBytes(descriptor, kSaveStartupDefaultsSize + kSaveTagSize);
  static uint8_t player[kSavePlayerRecordSize];
  ReadOriginalSavedBytes(descriptor, player, sizeof player);
  SkipOriginalSavedBytes(descriptor, kSaveTagSize);
  for (uint32_t i = 0; i < kSaveMissionTextBlobs; ++i) ReadOriginalSavedBuffer(descriptor, nullptr);
  SkipOriginalSavedBytes(descriptor, kSaveTagSize +
                                         ReadSaveWord(player + kSavePlayerTreasureCount) * kSaveTreasureRowSize +
                                         kSaveTagSize + ReadSaveWord(player + kSavePlayerLetterCount) * kSaveLetterRowSize +
                                         kSaveTagSize);
  SkipOriginalSavedBytes(descriptor, static_cast<uint32_t>(ReadOriginalSavedI32(descriptor)) * save_attached::kRowSize +
                                         kSaveTagSize);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t record[save_entity::kMaximumSize];
    uint32_t entityClass = ReadStoredRecord(descriptor, record);
    if (entityClass >= 1 && entityClass <= kEntityClassCount) ++byClass[entityClass];
    if (entityClass == kShipClass)
      SkipOriginalSavedBytes(descriptor, ReadSaveWord(record + save_entity::kShipBoatCount) * save_entity::kBoatRowSize);
    int blobs = entityClass == kUnitClass ? 1 : entityClass == kBuildingClass ? 5 : 0;
    for (int b = 0; b < blobs; ++b) ReadOriginalSavedBuffer(descriptor, nullptr);
  }
  OriginalSeek(descriptor, start, 0);
  // The room: every record allocated at once, then given back.
  std::vector<void*> probes;
  int room = 1;
  for (uint32_t c = 1; c <= kEntityClassCount && room; ++c)
    for (uint32_t i = 0; i < byClass[c] && room; ++i) {
      void* block = g_entityBlockAllocator(OriginalEntityClassAllocationSize(c, 0));
      if (block == nullptr) room = 0;
      else probes.push_back(block);
    }
  for (void* block : probes) OriginalFree(block);
  return room;
}
