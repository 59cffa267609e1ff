// Blocks 7 and 8: the entities by class with their references replaced, and
// their action trees.
#include <cstring>

#include "entity/action_tree.h"
#include "entity/callback_table.h"
#include "entity/entity.h"
#include "entity/object_panels.h"
#include "gfx/animation_bundle.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "runtime/arena.h"
#include "runtime/file_entries.h"
#include "save/image_vars.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "ships/attack_paths.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"
#include "ships/ship_panels.h"
#include "town/animation_lookup.h"

namespace {

constexpr int kNodeNumberParameter = 4;         // the fourth parameter word holds the node's number
constexpr uint32_t kSpriteFrameStep = 0x10000;  // the instance's step is a sprite frame

const OriginalAnimationDescriptor* g_saveAnimationDescriptors = nullptr;

OriginalEntity* NextOnRing(OriginalEntity* entity) { return static_cast<OriginalEntity*>(entity->ringNext); }

}  // namespace

uint32_t PackOriginalSavedEntity(OriginalEntity* entity, uint8_t* out) {
  switch (entity->entityClass) {
    case kShipClass: Pack_OriginalShip(out, reinterpret_cast<OriginalShip*>(entity)); break;
    case kEffectClass:
      Pack_OriginalBuildingMarkerEffect(out, reinterpret_cast<OriginalBuildingMarkerEffect*>(entity));
      break;
    case kCarrierClass: Pack_OriginalImpactCarrier(out, reinterpret_cast<OriginalImpactCarrier*>(entity)); break;
    case kUnitClass: Pack_OriginalUnit(out, reinterpret_cast<OriginalUnit*>(entity)); break;
    case kBuildingClass: Pack_OriginalBuilding(out, reinterpret_cast<OriginalBuilding*>(entity)); break;
    case kTownObjectClass: Pack_OriginalClass7Entity(out, reinterpret_cast<OriginalClass7Entity*>(entity)); break;
    case kTownDecorationClass:
      Pack_OriginalTownDecoration(out, reinterpret_cast<OriginalTownDecoration*>(entity));
      break;
    case kNodeMarkerClass: Pack_OriginalClass11Entity(out, reinterpret_cast<OriginalClass11Entity*>(entity)); break;
    case kClass14: Pack_OriginalClass14Entity(out, reinterpret_cast<OriginalClass14Entity*>(entity)); break;
    case kCarriedMarkerClass: Pack_OriginalClass16Entity(out, reinterpret_cast<OriginalClass16Entity*>(entity)); break;
    case 5:
    case 10:
    case 12:
    case kTrackPointClass:
    case 15: Pack_OriginalPlainEntity(out, reinterpret_cast<OriginalPlainEntity*>(entity)); break;
    default: return 0;
  }
  return kCampaignEntitySizes[entity->entityClass];
}
static_assert(kFileSize_OriginalShip == save_entity::kMaximumSize && kFileSize_OriginalPlainEntity == 160);

namespace {

uint32_t CountAt(const uint8_t* record, uint32_t offset, uint32_t bytes) {
  if (bytes == 1) return record[offset];
  if (bytes == 2) return static_cast<uint32_t>(record[offset] | record[offset + 1] << 8);
  return ReadSaveWord(record + offset);
}

int32_t AttachedAnimationNumber(uint32_t link) {
  auto* animation = EntityFromLink<OriginalAttachedAnimation>(link);
  return animation != nullptr ? static_cast<int32_t>(animation->number) : 0;
}

// One replaced field of the record; raw is the record as packed, with its
// addresses.
void ReplaceField(const SaveReplacedField& field, OriginalEntity* entity, uint8_t* record, const uint8_t* raw) {
  using K = SaveFieldKind;
  uint32_t flags = ReadSaveWord(raw + save_entity::kFlags);
  uint32_t repeat = field.repeat;
  uint32_t listed = repeat;
  if (field.kind == K::EntityList) {
    uint32_t count = CountAt(raw, field.countOffset, field.countBytes);
    listed = count < field.repeat ? count : field.repeat;
  }
  for (uint32_t i = 0; i < repeat; ++i) {
    uint32_t offset = field.offset + 4 * i;
    // Mended: a list's slots past its count would carry this process's
    // addresses; they are stored as nothing.
    if (i >= listed) {
      StoreSaveWord(record + offset, 0);
      continue;
    }
    uint32_t value = ReadSaveWord(raw + offset);
    int32_t stored = 0;
    switch (field.kind) {
      case K::EntityIndex:
      case K::EntityList: stored = OriginalSaveEntityIndex(value); break;
      case K::LeaderIndex:
        stored = (flags & field.leaderFlag) != 0 ? static_cast<int32_t>(value) : OriginalSaveEntityIndex(value);
        break;
      case K::BoatOwner:
        stored = reinterpret_cast<OriginalShip*>(entity)->shipType >= kShipTypeRowingBoat
                     ? OriginalSaveEntityIndex(value)
                     : 0;
        break;
      case K::AttachedAnimation: stored = AttachedAnimationNumber(value); break;
      case K::AnimationPair: StoreOriginalSaveAnimationPair(record + offset, raw + offset); continue;
      case K::AnimationDescriptor: {
        AnimationBundle* bundle = FindOriginalAnimationBundleForDirection(
            EntityFromLink<OriginalAnimationNode>(ReadSaveWord(raw + save_entity::kAnimation)));
        stored = OriginalSaveAnimationDescriptorIndex(bundle);
        break;
      }
      case K::AttackPathEntry:
        stored = static_cast<int32_t>(SaveOriginalShipAttackPathWord(reinterpret_cast<OriginalShip*>(entity)));
        break;
      case K::Template: {
        uint32_t number = entity->entityClass == kShipClass
                              ? OriginalShipPanelSavedTemplate(reinterpret_cast<OriginalShip*>(entity))
                              : GetOriginalObjectUiTemplateIndex(EntityFromLink<void>(value));
        stored = static_cast<int32_t>(number & 0xff);
        break;
      }
      case K::Zero: stored = 0; break;
      case K::Callback: stored = QueryOriginalActionCallbackTableIndex(EntityFromLink<void>(value)); break;
      case K::ActionNode: stored = OriginalSaveActionNodeIndex(value); break;
      case K::OwnIndex: stored = static_cast<int32_t>(EntityExtension(entity)->saveIndex); break;
    }
    StoreSaveWord(record + offset, static_cast<uint32_t>(stored));
  }
}

// As many rows as the record's count, which the reader and the scanner
// trust: a rowing boat's field at 1044 names its ship, not a chain of boats,
// and a chain shorter than the count is filled with empty rows.
void WriteShipBoats(int descriptor, const OriginalShip* ship, const uint8_t* raw) {
  auto* boat = ship->shipType >= kShipTypeRowingBoat
                   ? nullptr
                   : EntityFromLink<OriginalShipLinkedRecord>(ReadSaveWord(raw + 1044));
  uint32_t count = ReadSaveWord(raw + save_entity::kShipBoatCount);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t saved[kOriginalBoatSavedSize] = {};
    if (boat != nullptr) {
      WriteOriginalShipBoatSavedForm(boat, saved);
      boat = boat->next;
    }
    OriginalWrite(descriptor, saved, sizeof saved);
  }
}

// A buffer stored as a blob of count items: the reader sizes it from the
// count, so the length is the count's, not the allocation's.
void WriteItemBlob(int descriptor, uint32_t link, uint32_t count, uint32_t itemSize) {
  void* buffer = EntityFromLink<void>(link);
  if (buffer == nullptr || count == 0) {
    WriteOriginalSaveLengthPrefixedBlob(descriptor, nullptr, 0);
    return;
  }
  WriteOriginalSaveLengthPrefixedBlob(descriptor, buffer, count * itemSize);
}

// The building's five buffers, by the address each blob's field held.
constexpr uint32_t kBuildingBufferFields[5] = {248, 256, 260, 268, 460};
constexpr uint32_t kUnitItemBuffer = 324;

void WriteExtras(int descriptor, OriginalEntity* entity, const uint8_t* raw) {
  uint32_t entityClass = entity->entityClass;
  if (entityClass == kShipClass) {
    WriteShipBoats(descriptor, reinterpret_cast<OriginalShip*>(entity), raw);
  } else if (entityClass == kUnitClass) {
    WriteItemBlob(descriptor, ReadSaveWord(raw + kUnitItemBuffer), CountAt(raw, save_entity::kUnitItemCount, 2),
                  save_entity::kUnitItemSize);
  } else if (entityClass == kBuildingClass) {
    for (int i = 0; i < 5; ++i) {
      const save_entity::BufferBlob& blob = save_entity::kBuildingBlobs[i];
      WriteItemBlob(descriptor, ReadSaveWord(raw + kBuildingBufferFields[i]),
                    CountAt(raw, blob.countOffset, blob.countBytes), blob.itemSize);
    }
  }
}

}  // namespace

void StoreOriginalSaveAnimationPair(uint8_t* out, const uint8_t* raw) {
  StoreSaveWord(out, static_cast<uint32_t>(OriginalSaveAnimationNodeIndex(ReadSaveWord(raw))));
  uint32_t step = ReadSaveWord(raw + 4);
  int32_t index = (ReadSaveWord(raw + 12) & kSpriteFrameStep) != 0
                      ? FindOriginalSpriteFrameIndexInBundles(EntityFromLink<void>(step))
                      : OriginalSaveAnimationNodeIndex(step);
  StoreSaveWord(out + 4, static_cast<uint32_t>(index));
}

int32_t OriginalSaveAnimationDescriptorIndex(const AnimationBundle* bundle) {
  return FindOriginalListNodeIndex(g_saveAnimationDescriptors, bundle);
}

void SetOriginalSaveAnimationDescriptors(const OriginalAnimationDescriptor* table) {
  g_saveAnimationDescriptors = table;
}

const OriginalAnimationDescriptor* OriginalSaveAnimationDescriptors() { return g_saveAnimationDescriptors; }

uint32_t ReadSaveWord(const uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24;
}

void StoreSaveWord(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

int32_t OriginalSaveEntityIndex(uint32_t link) {
  OriginalEntity* entity = EntityFromLink(link);
  // A class-8 entity is numbered but never stored, so nothing may name it.
  if (entity == nullptr || (entity->flags & kEntityReleased) != 0 || entity->entityClass == kSceneryClass) return -1;
  return static_cast<int32_t>(EntityExtension(entity)->saveIndex);
}

int32_t OriginalSaveAnimationNodeIndex(uint32_t link) {
  auto* node = EntityFromLink<OriginalAnimationNode>(link);
  return node != nullptr ? static_cast<int32_t>(node->nodeNumber) : -1;
}

int32_t OriginalSaveActionNodeIndex(uint32_t link) {
  auto* node = EntityFromLink<OriginalEntityActionNode>(link);
  return node != nullptr ? static_cast<int32_t>(*OriginalActionParameter(node, kNodeNumberParameter)) : -1;
}

void ForEachOriginalSavedEntity(void (*visit)(OriginalEntity* entity, void* context), void* context) {
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t i = 0; i < og_alias_g_activeEntityCount && entity != nullptr; ++i, entity = NextOnRing(entity))
    visit(entity, context);
  entity = static_cast<OriginalEntity*>(og_alias_g_inactiveEntityHead);
  for (uint32_t i = 0; i < og_alias_g_inactiveEntityCount && entity != nullptr; ++i, entity = NextOnRing(entity))
    visit(entity, context);
}

void NumberOriginalEntityNodesForSave(OriginalEntityActionNode* root) {
  auto* child = static_cast<OriginalEntityActionNode*>(root->firstChild);
  for (uint32_t i = 0; i < root->childCount && child != nullptr;
       ++i, child = static_cast<OriginalEntityActionNode*>(child->siblingNext)) {
    NumberOriginalEntityNodesForSave(child);
    *OriginalActionParameter(child, kNodeNumberParameter) = g_saveIndexCounter++;
  }
}

void AssignOriginalEntitySaveIndices() {
  g_saveIndexCounter = 0;
  uint32_t next = 0;
  ForEachOriginalSavedEntity(
      [](OriginalEntity* entity, void* context) {
        EntityExtension(entity)->saveIndex = (*static_cast<uint32_t*>(context))++;
        NumberOriginalEntityNodesForSave(&entity->actionRoot);
      },
      &next);
}

void SerializeOriginalEntityRecordByClass(int descriptor, OriginalEntity* entity) {
  uint8_t raw[save_entity::kMaximumSize];
  uint8_t record[save_entity::kMaximumSize];
  uint32_t size = PackOriginalSavedEntity(entity, raw);
  if (size == 0) return;
  memcpy(record, raw, size);
  for (size_t i = 0; i < kSaveReplacedFieldCount; ++i) {
    const SaveReplacedField& field = kSaveReplacedFields[i];
    if (field.entityClass == 0 || field.entityClass == entity->entityClass) ReplaceField(field, entity, record, raw);
  }
  // Mended: the root's sibling and parent links would carry this process's
  // addresses; no reader uses them.
  memset(record + 60, 0, 12);
  int32_t length = static_cast<int32_t>(size);
  OriginalWrite(descriptor, &length, sizeof length);
  OriginalWrite(descriptor, record, size);
  WriteExtras(descriptor, entity, raw);
}

void SerializeOriginalGameEntityRecords(int descriptor, OriginalEntityActionNode* first, uint32_t count) {
  OriginalEntityActionNode* node = first;
  for (uint32_t i = 0; i < count && node != nullptr;
       ++i, node = static_cast<OriginalEntityActionNode*>(node->siblingNext)) {
    uint8_t row[save_action::kRowSize] = {};
    StoreSaveWord(row + save_action::kSiblings,
                  static_cast<uint32_t>(OriginalSaveActionNodeIndex(EntityLink(node->siblingNext))));
    StoreSaveWord(row + save_action::kSiblings + 4,
                  static_cast<uint32_t>(OriginalSaveActionNodeIndex(EntityLink(node->siblingPrevious))));
    StoreSaveWord(row + save_action::kParent,
                  static_cast<uint32_t>(OriginalSaveActionNodeIndex(EntityLink(node->parent))));
    StoreSaveWord(row + save_action::kFirstChild,
                  static_cast<uint32_t>(OriginalSaveActionNodeIndex(EntityLink(node->firstChild))));
    StoreSaveWord(row + save_action::kChildCount, node->childCount);
    StoreSaveWord(row + save_action::kCallback,
                  static_cast<uint32_t>(QueryOriginalActionCallbackTableIndex(node->callback)));
    StoreSaveWord(row + save_action::kFlags, node->flags);
    StoreSaveWord(row + save_action::kDepth, node->depth);
    StoreSaveWord(row + save_action::kValue, node->value);
    for (int p = 0; p < 5; ++p) StoreSaveWord(row + save_action::kParameter + 4 * p, *OriginalActionParameter(node, p));
    if ((node->flags & save_action::kEntityParameter) != 0) {
      StoreSaveWord(row + save_action::kParameter,
                    static_cast<uint32_t>(OriginalSaveEntityIndex(*OriginalActionParameter(node, 0))));
      StoreSaveWord(row + save_action::kParameter + 4, 0);
      StoreSaveWord(row + save_action::kParameter + 8, 0);
    }
    OriginalWrite(descriptor, row, sizeof row);
    if (node->firstChild != nullptr)
      SerializeOriginalGameEntityRecords(descriptor, static_cast<OriginalEntityActionNode*>(node->firstChild),
                                         node->childCount);
  }
}

void WriteOriginalSaveLengthPrefixedBlob(int descriptor, const void* buffer, uint32_t length) {
  if (buffer == nullptr)
    length = 0;
  else if (length == 0)
    length = OriginalAllocationSize(const_cast<void*>(buffer));
  int32_t stored = static_cast<int32_t>(length);
  OriginalWrite(descriptor, &stored, sizeof stored);
  if (length > 0) OriginalWrite(descriptor, buffer, length);
}

int32_t FindOriginalSpriteFrameIndexInBundles(const void* frame) {
  if (frame == nullptr) return -1;
  SpriteBundle* bundle = g_spriteBundleHead;
  for (int32_t b = 0; b < g_spriteBundleCount && bundle != nullptr; ++b, bundle = bundle->next) {
    for (uint32_t e = 0; e < bundle->entryCount; ++e) {
      const OriginalSpriteEntry& entry = bundle->entries[e];
      if ((entry.flags & kSpriteEntryUnloaded) != 0 || entry.frames == nullptr) continue;
      auto* frames = static_cast<const OriginalSpriteFrame*>(entry.frames);
      auto* wanted = static_cast<const OriginalSpriteFrame*>(frame);
      if (wanted >= frames && wanted < frames + entry.frameCount) return static_cast<int32_t>(wanted - frames);
    }
  }
  return -1;
}

int32_t FindOriginalListNodeIndex(const OriginalAnimationDescriptor* table, const AnimationBundle* bundle) {
  if (table == nullptr) return -1;
  for (int32_t i = 0; table[i].slot != nullptr; ++i)
    if (*table[i].slot == bundle && bundle != nullptr) return i;
  return -1;
}
