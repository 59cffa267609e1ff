// The sine table and the terrain shade table on files the raw-table writer
// builds: a whole file is used as it stands, a short or missing sine table
// is computed (one log line), a short shade table is treated as missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/raw_table_writer.h"
#include "platform/test_log.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "shell/heading_tables.h"

namespace {

std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
  static const std::string root = MakeTempDirectory();
  ByteWriter writer;
  writer.Bytes(bytes.data(), bytes.size());
  std::string path = root + "/" + name;
  EXPECT_TRUE(writer.WriteFile(path));
  return path;
}

}  // namespace

TEST(HeadingTables, AWholeSineTableIsUsedAndAShortOrMissingOneComputed) {
  TestLog log;
  int32_t* table = LoadOriginalSinCosineTable(Put("whole.dat", WriteSinTableWith(0, 1)).c_str());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0], 1) << "the file's values";
  EXPECT_EQ(table[64], 32768);
  OriginalFree(table);
  EXPECT_EQ(log.Count("sine table:"), 0);

  for (const std::string& path : {Put("short.dat", WriteSinTable(319, 1)), std::string("/nonexistent/SinTable.dat")}) {
    SCOPED_TRACE(path);
    table = LoadOriginalSinCosineTable(path.c_str());
    ASSERT_NE(table, nullptr);
    std::vector<uint8_t> expected = WriteSinTable(320);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(table), reinterpret_cast<uint8_t*>(table) + 1280),
              expected);
    EXPECT_EQ(table[64 + 64], 0) << "the cosine of heading 64";
    EXPECT_EQ(table[319], table[63]);
    OriginalFree(table);
  }
  EXPECT_EQ(log.Count("sine table:"), 2);
}

// Q15 sines lie in -1..1: a table with any entry beyond is refused (one
// line naming the file and the entry) and computed, as a missing one is.
TEST(HeadingTables, ASineTableWithAValueOutsideQ15OneIsRefusedAndComputed) {
  TestLog log;
  ForgetFileFaultsForTest();
  std::vector<uint8_t> everyOne;
  for (int i = 0; i < 320; ++i) everyOne.insert(everyOne.end(), {0, 0, 0, 1});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"ones.dat", everyOne, "entry 0 is 16777216, outside"},
      {"high.dat", WriteSinTableWith(64, 32769), "entry 64 is 32769, outside"},
      {"low.dat", WriteSinTableWith(319, -32769), "entry 319 is -32769, outside"},
      {"least.dat", WriteSinTableWith(5, INT32_MIN), "entry 5 is -2147483648, outside"},
  };
  std::vector<uint8_t> computed = WriteSinTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = Put(c.name, c.bytes);
    for (int round = 0; round < 2; ++round) {
      int32_t* table = LoadOriginalSinCosineTable(path.c_str());
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(table), reinterpret_cast<uint8_t*>(table) + 1280),
                computed);
      OriginalFree(table);
    }
    long named = 0;
    for (const std::string& line : log.Lines())
      named += line.find(path + " refused: " + c.reason) != std::string::npos;
    EXPECT_EQ(named, 1);
  }
  EXPECT_EQ(log.Count("sine table:"), 4);

  // The ends of the range are sines.
  for (int32_t edge : {32768, -32768}) {
    int32_t* table = LoadOriginalSinCosineTable(Put("edge.dat", WriteSinTableWith(7, edge)).c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[7], edge);
    OriginalFree(table);
  }
  EXPECT_EQ(log.Count("sine table:"), 4);
}

TEST(HeadingTables, AShortShadeTableIsTreatedAsMissing) {
  uint8_t* table = LoadOriginalTerrainShadeTable(Put("fade.dat", WriteRawTable(65536, 3)).c_str());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0], 3);
  OriginalFree(table);
  EXPECT_EQ(LoadOriginalTerrainShadeTable(Put("shortfade.dat", WriteRawTable(65535)).c_str()), nullptr);
  EXPECT_EQ(LoadOriginalTerrainShadeTable("/nonexistent/fade.dat"), nullptr);
}
