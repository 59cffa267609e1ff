// tools/check_rooms.sh on small trees: an include of a higher room fails
// with a line naming the file, the header and both rooms, as do a folder
// that is no room, a README whose list is not the order and a DEPENDS that
// is not what the room includes; with a build, a symbol taken from a higher
// room's library and a function defined in two of the room libraries fail
// naming the object, the symbol and both rooms.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/process_runner.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // path below the tree, text

// The real list of rooms, so that a tree passes the README check.
std::string RoomList() { return ReadTextFile(std::string(SM_TEST_SOURCE_DIR) + "/../../native/README.md"); }

void Write(const std::string& root, const std::string& path, const std::string& text) {
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir((root + "/" + path.substr(0, slash)).c_str(), 0755);
  std::ofstream(root + "/" + path) << text;
}

// A tree of the given files below native/, with the real README unless the
// files bring one.
std::string Tree(const Files& files) {
  std::string root = MakeTempDirectory();
  Write(root, "native/README.md", RoomList());
  for (const auto& [path, text] : files) Write(root, "native/" + path, text);
  return root;
}

ProcessResult Check(const std::string& root, const std::string& build = "") {
  ProcessOptions options;
  if (!build.empty()) options.arguments = {"--build", build};
  options.arguments.push_back(root);
  return RunProcess(SM_CHECK_ROOMS_PATH, options);
}

// An archive build/native/<room>/libsm_<room>.a of one object compiled
// from the source.
void Archive(const std::string& build, const std::string& room, const std::string& object, const std::string& source) {
  std::string dir = build + "/native/" + room;
  Write(build, "native/" + room + "/" + object + ".cpp", source);
  std::string name = room;
  for (char& c : name)
    if (c == '/') c = '_';
  std::string compile = std::string(SM_CXX_PATH) + " -c -o " + dir + "/" + object + ".cpp.o " + dir + "/" + object +
                        ".cpp && " + SM_AR_PATH + " rc " + dir + "/libsm_" + name + ".a " + dir + "/" + object +
                        ".cpp.o";
  ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
}

}  // namespace

TEST(CheckRooms, UpwardIncludesFailWithTheFileTheHeaderAndBothRooms) {
  struct Case {
    const char* line;  // expected on standard error; null: the tree passes
    Files files;
  };
  const Case cases[] = {
      {"native/runtime/random.cpp:2: includes \"gfx/render.h\": room runtime may not name gfx, a room above it",
       {{"gfx/render.h", ""}, {"runtime/random.cpp", "#include <cstdint>\n#include \"gfx/render.h\"\n"}}},
      {"native/gfx/draw.cpp:1: includes \"screens/port/names.h\": room gfx may not name screens/port, a room above it",
       {{"screens/port/names.h", ""}, {"gfx/draw.cpp", "#include \"screens/port/names.h\"\n"}}},
      {"native/ships/fleet.cpp:1: includes \"app/startup.h\": room ships may not name app, a room above it",
       {{"app/startup.h", ""}, {"ships/fleet.cpp", "#include \"app/startup.h\"\n"}}},
      // The game's rooms have levels of their own: the world is below the
      // ships, every subsystem below every screen.
      {"native/world/clock.cpp:1: includes \"ships/ship.h\": room world may not name ships, a room above it",
       {{"ships/ship.h", ""}, {"world/clock.cpp", "#include \"ships/ship.h\"\n"}}},
      {"native/shell/loop.cpp:1: includes \"screens/sea/map.h\": room shell may not name screens/sea, a room above it",
       {{"screens/sea/map.h", ""}, {"shell/loop.cpp", "#include \"screens/sea/map.h\"\n"}}},
      {"native/screens/sea/map.cpp:1: includes \"screens/battle/view.h\": room screens/sea may not name "
       "screens/battle, a room above it",
       {{"screens/battle/view.h", ""}, {"screens/sea/map.cpp", "#include \"screens/battle/view.h\"\n"}}},
      {"native/mystery: a folder that is no room of the order; add it to tools/check_rooms.sh and native/README.md",
       {{"mystery/x.h", ""}}},
      {"native/README.md: its list of rooms is not the order of tools/check_rooms.sh",
       {{"README.md", "1. `os`: the Linux layer.\n2. `gfx`: the toolkit.\n"}}},
      {"native/ships/CMakeLists.txt: DEPENDS is \"entity\" but the room includes \"entity world\"",
       {{"ships/CMakeLists.txt", "sm_room(ships GAME DEPENDS entity)\n"},
        {"ships/fleet.cpp", "#include \"entity/a.h\"\n#include \"world/b.h\"\n"},
        {"entity/a.h", ""},
        {"world/b.h", ""}}},
      {nullptr,
       {{"os/a.h", ""},
        {"runtime/CMakeLists.txt", "sm_room(runtime DEPENDS os)\n"},
        {"runtime/b.h", "#include \"os/a.h\"\n#include \"../../generated/record_types.h\"\n"},
        {"shell/loop.cpp", "#include \"hires/shadow.h\"\n#include \"extras/switch.h\"\n"},
        {"hires/shadow.h", "#include \"gfx/draw.h\"\n"},
        {"screens/port/names.h", "#include \"screens/sea/map.h\"\n#include \"ships/ship.h\"\n"},
        {"ships/ship.h", "#include \"world/clock.h\"\n#include \"entity/entity.h\"\n"},
        {"app/main.cpp", "#include \"screens/aftermath/end.h\"\n#include \"runtime/b.h\"\n"}}},
  };
  for (const Case& c : cases) {
    ProcessResult result = Check(Tree(c.files));
    ASSERT_TRUE(result.exited);
    if (c.line == nullptr) {
      EXPECT_EQ(result.exitCode, 0) << result.standardError;
      continue;
    }
    EXPECT_EQ(result.exitCode, 1) << c.line;
    EXPECT_NE(result.standardError.find(c.line), std::string::npos) << result.standardError;
  }
}

TEST(CheckRooms, LinkedSymbolsOfAHigherRoomAndFunctionsDefinedTwiceFail) {
  struct Case {
    const char* line;  // expected on standard error; null: the build passes
    // room, object, source
    std::vector<std::vector<std::string>> objects;
  };
  const Case cases[] = {
      {"native/world: clock.cpp.o uses SailShip() of room ships (fleet.cpp.o): room world may not name ships, a room "
       "above it",
       {{"world", "clock", "void SailShip();\nvoid Tick() { SailShip(); }\n"},
        {"ships", "fleet", "void SailShip() {}\n"}}},
      {"native/ships: Shared() is defined twice: in a.cpp.o of room entity and in b.cpp.o of room ships",
       {{"entity", "a", "void Shared() {}\n"}, {"ships", "b", "void Shared() {}\n"}}},
      {nullptr,
       {{"entity", "a", "void Low() {}\n"},
        {"ships", "b", "void Low();\ninline int Same() { return 1; }\nvoid High() { Low(); Same(); }\n"},
        {"screens/sea", "c", "void High();\ninline int Same() { return 1; }\nvoid Map() { High(); Same(); }\n"}}},
  };
  for (const Case& c : cases) {
    std::string root = Tree({});
    std::string build = MakeTempDirectory();
    for (const std::vector<std::string>& o : c.objects) Archive(build, o[0], o[1], o[2]);
    ProcessResult result = Check(root, build);
    ASSERT_TRUE(result.exited);
    if (c.line == nullptr) {
      EXPECT_EQ(result.exitCode, 0) << result.standardError;
      continue;
    }
    EXPECT_EQ(result.exitCode, 1) << c.line;
    EXPECT_NE(result.standardError.find(c.line), std::string::npos) << result.standardError;
  }
}
