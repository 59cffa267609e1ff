// The governor's texts: 22 files of lines read once at start-up into
// resident tables of fixed-size slots. The audience's responses and papers
// read the replies and the office titles; the log book's letters read the
// replies too. The greetings, reactions and farewells stay resident unread.
#pragma once

#include <cstdint>

// Replies by response code, 1,024-byte slots. Slot 12 is the freedom of the
// town's reply, the file's thirteenth line.
constexpr uint32_t kGovernorReplyKinds = 13;
constexpr uint32_t kGovernorReplySlotBytes = 1024;
// Office titles by office number, 512-byte slots.
constexpr uint32_t kGovernorTitleCount = 20;
constexpr uint32_t kGovernorLineBytes = 512;
constexpr uint32_t kGovernorGreetSlots = 6;
constexpr uint32_t kGovernorFarewellSlots = 14;
constexpr uint32_t kGovernorTextFileCount = 22;

// A text file and the table its lines fill.
struct GovernorTextFile {
  const char* path;
  char* table;
  uint32_t slots;
  uint32_t slotBytes;
};
// In the order they are read.
extern const GovernorTextFile kGovernorTextFiles[kGovernorTextFileCount];

// Fills the 22 tables; a missing file leaves its table as it is.
void LoadOriginalGovernorText();
// The reply of a response code; empty for a code outside the table (it
// comes from saved data).
const char* OriginalGovernorReplyText(uint32_t kind);
// The title of an office; empty for an office outside the table.
const char* OriginalGovernorTitleText(uint32_t office);
