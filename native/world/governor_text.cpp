// The governor text files, all alike, read in text mode (CR LF reads as LF):
//   "%d"   the entry count, leading white space skipped
//   "%c"   one character dropped: the count line's line break
//   lines  the entries, each up to its line feed (not stored); an empty
//          line is an empty entry, the end of the file ends every entry
// Lines longer than a slot are cut to the slot less its NUL; entries past
// the table are read and dropped.
#include "world/governor_text.h"

#include "runtime/file_streams.h"
#include "world/image_vars.h"

const char* g_governorNationNames[8] = {"English", "French", "Spanish",        "Dutch",
                                        "Danish",  "Your",   "Enemy Pirate's", "Local"};

namespace {

constexpr uint32_t kSix = kGovernorGreetSlots;
constexpr uint32_t kLine = kGovernorLineBytes;

}  // namespace

// The paths stand as the game spells them; the path layer matches every
// component without regard to case.
const GovernorTextFile kGovernorTextFiles[kGovernorTextFileCount] = {
    {"Data/GovernorText/Greets.txt", g_governorGreetLines, kSix, kLine},
    {"Data/GovernorText/Leader_Greets.txt", g_governorLeaderGreetLines, kSix, kLine},
    {"Data/GovernorText/Soldier_Greets.txt", g_governorSoldierGreetLines, kSix, kLine},
    {"Data/GovernorText/Pirate_Greets.txt", g_governorPirateGreetLines, kSix, kLine},
    {"Data/GovernorText/Coward_Reaction.txt", g_governorCowardReactionLines, kSix, kLine},
    {"Data/GovernorText/Greedy_Reaction.txt", g_governorGreedyReactionLines, kSix, kLine},
    {"Data/GovernorText/Law_Reaction.txt", g_governorLawReactionLines, kSix, kLine},
    {"Data/GovernorText/Dis_Reaction.txt", g_governorDisReactionLines, kSix, kLine},
    {"Data/GovernorText/Proud_Reaction.txt", g_governorProudReactionLines, kSix, kLine},
    {"Data/GovernorText/War_Reaction.txt", g_governorWarReactionLines, kSix, kLine},
    {"Data/GovernorText/Leader_Coward_Reaction.txt", g_governorLeaderCowardLines, kSix, kLine},
    {"Data/governortext/Leader_Greedy_Reaction.txt", g_governorLeaderGreedyLines, kSix, kLine},
    {"Data/governortext/Leader_Law_Reaction.txt", g_governorLeaderLawLines, kSix, kLine},
    {"Data/governortext/Leader_Dis_Reaction.txt", g_governorLeaderDisLines, kSix, kLine},
    {"Data/governortext/Leader_Proud_Reaction.txt", g_leaderProudReactionText, kSix, kLine},
    {"Data/governortext/Leader_War_Reaction.txt", g_governorLeaderWarLines, kSix, kLine},
    {"Data/GovernorText/Soldier_Reaction.txt", g_soldierReactionText, kSix, kLine},
    {"Data/GovernorText/Leader_Reaction.txt", g_governorLeaderReactionLines, kSix, kLine},
    {"Data/GovernorText/Pirate_Reaction.txt", g_governorPirateReactionLines, kSix, kLine},
    {"Data/GovernorText/farewell.txt", g_governorFarewellLines, kGovernorFarewellSlots, kLine},
    {"Data/GovernorText/reply.txt", g_governorReplyText, kGovernorReplyKinds, kGovernorReplySlotBytes},
    {"Data/GovernorText/titles.txt", g_governorTitlesText, kGovernorTitleCount, kLine},
};

namespace {

// Reads one entry to its line feed into slot (null: dropped). 0 at the end
// of the file, which ends this entry and every later one.
int ReadEntry(File32Shell* file, char* slot, uint32_t capacity) {
  uint32_t length = 0;
  int more = 1;
  for (;;) {
    char c = 0;
    if (OriginalFscanf(file, "%c", &c) != 1) {
      more = 0;
      break;
    }
    if (c == '\n') break;
    if (slot != nullptr && length < capacity) slot[length++] = c;
  }
  if (slot != nullptr) slot[length] = '\0';
  return more;
}

void LoadFile(const GovernorTextFile& f) {
  File32Shell* file = OriginalFopen(f.path, "r");
  if (file == nullptr) return;
  int32_t count = 0;
  OriginalFscanf(file, "%d", &count);
  char separator = 0;
  OriginalFscanf(file, "%c", &separator);
  for (int32_t i = 0; i < count; ++i) {
    char* slot =
        static_cast<uint32_t>(i) < f.slots ? f.table + size_t{static_cast<uint32_t>(i)} * f.slotBytes : nullptr;
    if (!ReadEntry(file, slot, f.slotBytes - 1)) break;
  }
  OriginalFclose(file);
}

}  // namespace

void LoadOriginalGovernorText() {
  for (const GovernorTextFile& f : kGovernorTextFiles) LoadFile(f);
}

// Mended: a kind past the table would read beyond the texts.
const char* OriginalGovernorReplyText(uint32_t kind) {
  if (kind >= kGovernorReplyKinds) return "";
  return g_governorReplyText + kind * kGovernorReplySlotBytes;
}

const char* OriginalGovernorTitleText(uint32_t office) {
  if (office >= kGovernorTitleCount) return "";
  return g_governorTitlesText + office * kGovernorLineBytes;
}
