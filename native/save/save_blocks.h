// The blocks of a saved game, in file order: every block but the last is
// followed by the tag. A block whose state another room owns is written and
// read through the form that room registers at start-up, so that the
// writer and the reader, walking the table in this order, name no screen.
#pragma once

#include <cstdint>

struct OriginalEntity;

enum SaveBlock : int32_t {
  SaveBlockStartupDefaults = 1,  // g_startupDefaults, 132 bytes
  SaveBlockPlayerRecord,         // the player record, 5,252 bytes
  SaveBlockMissionTexts,         // five blobs
  SaveBlockBuriedTreasures,      // 28 bytes a treasure
  SaveBlockLetters,              // 12 bytes a letter
  SaveBlockAttachedAnimations,   // count, then 44 bytes an animation
  SaveBlockEntities,             // one record an entity, class 8 skipped
  SaveBlockActions,              // the action trees, 56 bytes a node
  SaveBlockTowns,                // 85 towns with their recruit rows, then the governors
  SaveBlockMapFilters,           // the map state, a blob of 104 bytes
  SaveBlockTownTempFiles,        // 80 blobs, one a town's scratch file
  SaveBlockCamera,               // five i32
  SaveBlockBattleMessages,       // 280 bytes a ticker message
  SaveBlockWorldNodes,           // 2 bytes a world node
  SaveBlockMovieQueue,           // the movie pool, a blob of 460 bytes
  SaveBlockTownAlarms,           // two u8
  SaveBlockTownScene,            // 13 bytes
  SaveBlockBoatDeployment,       // three references, the rows, the category
  SaveBlockDockRecord,           // the post-battle record
  SaveBlockMissionEntity,        // 522 bytes of the mission record
  SaveBlockFrontPort,            // a blob of 56 bytes
  SaveBlockSelection,            // the selection head, the cadence tag
  SaveBlockGovernorDialogue,     // 16,420 bytes
  SaveBlockLandDeployment,       // a blob of 1,048 bytes
  SaveBlockSailingFlags,         // five 200-byte flag records
  SaveBlockTail,                 // prizes, letter history, gifts, repairs
};
constexpr int32_t kSaveBlockCount = SaveBlockTail;

// A block as its owner turns its state into the file's bytes and back:
// size bytes, stored bare or as a blob (the length first). restore answers
// 0 for bytes it refuses, and then keeps the live state.
struct SaveBlockForm {
  uint32_t size = 0;
  bool blob = false;
  void (*save)(uint8_t* out) = nullptr;
  int (*restore)(const uint8_t* in, uint32_t length) = nullptr;
};

// Refused with a log line naming the block for a number outside 1 to 26, a
// form without its size or calls, and a block registered twice.
bool RegisterOriginalSaveBlock(int32_t block, const SaveBlockForm& form);
// The registered form, or null.
const SaveBlockForm* OriginalSaveBlockForm(int32_t block);
// The block's name in the table above; "?" outside it.
const char* OriginalSaveBlockName(int32_t block);
void ResetOriginalSaveBlockTable();

// The battle ticker's messages (block 13), as many as the header counts:
// pack writes at most capacity 280-byte messages, each naming its entity by
// indexOf, and answers how many; restore appends one message with the entity
// entityAt gives, 0 when the ticker refuses it. Without a form a save
// stores no messages and a load skips them.
struct SaveBattleMessageForm {
  uint32_t (*count)() = nullptr;
  uint32_t (*pack)(uint8_t* out, uint32_t capacity, int32_t (*indexOf)(const OriginalEntity* entity)) = nullptr;
  int (*restore)(const uint8_t* in, uint32_t length, OriginalEntity* (*entityAt)(int32_t saveIndex)) = nullptr;
};
void SetOriginalSaveBattleMessageForm(const SaveBattleMessageForm& form);
const SaveBattleMessageForm& OriginalSaveBattleMessageForm();
