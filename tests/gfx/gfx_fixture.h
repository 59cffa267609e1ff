// A DirectDraw device bound as the loaders' device, the surface lock
// ready, and a scratch directory as the working directory for the files a
// test writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "platform/ddraw_fixture.h"
#include "runtime/path_map.h"

class GfxTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    root_ = MakeTempDirectory();
    ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    PathMapReset();
    InitializeOriginalSurfaceLock();
    BindOriginalSpriteDevice(draw_);
    BindOriginalGraphicsDevice714870(draw_);
  }
  void TearDown() override {
    ReleaseOriginalSpriteDeviceResources();
    ClearOriginalGraphicsDevice714870();
    EXPECT_EQ(g_spriteBundleCount, 0);
    EXPECT_EQ(chdir(saved_), 0);
    ReleaseFaces();
    DrawTest::TearDown();
  }
  static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
  static void PutAll(const std::string& directory, const std::map<std::string, std::vector<uint8_t>>& files) {
    for (const auto& [name, bytes] : files) Put(directory + name, bytes);
  }
  std::string root_;
  char saved_[4096];
};

// The same over the demo tree, written by the game binary's make_demo_data
// into the scratch directory.
class DemoTreeTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ProcessResult made = MakeDemoTree(SM_BINARY_PATH, root_);
    ASSERT_TRUE(made.exited && made.exitCode == 0) << made.standardError;
    PathMapReset();
  }
};
