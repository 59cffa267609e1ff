// The wind: the bank rolls, the grid's hourly step and the sampling at a
// world point, on banks the wind writer builds.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/wind_supply_writer.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kCell = 1 << kWindCellShift;

class Wind : public ::testing::Test {
 protected:
  void SetUp() override {
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    memset(g_activeWindBank, 0, sizeof g_activeWindBank);
    OriginalSrand(7);
  }
  void TearDown() override { ReleaseOriginalWindBanks(); }
  static void Load(const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(writer.WriteFile(kWindBanksPath));
    LoadOriginalWindBanks();
  }
  // Fills the active grid with one cell.
  static void Uniform(uint8_t strength, uint8_t heading) {
    for (uint32_t w = 1; w < kWindBankWords; ++w) g_activeWindBank[w] = strength | uint32_t{heading} << 8;
  }
  static void SetCell(int column, int row, uint8_t strength, uint8_t heading) {
    g_activeWindBank[1 + row * kWindColumns + column] = strength | uint32_t{heading} << 8;
  }
  static int BankIndex(const uint32_t* bank) {
    return static_cast<int>((reinterpret_cast<const uint8_t*>(bank) - g_loadedWindBanks) / kWindBankBytes);
  }
  ScratchTree tree_{"data"};
};

int HeadingDistance(int a, int b) {
  int d = (a - b) & 0xff;
  return d > 128 ? 256 - d : d;
}

}  // namespace

TEST_F(Wind, AStepTurnsTheShortWayAndUpAtHalfATurn) {
  struct Case {
    uint8_t heading, target, after;
    uint8_t strength, targetStrength, afterStrength;
  } cases[] = {
      {250, 10, 251, 5, 9, 6},  // d = 16: up through 255 and 0
      {10, 250, 9, 9, 5, 8},    // d = 240: down through 0
      {0, 128, 1, 7, 7, 7},     // exactly half a turn turns up
      {255, 0, 0, 0, 255, 1},   // wraps up to 0
      {40, 40, 40, 160, 160, 160},
  };
  static uint32_t target[kWindBankWords];
  for (const Case& c : cases) {
    for (uint32_t w = 1; w < kWindBankWords; ++w) {
      g_activeWindBank[w] = 0xabcd0000u | uint32_t{c.heading} << 8 | c.strength;
      target[w] = uint32_t{c.target} << 8 | c.targetStrength;
    }
    g_activeWindBank[0] = 37;
    g_targetWindBank = target;
    AdvanceOriginalWindGrid();
    EXPECT_EQ(g_activeWindBank[0], 37u) << "the weight word is never stepped";
    EXPECT_EQ(g_activeWindBank[651], 0xabcd0000u | uint32_t{c.after} << 8 | c.afterStrength)
        << int{c.heading} << " toward " << int{c.target};
  }
}

TEST_F(Wind, AReachedWeightOf100IsCertainAndFiveZeroWeightsGiveBank4) {
  Load(WriteWindBanks(
      [](int month, int bank) -> uint8_t {
        if (month == 3) return bank == 2 ? 100 : 0;
        if (month == 5) return 0;
        return 20;
      },
      [](int, int, int, int) {
        return WindCell{0, 0};
      }));
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(BankIndex(SelectOriginalWindBank(3)), 3 * 5 + 2);
    EXPECT_EQ(BankIndex(SelectOriginalWindBank(5)), 5 * 5 + 4);
  }
}

TEST_F(Wind, AShortFileGivesOneCalmBankForEveryMonth) {
  Load(WriteSmoothWindBanks());
  ASSERT_NE(g_loadedWindBanks, nullptr);
  Load(std::vector<uint8_t>(kWindFileBytes - 1, 0x33));
  EXPECT_EQ(g_loadedWindBanks, nullptr);
  for (uint8_t month : {0, 11}) {
    const uint32_t* bank = SelectOriginalWindBank(month);
    EXPECT_EQ(bank[0], 100u);
    for (uint32_t w = 1; w < kWindBankWords; ++w) ASSERT_EQ(bank[w], 0u);
  }
  for (uint32_t w = 1; w < kWindBankWords; ++w) ASSERT_EQ(g_activeWindBank[w], 0u);
}

TEST_F(Wind, APointAtACellCentreTakesThatCellAlone) {
  Uniform(90, 200);
  SetCell(5, 7, 100, 64);
  SetCell(6, 7, 30, 0);
  uint8_t heading = 0, strength = 0;
  SampleOriginalWindAtWorld(5 * kCell + kCell / 2, 7 * kCell + kCell / 2, &heading, &strength);
  EXPECT_EQ(heading, 64);
  EXPECT_EQ(strength, 100);
  SampleOriginalWindAtWorld(6 * kCell + kCell / 2, 7 * kCell + kCell / 2, &heading, &strength);
  EXPECT_EQ(heading, 0);
  EXPECT_EQ(strength, 30);
}

TEST_F(Wind, AUniformFieldGivesBackItsHeadingAndStrength) {
  const int32_t points[][2] = {{0, 0}, {1000, 3 * kCell}, {12 * kCell + 12345, 9 * kCell - 1}, {245759999, 163839999}};
  for (uint8_t heading : {0, 32, 64, 100, 128, 192, 250}) {
    Uniform(80, heading);
    for (const auto& p : points) {
      uint8_t h = 0, s = 0;
      SampleOriginalWindAtWorld(p[0], p[1], &h, &s);
      EXPECT_LE(HeadingDistance(h, heading), 1) << int{heading} << " at " << p[0] << ", " << p[1];
      EXPECT_NEAR(s, 80, 1) << int{heading};
    }
  }
}

TEST_F(Wind, StrengthAbove160Reads160) {
  Uniform(200, 64);
  uint8_t heading = 0, strength = 0;
  SampleOriginalWindAtWorld(3 * kCell, 3 * kCell, &heading, &strength);
  EXPECT_EQ(heading, 64);
  EXPECT_EQ(strength, kWindStrengthCap);
}

TEST_F(Wind, TheLeftAndTopEdgesReadColumnAndRowZero) {
  // Before column 0 of row 0 lies the weight word; before row 1's first
  // cell, row 0's extra column. Neither may take part.
  Uniform(0, 0);
  g_activeWindBank[0] = 100;
  SetCell(0, 0, 60, 64);
  SetCell(30, 0, 150, 128);
  SetCell(0, 1, 60, 64);
  SetCell(1, 0, 60, 64);
  SetCell(1, 1, 60, 64);
  uint8_t heading = 0, strength = 0;
  SampleOriginalWindAtWorld(10, 10, &heading, &strength);
  EXPECT_EQ(heading, 64);
  EXPECT_EQ(strength, 60);
  SampleOriginalWindAtWorld(10, kCell + 10, &heading, &strength);
  EXPECT_EQ(heading, 64);
  EXPECT_EQ(strength, 60);
}
