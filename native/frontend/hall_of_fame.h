// The hall of fame: the ten best careers, their file, the scoring of a
// career that has just ended and the rule that enters it.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kHallOfFameRowCount = 10;
constexpr uint32_t kHallOfFameFileBytes = kHallOfFameRowCount * sizeof(HallOfFameRow);
constexpr const char* kHallOfFamePath = "SavedGames/HallOfFame.dat";
// Every byte of the file is combined with this mask by writer and reader.
constexpr uint8_t kHallOfFameMask = 0xA5;

// The rows a run starts with, best first.
void ResetOriginalHallOfFameDefaults();
// Replaces the rows with the file's when the whole file reads; otherwise
// the rows stay. Text fields read from the file always end in a NUL.
void ReadOriginalHallOfFame();
// Writes the ten rows through the save guard, so a failed write keeps the
// previous file.
void WriteOriginalHallOfFame();
// Scores the career that has just ended: the outcome code of a running game
// decides its end and fame; a hanged captain keeps a quarter of the fame.
void ScoreOriginalCareerEnd();
// Enters the career when the state is not 0 and its fame beats a row (ties
// go below); 1 when a row was entered.
int EnterOriginalCareerInHallOfFame();
// The rule itself over any ten rows: the running career (captain, flagship,
// infamy) with this fame, career text and end code; 1 when entered.
int EnterOriginalCareerIntoRows(HallOfFameRow* rows, uint32_t fame, const char* career, uint32_t endCode);

// The masked file form of ten rows into out (kHallOfFameFileBytes), and
// back; shared by the reader, the writer and the test data.
void MaskOriginalHallOfFameRows(const HallOfFameRow* rows, uint8_t* out);
void UnmaskOriginalHallOfFameRows(const uint8_t* bytes, HallOfFameRow* rows);
