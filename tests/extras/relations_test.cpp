// Relations: the blob's round trip, its header and CRC checks in order,
// the bounds of the town and history words, and the neutral answers.
#include "extras/relations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr size_t kTownsOffset = 28;
constexpr size_t kHistoryOffset = 3088;

RelationsState ZeroState() {
  RelationsState state;
  RelationsGetState(&state);
  return state;
}

void PutWord(RelationsBlob* blob, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) blob->bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Writes the CRC that bytes 20 on now have.
void Reseal(RelationsBlob* blob) { PutWord(blob, 16, RelationsCrc32(blob->bytes + 20, kRelationsBlobBytes - 20)); }

}  // namespace

TEST(Relations, TheCrcIsTheStandardOne) {
  const char* check = "123456789";
  EXPECT_EQ(RelationsCrc32(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
  EXPECT_EQ(RelationsCrc32(nullptr, 0), 0u);
}

TEST(Relations, TheNeutralStateEncodesAndComesBack) {
  RelationsState state = ZeroState();
  EXPECT_EQ(state.version, 1u);
  RelationsBlob blob;
  ASSERT_EQ(RelationsEncode(&blob, &state), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob.bytes), 8), "SMRELAT1");
  EXPECT_EQ(blob.bytes[8], 1);
  EXPECT_EQ(blob.bytes[12] | blob.bytes[13] << 8, 3472);

  state.historyCount = 2;
  state.towns[84][2] = 100000, state.towns[84][3] = 0xDEADBEEF, state.towns[84][8] = 1700;
  state.history[0][2] = 1;
  state.history[1][1] = 84, state.history[1][2] = 12, state.history[1][3] = -30, state.history[1][4] = -260;
  state.history[15][0] = -7;
  ASSERT_EQ(RelationsEncode(&blob, &state), 1);
  EXPECT_EQ(blob.bytes[kTownsOffset + 84 * 36 + 12], 0xEF) << "words are little-endian";
  RelationsState back;
  ASSERT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &back), 1);
  EXPECT_EQ(std::memcmp(&back, &state, sizeof state), 0);
}

TEST(Relations, TheHeaderFailsBeforeTheCrcAndEveryLaterByteOnIt) {
  RelationsState state = ZeroState();
  RelationsBlob good;
  ASSERT_EQ(RelationsEncode(&good, &state), 1);
  RelationsState out;
  // The header: the magic, the version and the size field, each refused
  // though the CRC still matches (it covers only bytes 20 on).
  for (size_t offset : {0u, 7u, 8u, 11u, 12u, 15u}) {
    RelationsBlob blob = good;
    blob.bytes[offset] ^= 0x01;
    EXPECT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &out), 0) << offset;
  }
  // Any byte from 20 on: refused on the CRC alone, since a word without
  // bounds (a town's word 3, a history record's word 0) decodes once resealed.
  const size_t sealed[] = {16, 20, 24, kTownsOffset + 12, kTownsOffset + 84 * 36 + 12, kHistoryOffset,
                           kRelationsBlobBytes - 1};
  for (size_t offset : sealed) {
    RelationsBlob blob = good;
    blob.bytes[offset] ^= 0x01;
    EXPECT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &out), 0) << offset;
  }
  const size_t unbounded[] = {kTownsOffset + 12, kTownsOffset + 84 * 36 + 12, kHistoryOffset};
  for (size_t offset : unbounded) {
    RelationsBlob blob = good;
    blob.bytes[offset] ^= 0x01;
    Reseal(&blob);
    EXPECT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &out), 1) << offset;
  }
}

TEST(Relations, AShortBufferIsRefusedBeforeAnyRead) {
  RelationsState state = ZeroState();
  RelationsBlob good;
  ASSERT_EQ(RelationsEncode(&good, &state), 1);
  // An allocation of exactly the short size: a read past it is a fault the
  // sanitizers report.
  std::unique_ptr<uint8_t[]> shortBlob(new uint8_t[kRelationsBlobBytes - 1]);
  std::memcpy(shortBlob.get(), good.bytes, kRelationsBlobBytes - 1);
  RelationsState out;
  EXPECT_EQ(RelationsDecode(shortBlob.get(), kRelationsBlobBytes - 1, &out), 0);
  EXPECT_EQ(RelationsDecode(nullptr, kRelationsBlobBytes, &out), 0);
  EXPECT_EQ(RelationsDecode(good.bytes, sizeof good.bytes, nullptr), 0);
  std::unique_ptr<uint8_t[]> longer(new uint8_t[kRelationsBlobBytes + 5]());
  std::memcpy(longer.get(), good.bytes, kRelationsBlobBytes);
  EXPECT_EQ(RelationsDecode(longer.get(), kRelationsBlobBytes + 5, &out), 1) << "bytes past the blob are not its";
}

TEST(Relations, EachWordKeepsItsBounds) {
  struct Case {
    const char* label;
    void (*set)(RelationsState&);
    int expected;
  } cases[] = {
      {"year 1624", [](RelationsState& s) { s.towns[3][8] = 1624; }, 0},
      {"year 1625", [](RelationsState& s) { s.towns[3][8] = 1625; }, 1},
      {"year 1725", [](RelationsState& s) { s.towns[3][8] = 1725; }, 1},
      {"year 1726", [](RelationsState& s) { s.towns[3][8] = 1726; }, 0},
      {"year 0", [](RelationsState& s) { s.towns[3][8] = 0; }, 1},
      {"town word 0", [](RelationsState& s) { s.towns[0][0] = 8; }, 0},
      {"town word 1", [](RelationsState& s) { s.towns[0][1] = 4; }, 0},
      {"town word 2", [](RelationsState& s) { s.towns[0][2] = 100001; }, 0},
      {"town word 4", [](RelationsState& s) { s.towns[0][4] = 8; }, 0},
      {"town word 5", [](RelationsState& s) { s.towns[0][5] = 3; }, 0},
      {"town words at their tops",
       [](RelationsState& s) {
         s.towns[0][0] = 7, s.towns[0][1] = 3, s.towns[0][2] = 100000, s.towns[0][4] = 7, s.towns[0][5] = 2;
         s.towns[0][6] = s.towns[0][7] = 0xFFFFFFFF;
       },
       1},
      {"month 13 past the count",
       [](RelationsState& s) { s.historyCount = 2, s.history[0][2] = s.history[1][2] = 1, s.history[2][2] = 13; }, 1},
      {"month 13 within the count",
       [](RelationsState& s) { s.historyCount = 3, s.history[0][2] = s.history[1][2] = 1, s.history[2][2] = 13; }, 0},
      {"month 0", [](RelationsState& s) { s.historyCount = 1, s.history[0][2] = 0; }, 0},
      {"a history record at its bounds",
       [](RelationsState& s) {
         s.historyCount = 16;
         for (auto& h : s.history) h[1] = 0, h[2] = 1, h[3] = 30, h[4] = 260;
         s.history[15][1] = 84, s.history[15][2] = 12, s.history[15][3] = -30, s.history[15][4] = -260;
       },
       1},
      {"town 85", [](RelationsState& s) { s.historyCount = 1, s.history[0][1] = 85, s.history[0][2] = 1; }, 0},
      {"town -1", [](RelationsState& s) { s.historyCount = 1, s.history[0][1] = -1, s.history[0][2] = 1; }, 0},
      {"word 3 at 31", [](RelationsState& s) { s.historyCount = 1, s.history[0][2] = 1, s.history[0][3] = 31; }, 0},
      {"word 4 at -261", [](RelationsState& s) { s.historyCount = 1, s.history[0][2] = 1, s.history[0][4] = -261; }, 0},
      {"a count of 16", [](RelationsState& s) { s.historyCount = 16; }, 0},  // month 0 in every record
      {"a count of 17", [](RelationsState& s) { s.historyCount = 17; }, 0},
      {"state version 2", [](RelationsState& s) { s.version = 2; }, 0},
  };
  for (const Case& c : cases) {
    RelationsState state = ZeroState();
    c.set(state);
    RelationsBlob blob;
    EXPECT_EQ(RelationsEncode(&blob, &state), c.expected) << c.label;
    RelationsState out;
    EXPECT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &out), c.expected) << c.label << ": a sealed blob";
  }
}

TEST(Relations, AFailedRecordLeavesWhatWasReadUpToIt) {
  RelationsState state = ZeroState();
  state.towns[4][3] = 44, state.towns[5][0] = 9, state.towns[5][3] = 55, state.towns[6][3] = 66;
  RelationsBlob blob;
  EXPECT_EQ(RelationsEncode(&blob, &state), 0);
  RelationsState out;
  std::memset(&out, 0xAB, sizeof out);
  EXPECT_EQ(RelationsDecode(blob.bytes, sizeof blob.bytes, &out), 0);
  EXPECT_EQ(out.version, 1u);
  EXPECT_EQ(out.towns[4][3], 44u);
  EXPECT_EQ(out.towns[5][3], 55u);
  EXPECT_EQ(out.towns[6][3], 0u) << "the output was cleared, and nothing read past the bad record";
}

TEST(Relations, EveryQueryGivesItsNeutralAnswer) {
  EXPECT_EQ(RelationsPersonal(3), 0);
  EXPECT_EQ(RelationsAdjustPersonal(3, 5, 7), 0);
  EXPECT_EQ(RelationsTownStanding(3), 0);
  EXPECT_EQ(RelationsAdjustTown(3, -5), 0);
  EXPECT_EQ(RelationsLegalExposure(3), 0);
  EXPECT_EQ(RelationsTryFavor(3), 1);
  EXPECT_EQ(RelationsSettlementQuote(3), 0);
  EXPECT_EQ(RelationsSettle(3), 0);
  EXPECT_STREQ(RelationsPersonalityName(3), "Governor");
  char text[4] = "abc";
  RelationsDescribeTown(3, text, sizeof text);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "abc");
  RelationsRecentHistory(text, sizeof text);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "abc");
  RelationsDescribeChoice(1, 2, 3, text, sizeof text);
  EXPECT_STREQ(text, "");
  RelationsDescribeChoice(1, 2, 3, text, 0);
  RelationsDescribeTown(3, nullptr, 0);

  // Recording and setting leave the state as it was.
  RelationsRecordService(1, 2), RelationsRecordDocument(1, 2), RelationsRecordIncident(1, 2);
  RelationsRecordDebt(1, 2), RelationsRecordOccupation(1);
  RelationsBeginBattle(), RelationsDaily(), RelationsNewCampaign(), RelationsFinishLoad();
  RelationsEnforceRestrictions();
  RelationsState changed = ZeroState();
  changed.historyCount = 3;
  RelationsSetState(&changed);
  RelationsState now;
  std::memset(&now, 0xAB, sizeof now);
  RelationsGetState(&now);
  RelationsState zero = ZeroState();
  EXPECT_EQ(std::memcmp(&now, &zero, sizeof now), 0);
  EXPECT_EQ(now.historyCount, 0u);
}
