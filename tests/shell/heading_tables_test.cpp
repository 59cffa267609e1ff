// The sine table and the terrain shade table on files the raw-table writer
// builds: a whole file is used as it stands, a short or missing sine table
// is computed (one log line), a short shade table is treated as missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/raw_table_writer.h"
#include "platform/test_log.h"
#include "runtime/arena.h"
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
  int32_t* table = LoadOriginalSinCosineTable(Put("whole.dat", WriteSinTable(320, 1)).c_str());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0], 1) << "the file's values";
  EXPECT_EQ(table[64], 32769);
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

TEST(HeadingTables, AShortShadeTableIsTreatedAsMissing) {
  uint8_t* table = LoadOriginalTerrainShadeTable(Put("fade.dat", WriteRawTable(65536, 3)).c_str());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table[0], 3);
  OriginalFree(table);
  EXPECT_EQ(LoadOriginalTerrainShadeTable(Put("shortfade.dat", WriteRawTable(65535)).c_str()), nullptr);
  EXPECT_EQ(LoadOriginalTerrainShadeTable("/nonexistent/fade.dat"), nullptr);
}
