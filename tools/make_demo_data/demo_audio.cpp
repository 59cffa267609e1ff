#include "demo_audio.h"

#include <cstdint>

#include "audio/image_vars.h"
#include "demo_file.h"
#include "fixtures/audio_files.h"

namespace fs = std::filesystem;

bool WriteDemoAudio(const fs::path& root) {
  bool ok = WriteDemoFile(root / "Audio" / "log.dat", VolumeCurveFile());
  uint32_t pitch = 0;
  for (const SoundTableEntry* table :
       {g_uiClickSounds, g_soundTable, g_frontPortSoundTable, g_caribbeanMapSoundTable, g_flagSoundTable})
    for (const SoundTableEntry* entry = table; entry->voiceCount != 0; ++entry) {
      const char* path = reinterpret_cast<const char*>(static_cast<uintptr_t>(entry->path));
      ok = ok && WriteDemoFile(root / path, EffectWav(ToneSamples(pitch++)));
    }
  return ok;
}
