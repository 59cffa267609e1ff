// What an answer of the governor shows: the movie variant of the current
// governor, the movie suffix and the speech of the answer's mood, and the
// text of the governor window's dialogue box.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kGovernorVariantsPerRow = 20;
constexpr uint32_t kGovernorNationRows = 5;
// Rows of g_governorMoodVariantsKind8.
constexpr uint32_t kGovernorPirateRow = 0, kGovernorLeaderRow = 1, kGovernorSoldierRow = 2;
constexpr uint8_t kGovernorKindSoldier = 6, kGovernorKindSilent = 7, kGovernorKindPirate = 8;
constexpr uint32_t kGovernorTemperaments = 6;
constexpr uint32_t kGovernorMoods = 6;
constexpr uint32_t kGovernorMoviePathBytes = 26;
constexpr uint32_t kGovernorAuxSoundPathBytes = 260;
constexpr uint32_t kGovernorBodyTextBytes = 12288;
// Ids in the governor window: the picture, the dialogue box and its text.
constexpr int32_t kGovernorPictureControl = 2;
constexpr int32_t kGovernorDialogueControl = 9;
constexpr int32_t kGovernorDialogueTextId = 8888;
constexpr uint32_t kGovernorDialogueFont = 2;

// The current town's governor this year; null when the town is none.
const OriginalGovernorYearRecord* CurrentOriginalGovernorRecord();

int SelectOriginalGovernorDialogueVariant();
// The same choice for any governor.
int SelectGovernorDialogueVariantOf(const OriginalGovernorYearRecord& record);
const char* SelectGovernorMovieSuffixForResponse(int8_t mood);
// The speech WAV of an answer, or null when it plays without speech.
const char* SelectGovernorAuxiliaryTextForResponse(const OriginalGovernorYearRecord* record, int32_t score,
                                                   int8_t mood);
// Hands the speech to the movie player for its next step with a movie open.
void CopyOriginalGovernorAuxiliaryText(const char* path);
// Replaces the dialogue box's text (null empties it; the body text itself
// is shown as it stands).
void SetOriginalGovernorDialogueText(const char* text);
