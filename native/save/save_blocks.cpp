#include "save/save_blocks.h"

#include "runtime/log.h"

namespace {

constexpr const char* kBlockNames[kSaveBlockCount] = {"SaveBlockStartupDefaults",
                                                      "SaveBlockPlayerRecord",
                                                      "SaveBlockMissionTexts",
                                                      "SaveBlockBuriedTreasures",
                                                      "SaveBlockLetters",
                                                      "SaveBlockAttachedAnimations",
                                                      "SaveBlockEntities",
                                                      "SaveBlockActions",
                                                      "SaveBlockTowns",
                                                      "SaveBlockMapFilters",
                                                      "SaveBlockTownTempFiles",
                                                      "SaveBlockCamera",
                                                      "SaveBlockBattleMessages",
                                                      "SaveBlockWorldNodes",
                                                      "SaveBlockMovieQueue",
                                                      "SaveBlockTownAlarms",
                                                      "SaveBlockTownScene",
                                                      "SaveBlockBoatDeployment",
                                                      "SaveBlockDockRecord",
                                                      "SaveBlockMissionEntity",
                                                      "SaveBlockFrontPort",
                                                      "SaveBlockSelection",
                                                      "SaveBlockGovernorDialogue",
                                                      "SaveBlockLandDeployment",
                                                      "SaveBlockSailingFlags",
                                                      "SaveBlockTail"};

SaveBlockForm g_saveBlockForms[kSaveBlockCount];
SaveBattleMessageForm g_saveBattleMessageForm;

bool InTable(int32_t block) { return block >= 1 && block <= kSaveBlockCount; }

}  // namespace

bool RegisterOriginalSaveBlock(int32_t block, const SaveBlockForm& form) {
  if (!InTable(block)) {
    ReferenceLog("save: no block %d in a saved game; its form is refused", static_cast<int>(block));
    return false;
  }
  if (form.size == 0 || form.save == nullptr || form.restore == nullptr) {
    ReferenceLog("save: block %d (%s) registered without its size or calls; refused", static_cast<int>(block),
                 OriginalSaveBlockName(block));
    return false;
  }
  SaveBlockForm& slot = g_saveBlockForms[block - 1];
  if (slot.save != nullptr) {
    ReferenceLog("save: block %d (%s) is registered twice; the second form is refused", static_cast<int>(block),
                 OriginalSaveBlockName(block));
    return false;
  }
  slot = form;
  return true;
}

const SaveBlockForm* OriginalSaveBlockForm(int32_t block) {
  if (!InTable(block) || g_saveBlockForms[block - 1].save == nullptr) return nullptr;
  return &g_saveBlockForms[block - 1];
}

const char* OriginalSaveBlockName(int32_t block) { return InTable(block) ? kBlockNames[block - 1] : "?"; }

void ResetOriginalSaveBlockTable() {
  for (SaveBlockForm& form : g_saveBlockForms) form = {};
  g_saveBattleMessageForm = {};
}

void SetOriginalSaveBattleMessageForm(const SaveBattleMessageForm& form) { g_saveBattleMessageForm = form; }

const SaveBattleMessageForm& OriginalSaveBattleMessageForm() { return g_saveBattleMessageForm; }
