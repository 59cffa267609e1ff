// tools/check_rooms.sh on small trees: an include of a higher room fails
// with a line naming the file, the header and both rooms; includes among
// the game subsystems, of lower rooms and from the wiring pass.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // path below native/, text

ProcessResult CheckTree(const Files& files) {
  std::string root = MakeTempDirectory();
  for (const auto& [path, text] : files) {
    std::string full = root + "/native";
    mkdir(full.c_str(), 0755);
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
      mkdir((full + "/" + path.substr(0, slash)).c_str(), 0755);
    std::ofstream(full + "/" + path) << text;
  }
  ProcessOptions options;
  options.arguments = {root};
  return RunProcess(SM_CHECK_ROOMS_PATH, options);
}

}  // namespace

TEST(CheckRooms, UpwardIncludesFailWithTheFileTheHeaderAndBothRooms) {
  struct Case {
    const char* line;  // expected on stdout+stderr; null: the tree passes
    Files files;
  };
  const Case cases[] = {
      {"native/runtime/random.cpp:2: includes \"gfx/render.h\": room runtime may not name gfx, a room above it",
       {{"gfx/render.h", ""}, {"runtime/random.cpp", "#include <cstdint>\n#include \"gfx/render.h\"\n"}}},
      {"native/gfx/draw.cpp:1: includes \"screens/port/names.h\": room gfx may not name screens/port, a room above it",
       {{"screens/port/names.h", ""}, {"gfx/draw.cpp", "#include \"screens/port/names.h\"\n"}}},
      {"native/ships/fleet.cpp:1: includes \"app/startup.h\": room ships may not name app, a room above it",
       {{"app/startup.h", ""}, {"ships/fleet.cpp", "#include \"app/startup.h\"\n"}}},
      {"native/mystery: a folder that is no known room; add it to the room lists of tools/check_rooms.sh",
       {{"mystery/x.h", ""}}},
      {nullptr,
       {{"os/a.h", ""},
        {"runtime/b.h", "#include \"os/a.h\"\n#include \"../../generated/record_types.h\"\n"},
        {"shell/loop.cpp", "#include \"hires/shadow.h\"\n#include \"screens/port/names.h\"\n"},
        {"hires/shadow.h", "#include \"shell/loop.h\"\n"},
        {"screens/port/names.h", "#include \"terrain/map.h\"\n"},
        {"terrain/map.h", "#include \"runtime/b.h\"\n"},
        {"app/main.cpp", "#include \"shell/loop.h\"\n#include \"runtime/b.h\"\n"}}},
  };
  for (const Case& c : cases) {
    ProcessResult result = CheckTree(c.files);
    ASSERT_TRUE(result.exited);
    if (c.line == nullptr) {
      EXPECT_EQ(result.exitCode, 0) << result.standardError;
      continue;
    }
    EXPECT_EQ(result.exitCode, 1) << c.line;
    EXPECT_NE(result.standardError.find(c.line), std::string::npos) << result.standardError;
  }
}
