// The sound engine on SDL's dummy device in a scratch tree: the sound
// switch on, an 800 x 600 display, the game's thread start as plain
// threads, the volume curve written (unless a test writes its own).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/audio_files.h"
#include "fixtures/dummy_audio.h"
#include "fixtures/scratch_tree.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "os/handle.h"
#include "os/mm_timer.h"
#include "os/thread.h"
#include "platform/dsound_buffer.h"
#include "platform/mixer_device.h"
#include "platform/platform_core.h"
#include "runtime/game_thread_start.h"

inline int g_testSoundSwitch = 1;
inline uint32_t g_testViewId = 0;
inline int32_t g_testCameraX = 0;
inline int32_t g_testCameraY = 0;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SALTMARROW_AUDIO_DEVICE", "dummy", 1);
    scratch_ = std::make_unique<ScratchTree>(std::initializer_list<const char*>{"Audio", "Audio/Effects"});
    context_.width = 800;
    context_.height = 600;
    g_uiRenderContext = &context_;
    g_testSoundSwitch = 1;
    g_testViewId = 0;
    g_testCameraX = g_testCameraY = 0;
    SetAudioGameServices({[] { return g_testSoundSwitch; }, [] { return g_testViewId; },
                          [](int32_t* x, int32_t* y) {
                            *x = g_testCameraX;
                            *y = g_testCameraY;
                          },
                          nullptr, nullptr});
    SetGameThreadServices({StartTestGameThread, [] {}});
    g_audioDeviceCreate = DirectSoundCreate;
    OsSetTimerCaps(1, 1000000);
    g_effectsVolume = 9999;
  }
  void TearDown() override {
    TeardownTestAudio();
    g_uiRenderContext = nullptr;
    scratch_.reset();
  }

  static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  // The engine up, and the curve of VolumeCurveFile.
  static AudioEngine* Up() {
    Write("Audio/log.dat", VolumeCurveFile());
    EXPECT_EQ(InitializeOriginalAudioOwner(), 1);
    return g_audioEngineOwner;
  }
  // A one-row table of the file, with the voices given.
  struct OneRowTable {
    SoundTableEntry rows[2]{};
    OneRowTable(const char* path, int32_t voices) {
      rows[0].path = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(path));
      rows[0].voiceCount = voices;
    }
  };
  static AudioHandleRecord* Handle(int16_t id) { return FindOriginalAudioHandle(g_audioEngineOwner, id); }

 private:
  std::unique_ptr<ScratchTree> scratch_;
  DirectDrawContext context_{};
};
