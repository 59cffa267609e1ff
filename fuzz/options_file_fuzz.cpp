// The options reader on arbitrary files: every value lands inside the
// options panels' ranges whatever the bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/options_writer.h"
#include "frontend/options_file.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  OptionsValues odd;
  odd.scrollSpeed = -7;
  odd.effectsVolume = 10000;
  const std::vector<uint8_t> seeds[] = {WriteOptionsFile({}), WriteOptionsFile(odd), WriteOptionsFile({}, 11)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "cfg", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_options_file_fuzz");
  if (!scratch.Entered() || size > 256) return 0;
  FILE* file = fopen(kOptionsFilePath, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  LoadOriginalAudioConfigSettings();
  if (size >= 7 && (og_alias_g_scrollSpeedSetting < 64 || og_alias_g_scrollSpeedSetting > 1024)) __builtin_trap();
  if (size >= 8 && (og_alias_g_messageSpeed < 1 || og_alias_g_messageSpeed > 8)) __builtin_trap();
  if (og_alias_g_musicEnabled > 1) __builtin_trap();
  for (int32_t volume : {g_musicVolumeCached, g_effectsVolume, g_speechVolume, g_ambientEffectsVolumeLevel})
    if (volume < 0 || volume > 10000) __builtin_trap();
  return 0;
}
