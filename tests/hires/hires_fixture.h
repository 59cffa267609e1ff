// The high-resolution layer switched on for a test: a scratch directory
// with the log, asset packs written there and mounted through the pack
// index's test seam, the scale decided from SALTMARROW_HIRES_SCALE, and
// every table of the layer emptied again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/asset_pack_files.h"
#include "fixtures/process_runner.h"
#include "gfx/image_vars.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_cursor.h"
#include "hires/shadow_font_spacing.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "hires/shadow_walks.h"
#include "runtime/asset_packs.h"
#include "runtime/log.h"

class Hires : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    ASSERT_FALSE(root_.empty());
    strcpy(savedLog_, g_logPath);
    strcpy(g_logPath, (root_ + "/test.log").c_str());
    for (const char* name : kSettings) unsetenv(name);
  }

  void TearDown() override {
    if (g_lockReady) {
      HiresShutdown();
      ShadowCacheResetForTests();
    }
    for (ShadowSurfaceRecord& record : g_surfaces)
      if (record.inUse) ShadowReleaseRecord(&record);
    g_surfaceCount = 0;
    g_identityCount = 0;
    g_identityRecent = -1;
    g_atlasCount = 0;
    memset(g_streamIdentity, 0, sizeof g_streamIdentity);
    memset(&g_cursorBackup, 0, sizeof g_cursorBackup);
    g_gameplayFontSpacing = nullptr;
    g_spriteBundleHead = nullptr;
    g_spriteBundleCount = 0;
    AssetPacksUnmountForTests();
    HiresScaleReset();
    for (const char* name : kSettings) unsetenv(name);
    strcpy(g_logPath, savedLog_);
  }

  // Writes the packs (name, files) under the scratch directory and mounts
  // them in that order.
  void Mount(const std::vector<std::pair<std::string, std::vector<AssetPackFile>>>& packs) {
    std::vector<std::string> directories;
    for (const auto& [name, files] : packs) {
      directories.push_back(root_ + "/" + name);
      ASSERT_TRUE(WriteAssetPackFiles(directories.back(), files));
    }
    std::vector<const char*> names;
    for (const std::string& directory : directories) names.push_back(directory.c_str());
    AssetPacksMountForTests(names.data(), static_cast<uint32_t>(names.size()));
  }

  // Decides the scale afresh with the variables given.
  int Decide(const std::vector<std::pair<const char*, const char*>>& settings) {
    HiresScaleReset();
    for (const char* name : kSettings) unsetenv(name);
    for (const auto& [name, value] : settings) setenv(name, value, 1);
    return HiresScale();
  }

  // Mounts one small pack and turns the layer on at the scale.
  void TurnOn(int scale, const std::vector<AssetPackFile>& files = {{"readme.txt", {'x'}}}) {
    Mount({{"demo", files}});
    std::string text = std::to_string(scale);
    ASSERT_EQ(Decide({{"SALTMARROW_HIRES_SCALE", text.c_str()}}), scale);
  }

  std::vector<std::string> LogLines() const { return ReadLines(root_ + "/test.log"); }
  int CountLines(const std::string& text) const {
    int count = 0;
    for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

  static constexpr const char* kSettings[] = {"SALTMARROW_HIRES_SCALE", "SALTMARROW_HIRES_CACHE_MB",
                                              "SALTMARROW_HIRES_TRACE", "SALTMARROW_HIRES_PROFILE"};
  std::string root_;
  char savedLog_[kLogPathSize];
};
