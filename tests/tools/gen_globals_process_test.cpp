// tools/gen_globals on small manifests: the rows it refuses, the lock that
// keeps AUTO addresses, and the check for globals outside every manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <utility>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

struct Tree {
  std::string root = MakeTempDirectory();
  std::string Manifest(const std::string& text, const std::string& folder = "game") {
    mkdir((root + "/native").c_str(), 0755);
    mkdir((root + "/native/" + folder).c_str(), 0755);
    mkdir((root + "/out").c_str(), 0755);
    std::string path = root + "/native/" + folder + "/image.def";
    std::ofstream(path) << text;
    return path;
  }
  std::string Lock() const { return root + "/out/image_addresses.lock"; }
  ProcessResult Generate(const std::vector<std::string>& manifests) const {
    ProcessOptions options;
    options.arguments = {"generate", "--root", root, "--lock", Lock(), "--out", root + "/out"};
    options.arguments.insert(options.arguments.end(), manifests.begin(), manifests.end());
    return RunProcess(SM_GEN_GLOBALS_PATH, options);
  }
};

const char* kRange = "SAVE_RANGE(\"the range\", 0x600000, 16)\n";

}  // namespace

TEST(GenGlobals, RefusesBrokenManifestsNamingTheRow) {
  struct Case {
    std::string manifest;
    std::string message;
  } cases[] = {
      {"IMAGE_ZERO(0x600000, uint32_t, g_a)\nIMAGE_ZERO(0x600002, uint16_t, g_b)\n",
       "native/game/image.def:2: g_b (0x00600002) overlaps g_a (0x00600000)"},
      {"IMAGE_ZERO(0x600010, uint32_t, g_a)\nIMAGE_ZERO(0x600000, uint32_t, g_b)\n",
       "native/game/image.def:2: g_b (0x00600000) comes after g_a (0x00600010)"},
      {"IMAGE_ZERO(0x715f80, uint64_t, g_a)\n", "native/game/image.def:1: g_a (0x00715f80, 8 bytes) lies outside"},
      {"IMAGE_ZERO(0x4fefff, uint16_t, g_a)\n", "g_a (0x004fefff, 2 bytes) lies outside"},
      {"IMAGE_ZERO(0x600000, long, g_a)\n", "native/game/image.def:1: g_a: unknown type 'long'"},
      {"IMAGE_ZERO(0x600000, uint32_t, g_a)\nIMAGE_ZERO(AUTO, uint32_t, g_a)\n", "g_a: already declared at"},
      {"IMAGE_ZERO_ARRAY(0x600000, uint8_t, og_block_g_a, 8)\nIMAGE_ALIAS(og_block_g_a, 6, uint32_t, g_b, 1)\n",
       "g_b: offset 6 + 4 reaches past the 8 bytes of og_block_g_a"},
      {"IMAGE_ZERO_ARRAY(0x600000, uint8_t, g_a, 8)\nIMAGE_NARROW(g_a, 0, g_nowhere)\n",
       "g_a+0: target 'g_nowhere' is in no manifest"},
      {"SAVE_RANGE(\"odd\", 0x600002, 16)\nIMAGE_ZERO_ARRAY(0x600000, void*, g_slots, 2)\n",
       "save range \"odd\": pointer slot g_slots[0] at 0x00600000 straddles its edge"},
      {"SAVE_RANGE(\"late\", 0x715f80, 8)\n", "save range \"late\" lies outside the data image"},
      {"IMAGE_THING(0x600000, uint32_t, g_a)\n", "native/game/image.def:1: unknown line kind 'IMAGE_THING'"},
      {"GAME_FUNC(0x4ff000, Late)\n", "Late (0x004ff000) lies outside the image's code"},
      {"IMAGE_UNWIND(Nowhere)\n", "Nowhere: 'Nowhere' is no game function of any manifest"},
  };
  for (const Case& c : cases) {
    Tree tree;
    ProcessResult result = tree.Generate({tree.Manifest(c.manifest)});
    EXPECT_TRUE(result.exited && result.exitCode == 1) << c.manifest;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << c.manifest << result.standardError;
  }
}

TEST(GenGlobals, WritesTablesThatCoverTheImageAndKeepsAutoAddresses) {
  Tree tree;
  std::string manifest = tree.Manifest(std::string(kRange) +
                                       "IMAGE_ZERO(0x600000, uint32_t, g_fixed)\n"
                                       "IMAGE_ZERO(0x600004, void*, g_slot)\n"
                                       "IMAGE_ZERO(AUTO, uint32_t, g_first)\n"
                                       "GAME_FUNC(0x4fee80, CleanUp)\n"
                                       "IMAGE_UNWIND(CleanUp)\n");
  ProcessResult result = tree.Generate({manifest});
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  std::string table = ReadTextFile(tree.root + "/out/globals_table.cpp");
  EXPECT_NE(table.find("#include \"game/image_vars.h\""), std::string::npos);
  EXPECT_NE(table.find("{0x00600004, 4, reinterpret_cast<uintptr_t>(&g_slot), 1, 0}"), std::string::npos);
  EXPECT_NE(table.find("\"og_fill_004ff000\""), std::string::npos);
  EXPECT_NE(table.find("og_fill_004ff000[20480]"), std::string::npos) << "fills end where the hash begins";
  EXPECT_NE(table.find("{\"the range\", 0x00600000, 16}"), std::string::npos);
  EXPECT_NE(table.find("{0, reinterpret_cast<uintptr_t>(&CleanUp)}"), std::string::npos) << "a clean-up entry has no slot";
  EXPECT_NE(ReadTextFile(tree.Lock()).find("data 0x00504000 g_first\n"), std::string::npos);

  // A new AUTO row listed first moves no other; a fixed row that takes a
  // locked address moves that row only.
  tree.Manifest(std::string(kRange) +
                "IMAGE_ZERO(AUTO, uint64_t, g_second)\n"
                "IMAGE_ZERO(0x600000, uint32_t, g_fixed)\n"
                "IMAGE_ZERO(0x600004, void*, g_slot)\n"
                "IMAGE_ZERO(AUTO, uint32_t, g_first)\n");
  ASSERT_EQ(tree.Generate({manifest}).exitCode, 0);
  std::string lock = ReadTextFile(tree.Lock());
  EXPECT_NE(lock.find("data 0x00504000 g_first\n"), std::string::npos) << lock;
  EXPECT_NE(lock.find("data 0x00504004 g_second\n"), std::string::npos) << lock;

  tree.Manifest(std::string(kRange) +
                "IMAGE_ZERO(AUTO, uint64_t, g_second)\n"
                "IMAGE_ZERO(0x504000, uint32_t, g_taker)\n"
                "IMAGE_ZERO(0x600000, uint32_t, g_fixed)\n"
                "IMAGE_ZERO(0x600004, void*, g_slot)\n"
                "IMAGE_ZERO(AUTO, uint32_t, g_first)\n");
  result = tree.Generate({manifest});
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  lock = ReadTextFile(tree.Lock());
  EXPECT_NE(lock.find("data 0x00504004 g_second\n"), std::string::npos) << lock;
  EXPECT_NE(lock.find("data 0x0050400c g_first\n"), std::string::npos) << lock;
}

TEST(GenGlobals, SymbolCheckListsGlobalsNoManifestClaims) {
  Tree tree;
  auto check = [&](const std::string& manifest, bool fatal) {
    ProcessOptions options;
    options.arguments = {"check-symbols", "--nm", SM_NM_PATH, "--root", tree.root};
    if (fatal) options.arguments.push_back("--fatal");
    options.arguments.insert(options.arguments.end(), {tree.Manifest(manifest), "--", SM_RUNTIME_ARCHIVE});
    std::string out = tree.root + "/check.txt";
    options.arguments.insert(options.arguments.begin(), {"-c", "exec \"$0\" \"$@\" > " + out, SM_GEN_GLOBALS_PATH});
    ProcessResult result = RunProcess("/bin/sh", options);
    return std::make_pair(result.exitCode, ReadTextFile(out));
  };
  auto [code, text] = check("", false);
  EXPECT_EQ(code, 0);
  EXPECT_NE(text.find("gen_globals: warning: global g_logPath (libsm_runtime.a log.cpp.o) is defined outside every "
                      "manifest"),
            std::string::npos)
      << text;
  std::tie(code, text) = check("NATIVE_VAR(g_logPath)\n", true);
  EXPECT_EQ(text.find("g_logPath "), std::string::npos) << text;
  EXPECT_EQ(code, text.empty() ? 0 : 1) << "--fatal fails on any offender";
}
