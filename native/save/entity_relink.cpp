// The entity side of a load after the records: the stored references
// become entities and attached animations again, the entities take their
// visual state once the saved view is entered, the inactive ones go back to
// their ring and the attached animations get their bundles.
#include <cstring>

#include "entity/entity.h"
#include "entity/world_grid.h"
#include "gfx/animation_player.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game_format.h"
#include "ships/attack_paths.h"
#include "ships/class14.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_panels.h"
#include "ships/ship_visual.h"
#include "town/class7.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "town/unit_behaviour_links.h"

namespace {

constexpr uint32_t kNearbyShipList = 776;
constexpr uint32_t kBuildingPairList = 448;
constexpr uint32_t kNearbyShipLimit = 64;
constexpr uint32_t kNearbyShipRadius = 2621440;
constexpr uint32_t kAttackPathWord = 1052;
constexpr int kObjectUiOverlays[2] = {2, 3};
constexpr int kFurtherOverlays[2] = {0, 1};

uint32_t CountAt(const uint8_t* record, uint32_t offset, uint32_t bytes) {
  if (bytes == 1) return record[offset];
  if (bytes == 2) return static_cast<uint32_t>(record[offset] | record[offset + 1] << 8);
  return ReadSaveWord(record + offset);
}

void Convert(uint8_t* form, uint32_t offset) {
  StoreSaveWord(form + offset,
                EntityLink(FindOriginalSavedEntity(static_cast<int32_t>(ReadSaveWord(form + offset)))));
}

// The stored references of one record, by the format's table; the other
// replaced fields wait for the visual pass or are rebuilt.
void ConvertReferences(OriginalEntity* entity, uint8_t* form) {
  using K = SaveFieldKind;
  uint32_t flags = entity->flags;
  for (size_t i = 0; i < kSaveReplacedFieldCount; ++i) {
    const SaveReplacedField& field = kSaveReplacedFields[i];
    if (field.entityClass != 0 && field.entityClass != entity->entityClass) continue;
    switch (field.kind) {
      case K::EntityIndex:
        for (uint32_t r = 0; r < field.repeat; ++r) Convert(form, field.offset + 4 * r);
        break;
      case K::EntityList: {
        if (entity->entityClass == kShipClass && field.offset == kNearbyShipList) break;  // rebuilt
        if (entity->entityClass == kBuildingClass && field.offset == kBuildingPairList) {
          // Mended: the list is cleared with its count; left as stored its
          // save indices would stand where entities are expected.
          memset(form + field.offset, 0, 4u * field.repeat);
          memset(form + field.countOffset, 0, field.countBytes);
          break;
        }
        uint32_t count = CountAt(form, field.countOffset, field.countBytes);
        for (uint32_t r = 0; r < field.repeat; ++r) {
          if (r < count)
            Convert(form, field.offset + 4 * r);
          else
            StoreSaveWord(form + field.offset + 4 * r, 0);  // past the count: nothing
        }
        break;
      }
      case K::LeaderIndex:
        if ((flags & field.leaderFlag) == 0) Convert(form, field.offset);
        break;
      case K::BoatOwner:
        // Mended: the writer stores the ship of every rowing boat (type 6
        // and above), so every one of them reads it back.
        if (reinterpret_cast<OriginalShip*>(entity)->shipType >= kShipTypeRowingBoat) Convert(form, field.offset);
        break;
      default: break;
    }
  }
}

void BindAttached(void** slot) {
  auto number = static_cast<int32_t>(EntityLink(*slot));
  OriginalAttachedAnimation* animation = FindOriginalAttachedAnimation(number);
  *slot = animation;
  if (animation != nullptr) animation->ownerSlot = slot;
}

void RelinkShip(OriginalShip* ship, const uint8_t* stored) {
  ClearOriginalSavedAnimation(&ship->header.animation);
  for (OriginalShipMarkerGroup& group : ship->mastGroups)
    for (void*& slot : group.attachments) BindAttached(&slot);
  for (OriginalShipSideGroup& group : ship->sideGroups)
    for (void*& slot : group.attachments) BindAttached(&slot);
  RestoreOriginalShipAttackPathWord(ship, ReadSaveWord(stored + kAttackPathWord));
}

void RelinkEntity(OriginalEntity* entity) {
  uint8_t stored[save_entity::kMaximumSize];
  uint8_t form[save_entity::kMaximumSize];
  uint32_t size = PackOriginalSavedEntity(entity, stored);
  if (size == 0) return;
  memcpy(form, stored, size);
  ConvertReferences(entity, form);
  // The record as converted; the live fields pack and unpack unchanged.
  void* update = entity->updateCallback;
  void* draw = entity->drawCallback;
  RestoreOriginalSavedEntityImage(entity, form, -1, -1);
  entity->updateCallback = update;
  entity->drawCallback = draw;
  if (entity->entityClass == kShipClass) RelinkShip(reinterpret_cast<OriginalShip*>(entity), stored);
  if (entity->entityClass == kUnitClass) {
    auto* unit = reinterpret_cast<OriginalUnit*>(entity);
    BindAttached(&unit->fuseAnimation);
    BindAttached(&unit->smokeAnimation);
  }
}

template <typename Visit>
void ForEachActive(Visit visit) {
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && entity != nullptr; ++i) {
    auto* next = static_cast<OriginalEntity*>(entity->ringNext);
    visit(entity);
    entity = next;
  }
}

// An instance holding its stored direction and step, selected again in the
// bundle; a stored -1 (or no bundle) leaves it cleared.
void SelectStored(AnimationInstance* instance, AnimationBundle* bundle) {
  auto direction = static_cast<int32_t>(EntityLink(instance->node));
  auto step = static_cast<int32_t>(EntityLink(instance->stepNode));
  ClearOriginalSavedAnimation(instance);
  if (direction < 0 || step < 0 || bundle == nullptr) return;
  if (!SelectAnimationDirectionAtStep(instance, bundle, static_cast<uint32_t>(direction), step))
    ClearOriginalSavedAnimation(instance);
}

void RestoreShipVisual(OriginalShip* ship) {
  uint32_t templateNumber = EntityLink(ship->objectUi) & 0xff;
  ship->objectUi = nullptr;
  AnimationInstance objectUi[2];
  for (int i = 0; i < 2; ++i) objectUi[i] = OriginalOverlayInstance(ship->overlayRecords[kObjectUiOverlays[i]]);
  RestoreOriginalShipObjectUi(ship, templateNumber, 1);
  ClearOriginalSavedAnimation(&ship->header.animation);
  for (int overlay : kFurtherOverlays) StoreOriginalOverlayInstance(&ship->overlayRecords[overlay], AnimationInstance{});
  SelectOriginalShipVisualState(ship);
  for (int i = 0; i < 2; ++i) {
    SelectStored(&objectUi[i], g_shipUiAnimationBundle);
    StoreOriginalOverlayInstance(&ship->overlayRecords[kObjectUiOverlays[i]], objectUi[i]);
  }
}

// Class 2: the bundle of its descriptor index at the stored direction and
// step, with its flags word and last word as stored.
void RestoreEffectVisual(OriginalEntity* effect) {
  AnimationInstance& instance = effect->animation;
  auto index = static_cast<int32_t>(instance.multiplier);
  AnimationBundle* bundle = FindOriginalAnimationDescriptorBundle(OriginalSaveAnimationDescriptors(), index);
  uint32_t flags = instance.flags, countdown = instance.countdown;
  SelectStored(&instance, bundle);
  if (instance.node == nullptr) return;
  instance.flags = flags;
  instance.countdown = countdown;
}

// Mended: the record's own names hold, so the collapse instance
// (destructionAnimation) is selected again and the panel icon's instance
// (iconAnimation) cleared.
void RestoreBuildingVisual(OriginalBuilding* building) {
  // The stored template number is no panel of this run, and nothing here
  // builds one again.
  building->objectUi = nullptr;
  building->header.animation.node = nullptr;
  building->header.animation.stepNode = nullptr;
  BindOriginalTownObjectResources(&building->header);
  SelectStored(&building->destructionAnimation, g_destructionAnimationBundle);
  ClearOriginalSavedAnimation(&building->iconAnimation);
}

void RestoreVisual(OriginalEntity* entity) {
  switch (entity->entityClass) {
    case kShipClass: RestoreShipVisual(reinterpret_cast<OriginalShip*>(entity)); break;
    case kEffectClass: RestoreEffectVisual(entity); break;
    case kUnitClass:
      ClearOriginalSavedAnimation(&entity->animation);
      RestoreOriginalUnitAnimation(reinterpret_cast<OriginalUnit*>(entity));
      break;
    case kBuildingClass: RestoreBuildingVisual(reinterpret_cast<OriginalBuilding*>(entity)); break;
    case kTownObjectClass:
      ResetOriginalTownEntityAnimation(entity, static_cast<int32_t>(EntityLink(entity->animation.node)),
                                       static_cast<int32_t>(EntityLink(entity->animation.stepNode)));
      break;
    case kTownDecorationClass:
      entity->animation.node = nullptr;
      entity->animation.stepNode = nullptr;
      BindOriginalTownObjectResources(entity);
      break;
    case kClass14: SelectOriginalClass14Animation(entity); break;
    case 15: SelectOriginalClass15Animation(entity, 0); break;
    case kSceneryClass: break;
    default: ClearOriginalSavedAnimation(&entity->animation); break;
  }
}

}  // namespace

void RelinkOriginalSavedEntities() {
  ForEachActive(RelinkEntity);
  // The nearby lists are not read back: each ship collects the ships
  // around it again.
  ForEachActive([](OriginalEntity* entity) {
    if (entity->entityClass != kShipClass) return;
    auto* ship = reinterpret_cast<OriginalShip*>(entity);
    memset(ship->nearbyShips, 0, sizeof ship->nearbyShips);
    ship->nearbyShipCount = static_cast<uint8_t>(CollectOriginalNearbyClassEntities(
        entity, kShipClass, reinterpret_cast<OriginalEntity**>(ship->nearbyShips), kNearbyShipLimit,
        kNearbyShipRadius));
  });
}

void RestoreOriginalSavedEntityVisuals() { ForEachActive(RestoreVisual); }

void ReturnOriginalSavedInactiveEntities() {
  ForEachActive([](OriginalEntity* entity) {
    if ((entity->flags & kEntityInactive) == 0) return;
    entity->flags &= ~kEntityInactive;
    MoveOriginalEntityToInactiveList(entity);
  });
}

void BindOriginalSavedAttachedAnimations() {
  OriginalAttachedAnimation* animation = g_activeAnimationHead;
  for (int32_t i = 0; i < g_activeAnimationCount && animation != nullptr;
       ++i, animation = static_cast<OriginalAttachedAnimation*>(animation->next)) {
    auto index = static_cast<int32_t>(EntityLink(animation->bundle));
    auto* bundle = FindOriginalAnimationDescriptorBundle(OriginalSaveAnimationDescriptors(), index);
    animation->bundle = bundle;
    SelectStored(&animation->animation, bundle);
  }
}
