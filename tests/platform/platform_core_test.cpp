#include "platform/platform_core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/boundary_library.h"
#include "platform/ddraw_types.h"
#include "platform/dinput.h"
#include "platform/dsound_device.h"
#include "platform/system_metrics.h"
#include "platform/user_types.h"
#include "test_log.h"

TEST(PlatformCore, PlatformLineForEachValue) {
  const std::string unset = "platform: SALTMARROW_PLATFORM unset; using the sdl shim";
  struct Case {
    const char* value;  // null: unset
    std::string line;
  } cases[] = {
      {nullptr, unset},
      {"", unset},
      {"0123456789012345678901234567890", "platform: SALTMARROW_PLATFORM=0123456789012345678901234567890; using "
                                          "the sdl shim (unknown value, default)"},
      {"01234567890123456789012345678901", unset},  // 32 characters do not fit
      {"SDL", "platform: SALTMARROW_PLATFORM=SDL; using the sdl shim"},
      {"DirectX", "platform: SALTMARROW_PLATFORM=directx is refused on x64 (the real-DirectX path is a 32-bit "
                  "baseline feature and is not ported); using the sdl shim"},
      {"vulkan", "platform: SALTMARROW_PLATFORM=vulkan; using the sdl shim (unknown value, default)"},
  };
  for (const Case& c : cases) {
    TestLog log;
    if (c.value != nullptr)
      setenv("SALTMARROW_PLATFORM", c.value, 1);
    else
      unsetenv("SALTMARROW_PLATFORM");
    PlatformReportChoice();
    std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(lines[0], c.line);
  }
  unsetenv("SALTMARROW_PLATFORM");
  EXPECT_EQ(PlatformUseShim(), 1);
}

TEST(PlatformCore, UnimplementedMethodIsLoggedOncePerFlag) {
  TestLog log;
  int32_t flag = 0;
  int32_t other = 0;
  EXPECT_EQ(PlatformNotImplemented("Thing::Method", &flag), E_NOTIMPL);
  EXPECT_EQ(PlatformNotImplemented("Thing::Method", &flag), E_NOTIMPL);
  EXPECT_EQ(PlatformNotImplemented("Thing::Other", &other), E_NOTIMPL);
  EXPECT_EQ(log.Count("platform: E_NOTIMPL Thing::Method called"), 1);
  EXPECT_EQ(log.Count("platform: E_NOTIMPL Thing::Other called"), 1);
}

TEST(PlatformCore, LogLinesAreCutAt511Characters) {
  TestLog log;
  PlatformLog("%s", std::string(600, 'x').c_str());
  std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 511u);
}

TEST(PlatformCore, CreationEntryPointsLogThePlatformOnce) {
  TestLog log;
  void* object = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
  ASSERT_NE(object, nullptr);
  static_cast<DrawFace*>(object)->table->Release(static_cast<DrawFace*>(object));
  ASSERT_EQ(DirectInputCreateA(nullptr, 0x0700, &object, nullptr), 0);
  ASSERT_NE(object, nullptr);
  static_cast<ShimInput*>(object)->table->Release(static_cast<ShimInput*>(object));
  ASSERT_EQ(DirectSoundCreate(nullptr, &object, nullptr), 0);
  static_cast<ShimSoundDevice*>(object)->table->Release(static_cast<ShimSoundDevice*>(object));
  EXPECT_EQ(log.Count("platform: sdl (runtime/platform shim objects), window sdl (SDL2 window, SDL event queue)"), 1);
}

// A library planted in the current directory must never be loaded.
TEST(PlatformCore, BoundaryLibrariesAreNeverLoaded) {
  TestLog log;
  std::string directory = MakeTempDirectory();
  std::ofstream(directory + "/libplanted.so") << "not a library";
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(directory.c_str()), 0);
  EXPECT_EQ(RuntimeLoadBoundaryLibrary("libplanted.so"), nullptr);
  EXPECT_EQ(RuntimeLoadBoundaryLibrary("libc.so.6"), nullptr);
  ASSERT_EQ(chdir(saved), 0);
  EXPECT_EQ(log.Count("runtime: cannot load libplanted.so (refused"), 1);
  EXPECT_EQ(log.Count("runtime: cannot load libc.so.6 (refused"), 1);
  EXPECT_EQ(RuntimeResolveBoundaryExport(nullptr, "x.dll", "Y"), nullptr);
}

TEST(SystemParameters, MouseParamsOrTheFallback) {
  struct Case {
    const char* value;
    int a, b, c;
  } cases[] = {{"4,8,2", 4, 8, 2}, {"1,2", 6, 10, 1}, {"a,b,c", 6, 10, 1}, {"", 6, 10, 1}, {nullptr, 6, 10, 1}};
  TestLog log;
  for (const Case& c : cases) {
    if (c.value != nullptr)
      setenv("SALTMARROW_MOUSE_PARAMS", c.value, 1);
    else
      unsetenv("SALTMARROW_MOUSE_PARAMS");
    int values[3] = {-1, -1, -1};
    EXPECT_EQ(SystemParametersInfoA(SPI_GETMOUSE, 0, values, 0), 1);
    EXPECT_EQ(values[0], c.a) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(values[1], c.b);
    EXPECT_EQ(values[2], c.c);
  }
  setenv("SALTMARROW_MOUSE_PARAMS", "4,8,2", 1);
  int values[3];
  SystemParametersInfoA(SPI_GETMOUSE, 0, values, 0);
  unsetenv("SALTMARROW_MOUSE_PARAMS");
  EXPECT_EQ(log.Count("window: SALTMARROW_MOUSE_PARAMS=4,8,2 answers SPI_GETMOUSE (4,8,2) instead of Windows"), 1);
  EXPECT_EQ(SystemParametersInfoA(SPI_GETMOUSE, 0, nullptr, 0), 0);
  EXPECT_EQ(SystemParametersInfoA(0x29, 0, values, 0), 0);
}
