// The options file on files the options writer builds: the round trip, the
// empty and short files, the ambient level derived from the effects volume,
// the clamping of hand-edited values and the file's length after writes.
#include "frontend/options_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "audio/image_vars.h"
#include "fixtures/byte_writer.h"
#include "fixtures/options_writer.h"
#include "fixtures/process_runner.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/path_map.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kOptionFlags = kPresentationDetailMedium | kPresentationDetailHigh | kPresentationFrameLock;
constexpr uint32_t kOtherFlag = 0x10;

class OptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    PathMapReset();
    Reset();
  }
  // The defaults a start leaves before the file is read.
  static void Reset() {
    g_presentationFlags = kPresentationDetailMedium | kPresentationFrameLock | kOtherFlag;
    og_alias_g_scrollSpeedSetting = 512;
    og_alias_g_messageSpeed = 2;
    og_alias_g_musicEnabled = 1;
    g_musicVolumeCached = g_musicVolumeTarget = g_musicVolumeLevel = 111;
    g_effectsVolume = g_effectsVolumeLevel = g_ambientEffectsVolumeLevel = 222;
    g_speechVolume = g_speechVolumeLevel = 333;
  }
  void TearDown() override {
    g_presentationFlags = 0;
    EXPECT_EQ(chdir(saved_), 0);
  }
  void Put(const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    if (!bytes.empty()) writer.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(writer.WriteFile(kOptionsFilePath));
  }
  std::string root_;
  char saved_[4096];
};

}  // namespace

TEST_F(OptionsFile, ARoundTripKeepsFrameLockOffAndBothDetailBits) {
  g_presentationFlags = (g_presentationFlags & ~kPresentationFrameLock) | kPresentationDetailHigh;
  og_alias_g_scrollSpeedSetting = 768;
  og_alias_g_messageSpeed = 5;
  og_alias_g_musicEnabled = 0;
  g_musicVolumeTarget = 9000;
  g_effectsVolumeLevel = 4000;
  g_speechVolumeLevel = 1234;
  SaveOriginalOptionsToConfigFile();
  struct stat info;
  ASSERT_EQ(stat(kOptionsFilePath, &info), 0);
  EXPECT_EQ(info.st_size, 21);
  EXPECT_EQ(info.st_mode & 0200, 0200u) << "the owner may write it again";

  Reset();
  LoadOriginalAudioConfigSettings();
  EXPECT_EQ(g_presentationFlags, kPresentationDetailMedium | kPresentationDetailHigh | kOtherFlag);
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 768);
  EXPECT_EQ(og_alias_g_messageSpeed, 5);
  EXPECT_EQ(og_alias_g_musicEnabled, 0);
  EXPECT_EQ(g_musicVolumeCached, 9000);
  EXPECT_EQ(g_musicVolumeTarget, 9000);
  EXPECT_EQ(g_effectsVolume, 4000);
  EXPECT_EQ(g_effectsVolumeLevel, 4000);
  EXPECT_EQ(g_ambientEffectsVolumeLevel, 3000);
  EXPECT_EQ(g_speechVolume, 1234);
  EXPECT_EQ(g_speechVolumeLevel, 1234);

  g_presentationFlags |= kPresentationFrameLock;
  SaveOriginalOptionsToConfigFile();
  ASSERT_EQ(stat(kOptionsFilePath, &info), 0);
  EXPECT_EQ(info.st_size, 21) << "a second write truncates to the same length";
}

TEST_F(OptionsFile, EmptyAndShortFilesClearTheFlagsAndKeepWhatTheyCannotHold) {
  Put({});
  LoadOriginalAudioConfigSettings();
  EXPECT_EQ(g_presentationFlags, kOtherFlag) << "kept: an empty file clears the three flags";
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 512);
  EXPECT_EQ(g_musicVolumeCached, 111);
  EXPECT_EQ(g_speechVolume, 333);

  OptionsValues values;
  values.detailHigh = 1;
  values.scrollSpeed = 256;
  values.musicVolume = 42;
  values.effectsVolume = 77;
  Reset();
  Put(WriteOptionsFile(values, 15));
  LoadOriginalAudioConfigSettings();
  EXPECT_EQ(g_presentationFlags & kOptionFlags, kOptionFlags);
  EXPECT_EQ(og_alias_g_scrollSpeedSetting, 256);
  EXPECT_EQ(g_musicVolumeCached, 42);
  EXPECT_EQ(g_effectsVolume, 222) << "the effects volume was cut off";
  EXPECT_EQ(g_speechVolume, 333);

  Reset();
  LoadOriginalAudioConfigSettings();
  remove(kOptionsFilePath);
  Reset();
  LoadOriginalAudioConfigSettings();
  EXPECT_EQ(g_presentationFlags, kPresentationDetailMedium | kPresentationFrameLock | kOtherFlag)
      << "a missing file keeps the defaults";
}

TEST_F(OptionsFile, HandEditedValuesAreClampedAndTheAmbientLevelFollowsTheEffects) {
  struct Case {
    int32_t scroll, effects;
    uint8_t message, music;
    int32_t volume;
    int32_t wantScroll, wantEffects, wantAmbient;
    uint8_t wantMessage, wantMusic;
    int32_t wantVolume;
  } cases[] = {
      {512, 10000, 2, 1, 10000, 512, 10000, 7500, 2, 1, 10000},
      {512, -5, 2, 1, 0, 512, 0, 0, 2, 1, 0},
      {1, 99999, 0, 7, -1, 64, 10000, 7500, 1, 1, 0},
      {5000, 1, 200, 0, 20000, 1024, 1, 1, 8, 0, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll);
    OptionsValues values;
    values.scrollSpeed = c.scroll;
    values.messageSpeed = c.message;
    values.musicOn = c.music;
    values.musicVolume = values.speechVolume = c.volume;
    values.effectsVolume = c.effects;
    Put(WriteOptionsFile(values));
    LoadOriginalAudioConfigSettings();
    EXPECT_EQ(og_alias_g_scrollSpeedSetting, c.wantScroll);
    EXPECT_EQ(og_alias_g_messageSpeed, c.wantMessage);
    EXPECT_EQ(og_alias_g_musicEnabled, c.wantMusic);
    EXPECT_EQ(g_effectsVolume, c.wantEffects);
    EXPECT_EQ(g_musicVolumeLevel, c.wantAmbient);
    EXPECT_EQ(g_ambientEffectsVolumeLevel, c.wantAmbient);
    EXPECT_EQ(g_musicVolumeTarget, c.wantVolume);
    EXPECT_EQ(g_speechVolumeLevel, c.wantVolume);
  }
}
