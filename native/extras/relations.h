// Relations: the player's standing with the towns and their governors.
// This edition carries the interface and the storage format, not the
// model: every query gives its neutral answer, every record operation does
// nothing, and only the blob's encoder and decoder work. Nothing of the game
// calls any of it.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kRelationsVersion = 1;
constexpr uint32_t kRelationsTowns = 85;
constexpr uint32_t kRelationsTownWords = 9;
constexpr uint32_t kRelationsHistoryRecords = 16;
constexpr uint32_t kRelationsHistoryWords = 6;
constexpr size_t kRelationsBlobBytes = 3472;

// The state, 863 words.
struct RelationsState {
  uint32_t version;
  uint32_t historyCount;
  uint32_t towns[kRelationsTowns][kRelationsTownWords];
  int32_t history[kRelationsHistoryRecords][kRelationsHistoryWords];
};
static_assert(sizeof(RelationsState) == 3452);

// The self-checking image of a state, kept in memory only.
struct RelationsBlob {
  uint8_t bytes[kRelationsBlobBytes];
};

// Writes the blob of state (its words as stored) and returns whether it
// decodes: a state that breaks a bound still gives a blob, and 0.
int RelationsEncode(RelationsBlob* blob, const RelationsState* state);
// 1 when the blob is whole and every checked word is in bounds. A failure
// inside the records leaves out holding what was read up to that record.
int RelationsDecode(const void* blob, size_t size, RelationsState* out);
// The standard reflected CRC-32 (that of zlib).
uint32_t RelationsCrc32(const uint8_t* bytes, size_t size);

// Queries and actions with their neutral answers.
int32_t RelationsPersonal(int32_t town);
int32_t RelationsAdjustPersonal(int32_t a, int32_t b, int32_t c);
int32_t RelationsTownStanding(int32_t town);
int32_t RelationsAdjustTown(int32_t town, int32_t change);
int32_t RelationsLegalExposure(int32_t town);
// Always granted.
int32_t RelationsTryFavor(int32_t town);
int32_t RelationsSettlementQuote(int32_t town);
int32_t RelationsSettle(int32_t town);
const char* RelationsPersonalityName(int32_t town);
void RelationsRecordService(int32_t a, int32_t b);
void RelationsRecordDocument(int32_t a, int32_t b);
void RelationsRecordIncident(int32_t a, int32_t b);
void RelationsRecordDebt(int32_t a, int32_t b);
void RelationsRecordOccupation(int32_t a);
void RelationsBeginBattle();
void RelationsDaily();
void RelationsNewCampaign();
void RelationsFinishLoad();
void RelationsEnforceRestrictions();
// Empty texts when size is not 0.
void RelationsDescribeTown(int32_t town, char* buffer, size_t size);
void RelationsRecentHistory(char* buffer, size_t size);
void RelationsDescribeChoice(int32_t a, int32_t b, int32_t c, char* buffer, size_t size);
// A zero state of version 1.
RelationsState* RelationsGetState(RelationsState* out);
// The state is not taken over.
void RelationsSetState(const RelationsState* state);
