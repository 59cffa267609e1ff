// tools/gen_globals with a record schema: the field maps it refuses, the
// layout-map rows it writes for an image variable of a record type, and the
// fields of a layout block named by path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

struct SchemaTree {
  std::string root = MakeTempDirectory();
  ProcessResult Generate(const std::string& schema, const std::string& manifest) {
    mkdir((root + "/native").c_str(), 0755);
    mkdir((root + "/native/game").c_str(), 0755);
    mkdir((root + "/out").c_str(), 0755);
    std::ofstream(root + "/records.schema") << schema;
    std::ofstream(root + "/native/game/image.def") << manifest;
    ProcessOptions options;
    options.arguments = {"generate", "--root", root, "--lock", root + "/out/image_addresses.lock", "--out",
                         root + "/out", "--schema", root + "/records.schema", root + "/native/game/image.def"};
    return RunProcess(SM_GEN_GLOBALS_PATH, options);
  }
};

// 12 bytes in the file, 24 natively: a plain word, then a pointer at 4, then 4 bytes.
const char* kPair = "record Pair 12 1\n  0 4 count; 4 P link; 8 [4] tail\nend\n";

}  // namespace

TEST(RecordSchema, RefusesFieldMapsThatDoNotAddUp) {
  struct Case {
    std::string schema, message;
  } cases[] = {
      {"record A 8 0\n  0 4; 6 2\nend\n", "records.schema:3: A: field at 6 should be at 4"},
      {"record A 8 0\n  0 4\nend\n", "A: the fields add up to 4 bytes, not 8"},
      {"record A 8 2\n  0 P; 4 4\nend\n", "A: the fields hold 1 pointer fields, not 2"},
      {"record A 8 0\n  0 2xB\nend\n", "A: unknown shape 'B'"},
      {"layout A 4 1\n  0 P\nend\n", "a layout record stays 32-bit in memory"},
      {"record A 4 0\n  0 4\n", "record A has no 'end'"},
      {"layout A 4 0\n  0 1; 1 2; 3 1\nend\n", "A: field f1 at 1 would lie at 2 natively"},
      {"record A 4 0 packed\n  0 4\nend\n", "only a layout record can be packed"},
      {"layout A 4 0\n  0 u4\nend\n", "A: unknown shape 'u4'"},
  };
  for (const Case& c : cases) {
    SchemaTree tree;
    ProcessResult result = tree.Generate(c.schema, "");
    EXPECT_TRUE(result.exited && result.exitCode == 1) << c.schema;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << c.schema << result.standardError;
  }
}

TEST(RecordSchema, RecordVariablesGetARowPerPointerAndPerPlainRun) {
  SchemaTree tree;
  ProcessResult result = tree.Generate(std::string(kPair) + "record Outer 16 1\n  0 Pair inner; 12 4 last\nend\n",
                                       "IMAGE_ZERO_ARRAY(0x600000, Pair, g_pairs, 2)\n"
                                       "IMAGE_ZERO(0x600020, Outer, g_outer)\n");
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  std::string table = ReadTextFile(tree.root + "/out/globals_table.cpp");
  for (const char* row : {"{0x00600000, 4, reinterpret_cast<uintptr_t>(&g_pairs) + 0, 0, 0}",
                          "{0x00600004, 4, reinterpret_cast<uintptr_t>(&g_pairs) + 8, 1, 0}",
                          "{0x00600008, 4, reinterpret_cast<uintptr_t>(&g_pairs) + 16, 0, 0}",
                          "{0x0060000c, 4, reinterpret_cast<uintptr_t>(&g_pairs) + 24, 0, 0}",
                          "{0x00600010, 4, reinterpret_cast<uintptr_t>(&g_pairs) + 32, 1, 0}",
                          "{0x0060002c, 4, reinterpret_cast<uintptr_t>(&g_outer) + 24, 0, 0}",
                          "static_assert(sizeof(g_pairs) == 48"})
    EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;
  std::string types = ReadTextFile(tree.root + "/out/record_types.h");
  EXPECT_NE(types.find("static_assert(offsetof(Pair, link) == 8);"), std::string::npos) << types;
  EXPECT_NE(types.find("int Unpack_PairArray(Pair* native, const void* file, uint64_t count, uint64_t fileBytes);"),
            std::string::npos);

  // A save range may not cut a record's pointer field in two.
  SchemaTree cut;
  result = cut.Generate(kPair, "SAVE_RANGE(\"cut\", 0x600006, 6)\nIMAGE_ZERO(0x600000, Pair, g_pair)\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.standardError.find("pointer slot g_pair[0] at 0x00600004 straddles its edge"), std::string::npos)
      << result.standardError;
}

TEST(RecordSchema, TypedPackedLayoutsAndFieldsNamedByPath) {
  SchemaTree tree;
  ProcessResult result = tree.Generate(
      "layout Cell 4 0\n  0 i2 low; 2 1 flag; 3 c mark\nend\n"
      "layout Block 19 0 packed\n  0x0 f4 rate; 0x4 3xCell cells; 0x10 1 tag; 0x11 2 odd\nend\n",
      "IMAGE_ZERO(0x600000, Block, og_block_g_test)\n"
      "IMAGE_FIELD(og_block_g_test, cells[2].flag, og_alias_g_flag)\n"
      "IMAGE_FIELD(og_block_g_test, odd, og_alias_g_odd)\n");
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  std::string types = ReadTextFile(tree.root + "/out/record_types.h");
  for (const char* text : {"struct __attribute__((packed)) Block {", "  float rate;", "  int16_t low;", "  char mark;",
                           "static_assert(offsetof(Block, odd) == 17);"})
    EXPECT_NE(types.find(text), std::string::npos) << text << "\n" << types;
  std::string report = ReadTextFile(tree.root + "/out/globals_report.txt");
  EXPECT_NE(report.find("0x0060000e 1  og_alias_g_flag = og_block_g_test + 14"), std::string::npos) << report;
  EXPECT_NE(report.find("0x00600011 2  og_alias_g_odd = og_block_g_test + 17"), std::string::npos) << report;

  struct Case {
    std::string row, message;
  } cases[] = {
      {"IMAGE_FIELD(og_block_g_test, cells[3].flag, og_alias_g_x)", "'cells[3]' lies past the 3 elements of cells"},
      {"IMAGE_FIELD(og_block_g_test, missing, og_alias_g_x)", "Block has no field 'missing'"},
      {"IMAGE_FIELD(og_block_g_test, rate.low, og_alias_g_x)", "reaches into a field that is no record"},
      {"IMAGE_FIELD(g_plain, rate, og_alias_g_x)", "'g_plain' is no single record of the schema"},
  };
  for (const Case& c : cases) {
    SchemaTree broken;
    result = broken.Generate("layout Cell 4 0\n  0 i2 low; 2 1 flag; 3 c mark\nend\n"
                             "layout Block 16 0\n  0 f4 rate; 4 3xCell cells\nend\n",
                             "IMAGE_ZERO(0x600000, Block, og_block_g_test)\nIMAGE_ZERO(0x600010, uint32_t, g_plain)\n" +
                                 c.row + "\n");
    EXPECT_EQ(result.exitCode, 1) << c.row;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << c.row << "\n" << result.standardError;
  }
}
