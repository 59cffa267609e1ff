#include "frontend/hall_of_fame.h"

#include <cstring>

#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/format.h"
#include "save/save_guard.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int kReadFlags = kOpenBinary;
constexpr int kWriteFlags = kOpenBinary | kOpenTruncate | kOpenCreate | kOpenWriteOnly;
constexpr int kOwnerReadWrite = kPermissionRead | kPermissionWrite;

// Invented captains of the first hall, best first.
#define SM_HALL_OF_FAME_DEFAULTS                                                \
  {                                                                             \
    {"Abel Thornquist", "1694 - 1697", "Gull's Reckoning", 50437, 897, 28},     \
        {"Maren Oakhollow", "1654 - 1671", "Saltmarrow", 40170, 15876, 28},     \
        {"Tobiah Quell", "1719 - 1722", "Brine Widow", 25371, 5045, 29},        \
        {"Isolde Varrick", "1667 - 1669", "Red Lantern", 20296, 25987, 28},     \
        {"Corwin Stapleheart", "1716 - 1718", "Night Heron", 15860, 20071, 29}, \
        {"Ysolda Penhallow", "1718 - 1723", "Merry Tithe", 10453, 3276, 30},    \
        {"Jory Blackwattle", "1718 - 1718", "Cinder Jack", 5285, 5614, 30},     \
        {"Hesper Lowmoor", "1695 - 1701", "Silent Purse", 4749, 1986, 31},      \
        {"Ambrose Fettle", "1717 - 1718", "Little Comfort", 2996, 125, 31}, {   \
      "Wenna Coldharbour", "1724 - 1725", "Fair Chance", 1241, 2, 31            \
    }                                                                           \
  }

constexpr HallOfFameRow kDefaultRows[kHallOfFameRowCount] = SM_HALL_OF_FAME_DEFAULTS;

void CopyText(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  OriginalSnprintf(field, size, "%s", text);
}

// Mended: the file's texts are shown as NUL-terminated strings, so each
// field is made to end inside itself.
void TerminateTexts(HallOfFameRow& row) {
  row.name[sizeof row.name - 1] = 0;
  row.career[sizeof row.career - 1] = 0;
  row.flagship[sizeof row.flagship - 1] = 0;
}

uint32_t Scaled(uint32_t fame, uint32_t percent) { return fame * percent / 100; }

}  // namespace

HallOfFameRow g_hallOfFameRows[kHallOfFameRowCount] = SM_HALL_OF_FAME_DEFAULTS;

void ResetOriginalHallOfFameDefaults() { memcpy(g_hallOfFameRows, kDefaultRows, sizeof kDefaultRows); }

void MaskOriginalHallOfFameRows(const HallOfFameRow* rows, uint8_t* out) {
  memcpy(out, rows, kHallOfFameFileBytes);
  for (uint32_t i = 0; i < kHallOfFameFileBytes; ++i) out[i] ^= kHallOfFameMask;
}

void UnmaskOriginalHallOfFameRows(const uint8_t* bytes, HallOfFameRow* rows) {
  uint8_t plain[kHallOfFameFileBytes];
  for (uint32_t i = 0; i < kHallOfFameFileBytes; ++i) plain[i] = bytes[i] ^ kHallOfFameMask;
  memcpy(rows, plain, kHallOfFameFileBytes);
}

void ReadOriginalHallOfFame() {
  int descriptor = OriginalOpen(kHallOfFamePath, kReadFlags);
  if (descriptor < 0) return;
  if (!SaveGuardCheckMinimumLoad(descriptor, kHallOfFameFileBytes, "HallOfFame.dat")) {
    OriginalClose(descriptor);
    return;
  }
  uint8_t bytes[kHallOfFameFileBytes];
  for (uint32_t r = 0; r < kHallOfFameRowCount; ++r) {
    if (OriginalRead(descriptor, bytes + r * sizeof(HallOfFameRow), sizeof(HallOfFameRow)) !=
        static_cast<int>(sizeof(HallOfFameRow))) {
      OriginalClose(descriptor);
      return;
    }
  }
  OriginalClose(descriptor);
  UnmaskOriginalHallOfFameRows(bytes, g_hallOfFameRows);
  for (HallOfFameRow& row : g_hallOfFameRows) TerminateTexts(row);
}

void WriteOriginalHallOfFame() {
  OriginalMakeDirectory("SavedGames");
  int descriptor = OriginalOpen(kHallOfFamePath, kWriteFlags, kOwnerReadWrite);
  if (descriptor < 0) return;
  uint8_t bytes[kHallOfFameFileBytes];
  MaskOriginalHallOfFameRows(g_hallOfFameRows, bytes);
  for (uint32_t r = 0; r < kHallOfFameRowCount; ++r)
    OriginalWrite(descriptor, bytes + r * sizeof(HallOfFameRow), sizeof(HallOfFameRow));
  OriginalClose(descriptor);
}

void ScoreOriginalCareerEnd() {
  uint32_t& fame = og_alias_g_playerScoreTotal;
  if (g_endgameOutcomeState == kCareerStateRunning) {
    switch (g_endgameOutcomeCode) {
      case 0:
      case 2:
      case 3: g_endgameOutcomeState = kCareerEndKilled, fame = Scaled(fame, 75); break;
      case 4: g_endgameOutcomeState = kCareerEndVotedOut, fame = Scaled(fame, 50); break;
      case 5: g_endgameOutcomeState = kCareerEndRetired; break;
      default: g_endgameOutcomeState = kCareerStateNone; break;
    }
  } else if (g_endgameOutcomeState == kCareerEndHanged) {
    fame = Scaled(fame, 25);
  }
}

int EnterOriginalCareerIntoRows(HallOfFameRow* rows, uint32_t fame, const char* career, uint32_t endCode) {
  uint32_t at = 0;
  while (at < kHallOfFameRowCount && rows[at].fame >= fame) ++at;
  if (at == kHallOfFameRowCount) return 0;
  memmove(&rows[at + 1], &rows[at], (kHallOfFameRowCount - 1 - at) * sizeof(HallOfFameRow));
  HallOfFameRow& row = rows[at];
  memset(&row, 0, sizeof row);
  CopyText(row.name, sizeof row.name, og_alias_g_currentPlayerName);
  CopyText(row.career, sizeof row.career, career);
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr) OriginalSnprintf(row.flagship, sizeof row.flagship, "%.63s", flagship->shipName);
  row.fame = fame;
  row.infamy = static_cast<uint32_t>(og_alias_g_visitScore);
  row.endCode = endCode;
  return 1;
}

int EnterOriginalCareerInHallOfFame() {
  if (g_endgameOutcomeState == kCareerStateNone) return 0;
  char career[sizeof(HallOfFameRow::career)];
  OriginalSnprintf(career, sizeof career, "%d - %d", static_cast<int32_t>(og_alias_g_startupDefaults.startYear),
                   static_cast<int32_t>(g_currentDate.year));
  return EnterOriginalCareerIntoRows(g_hallOfFameRows, og_alias_g_playerScoreTotal, career, g_endgameOutcomeState);
}
