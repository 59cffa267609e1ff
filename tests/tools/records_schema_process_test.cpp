// tools/gen_globals with a record schema: the field maps it refuses, and the
// layout-map rows it writes for an image variable of a record type.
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
