// The choice of a governor's movie variant, movie suffix and speech; the
// demo data writer applies the same choice to its governors.
#include <cstring>

#include "runtime/format.h"
#include "screens/port/governor_dialogue.h"
#include "screens/port/image_vars.h"

// Movie variants: by nation (rows 0-4), then pirate, leader and soldier.
int8_t g_governorMoodVariantsByNation[kGovernorNationRows * kGovernorVariantsPerRow] = {
    3, 10, 12, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 12, 26, 19,  // English
    3, 5,  8,  9,  10, 12, 14, 15, 17, 18, 19, 21, 22, 23, 24, 25, 26, 28, 30, 8,   // French
    3, 5,  9,  10, 12, 14, 15, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 30, 9,  22,  // Spanish
    8, 3,  5,  8,  9,  10, 12, 14, 15, 17, 18, 19, 21, 22, 23, 24, 25, 26, 28, 30,  // Dutch
    9, 3,  5,  9,  10, 12, 14, 15, 18, 19, 21, 22, 23, 24, 25, 26, 28, 30, 18, 26,  // Danish
};
int8_t g_governorMoodVariantsKind8[3 * kGovernorVariantsPerRow] = {
    16, 31, 16, 31, 16, 31, 16, 31, 16, 31, 16, 31, 16, 31, 16, 31, 16, 31, 16, 31,  // pirate
    2,  4,  6,  7,  11, 12, 13, 14, 15, 16, 29, 33, 33, 2,  4,  11, 13, 15, 16, 6,   // leader
    25, 32, 25, 32, 25, 32, 25, 32, 25, 32, 25, 32, 25, 32, 25, 32, 25, 32, 25, 32,  // soldier
};
const char* g_govGreetingVariantText[34] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                            "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23",
                                            "24", "25", "26", "27", "28", "29", "30", "31", "32", "33"};

namespace {

// Temperament stems in kind order, and the nations' speech folders and letters.
const char* const kStems[kGovernorTemperaments] = {"cow", "pr", "wa", "la", "gre", "dis"};
const char* const kNationWords[kGovernorNationRows] = {"ENGLISH", "FRENCH", "SPANISH", "DUTCH", "DANISH"};
const char kNationLetters[kGovernorNationRows] = {'e', 'f', 's', 'n', 'd'};
// Pirate speech by mood 1-6: default, and for a high score.
const char* const kPirateSpeech[kGovernorMoods] = {
    "Audio\\Speech\\Pirate\\pir2.wav", "Audio\\Speech\\Pirate\\pir2.wav", "Audio\\Speech\\Pirate\\pir3.wav",
    "Audio\\Speech\\Pirate\\pir4.wav", "Audio\\Speech\\Pirate\\pir5.wav", "Audio\\Speech\\Pirate\\pir6.wav"};
const char* const kPirateHighSpeech[kGovernorMoods] = {
    "Audio\\Speech\\Pirate\\pir3.wav", "Audio\\Speech\\Pirate\\pir4.wav",  "Audio\\Speech\\Pirate\\pir5.wav",
    "Audio\\Speech\\Pirate\\pir6.wav", "Audio\\Speech\\Pirate\\pir51.wav", "Audio\\Speech\\Pirate\\pir61.wav"};
const char* const kMovieSuffixes[kGovernorMoods + 1] = {"neut.smk", "ang.smk",   "cont.smk", "host.smk",
                                                        "fre.smk",  "host2.smk", "jov.smk"};

constexpr size_t kSpeechPathBytes = 48;
using SpeechPath = char[kSpeechPathBytes];

// The speech tables, built once by their rules.
struct SpeechTables {
  SpeechPath governor[kGovernorNationRows * kGovernorTemperaments][kGovernorMoods];
  SpeechPath soldier[kGovernorNationRows][kGovernorMoods];
  SpeechPath leader[kGovernorTemperaments][kGovernorMoods];
  SpeechTables() {
    for (uint32_t m = 0; m < kGovernorMoods; ++m) {
      for (uint32_t n = 0; n < kGovernorNationRows; ++n) {
        for (uint32_t k = 0; k < kGovernorTemperaments; ++k)
          OriginalSnprintf(governor[n * kGovernorTemperaments + k][m], kSpeechPathBytes,
                           "Audio\\Speech\\%sGOVERNOR\\%cgov%s%d.wav", kNationWords[n], kNationLetters[n], kStems[k],
                           static_cast<int>(m + 1));
        OriginalSnprintf(soldier[n][m], kSpeechPathBytes, "Audio\\Speech\\%sSOLDIER\\%csol%d.wav", kNationWords[n],
                         kNationLetters[n], static_cast<int>(m + 1));
      }
      for (uint32_t k = 0; k < kGovernorTemperaments; ++k)
        OriginalSnprintf(leader[k][m], kSpeechPathBytes, "Audio\\Speech\\Leaders\\lr%s%d.wav", kStems[k],
                         static_cast<int>(m + 1));
    }
  }
};

const SpeechTables& Speech() {
  static const SpeechTables tables;
  return tables;
}

bool IsLeader(const OriginalGovernorYearRecord& r) { return static_cast<int8_t>(r.topicFlag) >= 1; }

// Mended: a first character above 127 makes the sum negative; it is taken
// as its non-negative remainder, so the row is never read before its start.
uint32_t VariantIndex(const OriginalGovernorYearRecord& r) {
  int32_t n = static_cast<int32_t>(strnlen(r.name, sizeof r.name));
  int32_t c = static_cast<int8_t>(r.name[0]);
  int32_t e = n + c % 10;
  if (e > 20) e %= 20;
  if (e == 20) e = 19;
  if (e < 0) e = (e % 20 + 20) % 20;
  return static_cast<uint32_t>(e);
}

const int8_t* VariantRow(const OriginalGovernorYearRecord& r) {
  if (r.topicKind == kGovernorKindSoldier)
    return g_governorMoodVariantsKind8 + kGovernorSoldierRow * kGovernorVariantsPerRow;
  if (IsLeader(r)) return g_governorMoodVariantsKind8 + kGovernorLeaderRow * kGovernorVariantsPerRow;
  if (r.topicKind == kGovernorKindPirate)
    return g_governorMoodVariantsKind8 + kGovernorPirateRow * kGovernorVariantsPerRow;
  // Mended: the nation rows end at 4; other nations take the first row.
  int8_t nation = static_cast<int8_t>(r.nation);
  uint32_t row = nation >= 0 && nation < static_cast<int8_t>(kGovernorNationRows) ? static_cast<uint32_t>(nation) : 0;
  return g_governorMoodVariantsByNation + row * kGovernorVariantsPerRow;
}

}  // namespace

int SelectGovernorDialogueVariantOf(const OriginalGovernorYearRecord& record) {
  return VariantRow(record)[VariantIndex(record)];
}

const char* SelectGovernorMovieSuffixForResponse(int8_t mood) {
  return kMovieSuffixes[mood >= 1 && mood <= static_cast<int8_t>(kGovernorMoods) ? mood : 0];
}

const char* SelectGovernorAuxiliaryTextForResponse(const OriginalGovernorYearRecord* record, int32_t score,
                                                   int8_t mood) {
  if (record == nullptr || mood < 1 || mood > static_cast<int8_t>(kGovernorMoods)) return nullptr;
  uint32_t m = static_cast<uint32_t>(mood - 1);
  uint8_t kind = record->topicKind;
  if (kind == kGovernorKindPirate)
    return score > 4 && (record->traitFlags & 1) == 0 ? kPirateHighSpeech[m] : kPirateSpeech[m];
  if (kind == kGovernorKindSilent) return nullptr;
  if (kind == kGovernorKindSoldier || !IsLeader(*record)) {
    int8_t nation = static_cast<int8_t>(record->nation);
    if (nation < 0 || nation >= static_cast<int8_t>(kGovernorNationRows)) return nullptr;
    uint32_t n = static_cast<uint32_t>(nation);
    if (kind < kGovernorTemperaments) return Speech().governor[n * kGovernorTemperaments + kind][m];
    if (kind == kGovernorKindSoldier) return Speech().soldier[n][m];
    return nullptr;
  }
  return kind < kGovernorTemperaments ? Speech().leader[kind][m] : nullptr;
}
