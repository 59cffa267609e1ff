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
  // Three seconds of each tune, and the sailing view's thunder.
  constexpr uint32_t kMusicFrames = 66150;
  uint32_t melody = 0;
  for (const char* music :
       {"Audio/Music/!tallshi.wav", "Audio/Music/Shipwrk.wav", "Audio/Music/Victory.wav", "Audio/Music/InPort1.wav",
        "Audio/Music/InPort2.wav", "Audio/Music/InPort3.wav", "Audio/Music/trialpl.wav", "Audio/Music/executi.wav"})
    ok = ok && WriteDemoFile(root / music, MusicWav(MusicSamples(melody++, kMusicFrames)));
  for (const char* thunder :
       {"Audio/Ambient/Sea4_Thunder1.wav", "Audio/Ambient/Sea4_Thunder3.wav", "Audio/Ambient/Sea4_Thunder4.wav"})
    ok = ok && WriteDemoFile(root / thunder, MusicWav(MusicSamples(melody++, kMusicFrames / 3)));
  return ok;
}
