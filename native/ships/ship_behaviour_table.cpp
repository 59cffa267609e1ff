// "data/normal.txt": free text, upper-cased; tokens are runs of the
// characters of g_shipBehaviorCharset, anything else separates them. Each
// section word ("TRADE" ... "MISSION") may stand anywhere, even inside a
// longer word; the six lines that hold a token after it are the rows of
// ship types 0 to 5, each a run of "KEYWORD first second" items:
//   PATROL
//   F-OT 10 -2 X-SS 3 4
//   ...
// The file's last byte is not part of the text.
#include "ships/ship_behaviour_table.h"

#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "ships/image_vars.h"

char g_shipBehaviorCharset[38] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-";

namespace {

constexpr const char* kSectionWords[kShipBehaviorSections] = {"TRADE",        "GUARD",      "PATROL", "PIRATE",
                                                             "PIRATEHUNTER", "CONTROLLED", "MISSION"};
// Kept: tested in this order, so "X-SS" is found before "X-S".
constexpr const char* kKeywords[] = {"F-OT", "F-AT", "X-SS", "X-S", "F5",  "F4",   "F3",   "F2",
                                     "N",    "A-W",  "A-DO", "A-CC", "A-CS", "A-2", "A-SS", "A-X"};
constexpr int32_t kKeywordCount = 16;

struct Text {
  const char* bytes;
  uint32_t length;
  uint32_t at;
};

bool IsTokenChar(char c) { return c != 0 && strchr(g_shipBehaviorCharset, c) != nullptr; }

void SkipToken(Text* t) {
  while (t->at < t->length && IsTokenChar(t->bytes[t->at])) ++t->at;
}
void SkipSeparators(Text* t) {
  while (t->at < t->length && !IsTokenChar(t->bytes[t->at])) ++t->at;
}

bool StartsWith(const Text& t, const char* word) {
  size_t n = strlen(word);
  return t.length - t.at >= n && memcmp(t.bytes + t.at, word, n) == 0;
}

int32_t Keyword(const Text& t) {
  for (int32_t k = 0; k < kKeywordCount; ++k)
    if (StartsWith(t, kKeywords[k])) return k;
  return -1;
}

// Decimal with an optional sign; what is not a number reads as 0. Wraps on
// 32 bits like the game's conversion of long numbers.
int32_t ReadInteger(Text* t) {
  uint32_t at = t->at, value = 0;
  bool negative = at < t->length && t->bytes[at] == '-';
  if (negative || (at < t->length && t->bytes[at] == '+')) ++at;
  for (; at < t->length && t->bytes[at] >= '0' && t->bytes[at] <= '9'; ++at) value = value * 10 + (t->bytes[at] - '0');
  SkipToken(t);
  SkipSeparators(t);
  return static_cast<int32_t>(negative ? 0u - value : value);
}

// False when no line break ends the row.
bool ReadRow(Text* t, uint32_t section, uint32_t row) {
  const void* lineBreak = memchr(t->bytes + t->at, '\n', t->length - t->at);
  if (lineBreak == nullptr) return false;
  auto end = static_cast<uint32_t>(static_cast<const char*>(lineBreak) - t->bytes);
  for (uint32_t entry = 0; t->at < end;) {
    SkipSeparators(t);
    int32_t keyword = Keyword(*t);
    SkipToken(t);
    SkipSeparators(t);
    // Mended: a token that starts with no keyword is passed over.
    if (keyword < 0) continue;
    int32_t first = ReadInteger(t);
    int32_t second = ReadInteger(t);
    // Mended: a line holds at most 32 entries; more are read and dropped.
    if (entry >= kShipBehaviorEntries) continue;
    int32_t* words = OriginalShipBehaviorEntry(section, row, entry++);
    words[0] = second, words[1] = first, words[2] = keyword;
  }
  return true;
}

// The rows read: 0 for a section the text lacks.
uint32_t ReadSection(const char* text, uint32_t length, uint32_t section) {
  const char* word = kSectionWords[section];
  size_t n = strlen(word);
  const char* found = nullptr;
  for (uint32_t i = 0; found == nullptr && i + n <= length; ++i)
    if (memcmp(text + i, word, n) == 0) found = text + i;
  if (found == nullptr) return 0;
  Text t{text, length, static_cast<uint32_t>(found - text)};
  SkipToken(&t);
  SkipSeparators(&t);
  uint32_t rows = 0;
  for (uint32_t row = 0; row < kShipBehaviorRows; ++row) rows += ReadRow(&t, section, row);
  return rows;
}

}  // namespace

int32_t* OriginalShipBehaviorEntry(uint32_t section, uint32_t row, uint32_t entry) {
  return g_shipClassBehaviorTable + ((section * kShipBehaviorRows + row) * kShipBehaviorEntries + entry) *
                                        kShipBehaviorEntryWords;
}

int LoadOriginalShipClassBehaviorTable(const char* path) {
  memset(g_shipClassBehaviorTable, 0, sizeof(g_shipClassBehaviorTable));
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return 0;
  char* text = reinterpret_cast<char*>(data);
  // Kept: the last byte is dropped, so a final line break goes and an entry
  // line that ends the file is not read.
  uint32_t length = size == 0 ? 0 : size - 1;
  for (uint32_t i = 0; i < length; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  uint32_t shortSections = 0;
  const char* first = nullptr;
  for (uint32_t section = 0; section < kShipBehaviorSections; ++section)
    if (ReadSection(text, length, section) < kShipBehaviorRows && shortSections++ == 0) first = kSectionWords[section];
  OriginalFree(data);
  // The rows it lacks stay empty: those ships take no orders from it.
  if (shortSections > 0)
    LogFileFault("ship behaviour", path, "lacks rows in %lu of its %lu sections, first %s; those rows stay empty",
                 shortSections, kShipBehaviorSections, first);
  return 1;
}
