// The running campaign into one slot file (saved_game_format.h): numbering,
// the header, blocks 1 to 26 with the tag after all but the last. Every
// write goes through the game's file entries, so the save guard writes a
// temporary file and replaces the slot file only after a complete write.
#include "save/save_writer.h"

#include <cstring>

#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/saved_game.h"
#include "save/saved_game_format.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr char kSaveDirectory[] = "SavedGames";
constexpr int kSaveOpenFlags = kOpenBinary | kOpenTruncate | kOpenCreate | kOpenWriteOnly;
constexpr int kSavePermissions = kPermissionRead | kPermissionWrite;
constexpr uint32_t kLogBookOpenFlag = 0x800;

// Mended: the texts are cut to their fields with a NUL after them; a longer
// text would have run into the next field.
void CopyField(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text != nullptr) strncpy(field, text, size - 1);
}

uint32_t CountSavedEntities() {
  uint32_t count = 0;
  ForEachOriginalSavedEntity(
      [](OriginalEntity* entity, void* context) {
        if (entity->entityClass != kSceneryClass) ++*static_cast<uint32_t*>(context);
      },
      &count);
  return count;
}

// The ticker's messages, packed once after the numbering, so that the
// header's count and block 13 agree however the ticker moves meanwhile.
struct PackedMessages {
  uint8_t* bytes = nullptr;
  uint32_t count = 0;
  bool whole = true;
};

PackedMessages PackBattleMessages() {
  PackedMessages packed;
  const SaveBattleMessageForm& form = OriginalSaveBattleMessageForm();
  uint32_t capacity = form.count != nullptr && form.pack != nullptr ? form.count() : 0;
  if (capacity == 0) return packed;
  packed.bytes = static_cast<uint8_t*>(OriginalMalloc(capacity * save_message::kRowSize));
  if (packed.bytes == nullptr) {
    ReferenceLog("save: no memory for %lu battle messages; the save fails", static_cast<unsigned long>(capacity));
    packed.whole = false;
    return packed;
  }
  // A released entity is stored as the ticker's "no entity", which a load
  // accepts; its index would name no stored record.
  packed.count = form.pack(packed.bytes, capacity,
                           [](const OriginalEntity* entity) { return OriginalSaveEntityIndex(EntityLink(entity)); });
  return packed;
}

void FillHeader(OriginalSaveHeader* header, const char* name, const char* description, uint32_t messages) {
  memset(header, 0, sizeof *header);
  memcpy(header->magic, kSaveMagic, sizeof header->magic);
  CopyField(header->name, sizeof header->name, name);
  CopyField(header->description, sizeof header->description, description);
  header->entityCount = CountSavedEntities();
  header->actionCount = g_allocatedActionCount;
  header->townCount = kSaveTownCount;
  header->battleMessageCount = messages;
  header->viewMode = g_savedViewMode;
  header->simState = g_savedSecondaryViewMode;
  static_assert(sizeof g_currentDate == 4 && sizeof og_pack_g_gameClockDay == 4);
  memcpy(&header->date, &g_currentDate, 4);
  memcpy(&header->clockDay, &og_pack_g_gameClockDay, 4);
  // The log book's switch is set while it is open, like its own bit.
  header->presentationFlags = __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & ~(kLogBookOpenFlag | kPresentationSwitching);
  header->selectedEntity = OriginalSaveEntityIndex(EntityLink(g_selectedEntity));
  header->cadenceLow = static_cast<uint32_t>(og_pack_g_currentEntityCadence);
  header->cadenceHigh = static_cast<uint32_t>(og_pack_g_currentEntityCadence >> 32);
}

void WriteEntityBlocks(int descriptor) {
  ForEachOriginalSavedEntity(
      [](OriginalEntity* entity, void* context) {
        if (entity->entityClass != kSceneryClass)
          SerializeOriginalEntityRecordByClass(*static_cast<int*>(context), entity);
      },
      &descriptor);
  WriteOriginalSaveTag(descriptor);
  ForEachOriginalSavedEntity(
      [](OriginalEntity* entity, void* context) {
        if (entity->entityClass != kSceneryClass)
          SerializeOriginalGameEntityRecords(*static_cast<int*>(context),
                                             static_cast<OriginalEntityActionNode*>(entity->actionRoot.firstChild),
                                             entity->actionRoot.childCount);
      },
      &descriptor);
  WriteOriginalSaveTag(descriptor);
}

}  // namespace

void SerializeOriginalGameToSaveFile(const char* path, const char* name, const char* description) {
  SaveGuardBeginSave();
  AssignOriginalEntitySaveIndices();
  NumberOriginalAttachedAnimations();
  OriginalMakeDirectory(kSaveDirectory);
  int descriptor = OriginalOpen(path, kSaveOpenFlags, kSavePermissions);
  if (descriptor < 0) return;
  PackedMessages messages = PackBattleMessages();
  OriginalSaveHeader header;
  FillHeader(&header, name, description, messages.count);
  OriginalWrite(descriptor, &header, sizeof header);
  WriteOriginalSaveLeadingBlocks(descriptor);
  WriteEntityBlocks(descriptor);
  if (!WriteOriginalSaveTrailingBlocks(descriptor, messages.bytes, messages.count) || !messages.whole)
    SaveGuardFail(descriptor);
  OriginalFree(messages.bytes);
  OriginalClose(descriptor);
}
