// The game's five sound tables. Each row: the WAV path, its voice count;
// the voices fill when the table loads. A row of voice count 0 ends a table.
#include "audio/image_vars.h"

namespace {

// Paths lie in the executable, below 4 GB, so an entry holds their address
// in its 32-bit field.
SoundTableEntry Row(const char* path, int32_t voices) {
  SoundTableEntry entry{};
  entry.path = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(path));
  entry.voiceCount = voices;
  return entry;
}

const SoundTableEntry kTableEnd{};

}  // namespace

// Battle and town effects: cutlasses 0-3, muskets 4-6, cannon 7-10, deaths
// 11-18, explosions 19-22, splashes 23-25, deaths 26-40, the bell 41, smoke
// 42, the fuse 43, the collision 44.
SoundTableEntry g_soundTable[46] = {
    Row("Audio/Effects/Cutlass1.wav", 3),
    Row("Audio/Effects/Cutlass2.wav", 3),
    Row("Audio/Effects/Cutlass3.wav", 3),
    Row("Audio/Effects/Cutlass4.wav", 3),
    Row("Audio/Effects/Musket1.wav", 2),
    Row("Audio/Effects/Musket2.wav", 2),
    Row("Audio/Effects/Musket3.wav", 2),
    Row("Audio/Effects/CannonFire1.wav", 2),
    Row("Audio/Effects/CannonFire2.wav", 2),
    Row("Audio/Effects/MultiCanBg.wav", 2),
    Row("Audio/Effects/MultiCanSm.wav", 2),
    Row("Audio/Effects/DeathM1.wav", 1),
    Row("Audio/Effects/DeathM2.wav", 1),
    Row("Audio/Effects/DeathM3.wav", 1),
    Row("Audio/Effects/DeathM4.wav", 1),
    Row("Audio/Effects/DeathM5.wav", 1),
    Row("Audio/Effects/DeathM6.wav", 1),
    Row("Audio/Effects/DeathM7.wav", 1),
    Row("Audio/Effects/DeathM8.wav", 1),
    Row("Audio/Effects/Explosion1.wav", 1),
    Row("Audio/Effects/Explosion2.wav", 1),
    Row("Audio/Effects/Explosion3.wav", 1),
    Row("Audio/Effects/Explosion5.wav", 1),
    Row("Audio/Effects/Splash1.wav", 2),
    Row("Audio/Effects/Splash2.wav", 2),
    Row("Audio/Effects/Splash3.wav", 2),
    Row("Audio/Effects/DeathC1.wav", 1),
    Row("Audio/Effects/DeathC2.wav", 1),
    Row("Audio/Effects/DeathC3.wav", 1),
    Row("Audio/Effects/DeathC4.wav", 1),
    Row("Audio/Effects/DeathC5.wav", 1),
    Row("Audio/Effects/DeathC6.wav", 1),
    Row("Audio/Effects/DeathC7.wav", 1),
    Row("Audio/Effects/DeathC8.wav", 1),
    Row("Audio/Effects/DeathC9.wav", 1),
    Row("Audio/Effects/DeathW1.wav", 1),
    Row("Audio/Effects/DeathW2.wav", 1),
    Row("Audio/Effects/DeathW3.wav", 1),
    Row("Audio/Effects/DeathW4.wav", 1),
    Row("Audio/Effects/DeathW5.wav", 1),
    Row("Audio/Effects/DeathW6.wav", 1),
    Row("Audio/Effects/ChurchBell2.wav", 1),
    Row("Audio/Effects/Smoke1.wav", 4),
    Row("Audio/Effects/LongFuse_Loop.wav", 4),
    Row("Audio/Effects/Collision3.wav", 1),
    kTableEnd,
};

SoundTableEntry g_frontPortSoundTable[34] = {
    Row("Audio/Ambient/Market1.wav", 1),
    Row("Audio/Ambient/Market2.wav", 1),
    Row("Audio/Ambient/Market3.wav", 1),
    Row("Audio/Ambient/Market4.wav", 1),
    Row("Audio/Ambient/Market5.wav", 1),
    Row("Audio/Ambient/Market6.wav", 1),
    Row("Audio/Ambient/Market7.wav", 1),
    Row("Audio/Ambient/Market8.wav", 1),
    Row("Audio/Ambient/Market9.wav", 1),
    Row("Audio/Ambient/Market10.wav", 1),
    Row("Audio/Ambient/Market11.wav", 1),
    Row("Audio/Ambient/Market12.wav", 1),
    Row("Audio/Ambient/Market13.wav", 1),
    Row("Audio/Ambient/Market14.wav", 1),
    Row("Audio/Ambient/Market15.wav", 1),
    Row("Audio/Ambient/Market16.wav", 1),
    Row("Audio/Ambient/Market_ambience_example.wav", 1),
    Row("Audio/Ambient/Market_ambience.wav", 1),
    Row("Audio/Ambient/Work1.wav", 1),
    Row("Audio/Ambient/Work2.wav", 1),
    Row("Audio/Ambient/Saw1.wav", 1),
    Row("Audio/Ambient/Saw2.wav", 1),
    Row("Audio/Ambient/Hammer1.wav", 1),
    Row("Audio/Ambient/Hammer2.wav", 1),
    Row("Audio/Ambient/Hammering.wav", 1),
    Row("Audio/Ambient/Chop1.wav", 1),
    Row("Audio/Ambient/Creak1.wav", 1),
    Row("Audio/Ambient/Creak2.wav", 1),
    Row("Audio/Ambient/Creak3.wav", 1),
    Row("Audio/Ambient/Seagull1_1.wav", 1),
    Row("Audio/Ambient/Seagull1_3.wav", 1),
    Row("Audio/Ambient/Tavern1.wav", 1),
    Row("Audio/Ambient/Tavern2.wav", 1),
    kTableEnd,
};

// 3 an accepted press, 4 a refused one.
SoundTableEntry g_uiClickSounds[6] = {
    Row("Audio/Effects/Click1.wav", 1),
    Row("Audio/Effects/Click2.wav", 1),
    Row("Audio/Effects/Click3_coin.wav", 1),
    Row("Audio/Effects/Click4.wav", 1),
    Row("Audio/Effects/Click5.wav", 1),
    kTableEnd,
};

SoundTableEntry g_caribbeanMapSoundTable[2] = {
    Row("Audio/Effects/Coins3.wav", 1),
    kTableEnd,
};

// The sailing flags' sails (0-2) and the collision.
SoundTableEntry g_flagSoundTable[5] = {
    Row("Audio/Ambient/sails1.wav", 1),
    Row("Audio/Ambient/sails2.wav", 1),
    Row("Audio/Ambient/sails3.wav", 1),
    Row("Audio/Effects/Collision3.wav", 1),
    kTableEnd,
};
