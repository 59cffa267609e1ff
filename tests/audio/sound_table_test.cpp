// The sound tables: their rows, the voice choice, pan and attenuation, the
// battle's fades and owners, and one click mixed on the dummy device.
#include "audio_fixture.h"

#include <cstring>
#include <string>

#include "platform/mixer.h"
#include "platform/sound_buffer.h"

namespace {

using SoundTableTest = AudioTest;

constexpr const char* kTone = "Audio/Effects/Tone.wav";
constexpr uint32_t kBattleView = 0x4;
constexpr uint32_t kSailingView = 0x2;

std::string PathOf(const SoundTableEntry& entry) {
  return reinterpret_cast<const char*>(static_cast<uintptr_t>(entry.path));
}

int32_t Rows(const SoundTableEntry* table) {
  int32_t n = 0;
  while (table[n].voiceCount != 0) ++n;
  return n;
}

TEST_F(SoundTableTest, TheFiveTablesHoldTheirRows) {
  struct {
    int32_t rows, voices;
    const char* first;
    const char* last;
    const SoundTableEntry* table;
  } tables[] = {
      {45, 69, "Audio/Effects/Cutlass1.wav", "Audio/Effects/Collision3.wav", g_soundTable},
      {33, 33, "Audio/Ambient/Market1.wav", "Audio/Ambient/Tavern2.wav", g_frontPortSoundTable},
      {5, 5, "Audio/Effects/Click1.wav", "Audio/Effects/Click5.wav", g_uiClickSounds},
      {1, 1, "Audio/Effects/Coins3.wav", "Audio/Effects/Coins3.wav", g_caribbeanMapSoundTable},
      {4, 4, "Audio/Ambient/sails1.wav", "Audio/Effects/Collision3.wav", g_flagSoundTable},
  };
  for (const auto& t : tables) {
    ASSERT_EQ(Rows(t.table), t.rows) << t.first;
    int32_t voices = 0;
    for (int32_t i = 0; i < t.rows; ++i) voices += t.table[i].voiceCount;
    EXPECT_EQ(voices, t.voices) << t.first;
    EXPECT_EQ(PathOf(t.table[0]), t.first);
    EXPECT_EQ(PathOf(t.table[t.rows - 1]), t.last);
  }
  EXPECT_EQ(PathOf(g_soundTable[19]), "Audio/Effects/Explosion1.wav");
  EXPECT_EQ(PathOf(g_soundTable[41]), "Audio/Effects/ChurchBell2.wav");
  EXPECT_EQ(PathOf(g_soundTable[42]), "Audio/Effects/Smoke1.wav");
  EXPECT_EQ(g_soundTable[43].voiceCount, 4);
  EXPECT_EQ(PathOf(g_uiClickSounds[2]), "Audio/Effects/Click3_coin.wav");
  EXPECT_EQ(sizeof(SoundTableEntry), 200u);
  EXPECT_EQ(sizeof(SoundVoiceSlot), 24u);
}

TEST_F(SoundTableTest, AFourthRequestOnThreeVoicesCutsTheEarliest) {
  Up();
  Write(kTone, EffectWav(ToneSamples(5)));
  OneRowTable table(kTone, 3);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  SoundVoiceSlot* voices = table.rows[0].voices;
  for (int v = 0; v < 3; ++v) EXPECT_EQ(RequestOriginalSound(table.rows, 0, 400, 300, 1, 1, 255, 0), &voices[v]);
  voices[0].startTime = 300;
  voices[1].startTime = 100;
  voices[2].startTime = 200;
  Handle(voices[1].handle)->buffer->cursor = 50ull << 32;
  EXPECT_EQ(RequestOriginalSound(table.rows, 0, 400, 300, 1, 1, 255, 0), &voices[1]);
  EXPECT_EQ(Handle(voices[1].handle)->buffer->cursor, 0u) << "started again from its beginning";
  EXPECT_EQ(RequestOriginalSound(table.rows, 1, 400, 300, 1, 1, 255, 0), nullptr) << "past the table's end";
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, PanAndAttenuationFromTheScreenOrTheCamera) {
  g_testCameraX = 1000;
  g_testCameraY = 2000;
  struct {
    int attenuation, pan;
    int32_t x, y, screen;
    uint32_t view;
  } rows[] = {
      {255, 0, 400, 300, 1, 0},                           // the screen's centre
      {170, -1250, 0, 300, 1, 0},                         // its left edge
      {170, -1250, 0, 300, 0, 0x20},                      // a world sound of another view
      {255, 0, 1000 + 4768, 2000 + 13776, 0, kBattleView},
      {127, 2500, 1000 + 4768 + 10240, 2000 + 13776, 0, kBattleView},
      {0, 5000, 1000 + 4768 + 20480, 2000 + 13776, 0, kBattleView},
      {0, -7324, 1000 + 4768 - 30000, 2000 + 13776, 0, kBattleView},
      {255, 0, 1000 + 696320, 2000 + 696320, 0, kSailingView},
      {0, 7777, 1000 + 696320 + 1146880, 2000 + 696320, 0, kSailingView},
      {255, 0, 400, 300, 1, kBattleView},                 // a screen sound in battle
  };
  for (const auto& row : rows) {
    g_testViewId = row.view;
    uint8_t attenuation = 1;
    int32_t pan = 1;
    EXPECT_EQ(ComputeOriginalSoundPanAndAttenuation(row.x, row.y, &attenuation, &pan, row.screen), 1);
    EXPECT_EQ(attenuation, row.attenuation) << row.x << "," << row.y << " view " << row.view;
    EXPECT_EQ(pan, row.pan) << row.x << "," << row.y << " view " << row.view;
  }
}

TEST_F(SoundTableTest, AFarBattleSoundStillStartsAtTheCurvesFirstEntry) {
  Up();
  Write(kTone, EffectWav(ToneSamples(6)));
  OneRowTable table(kTone, 1);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  g_testViewId = kBattleView;
  SoundVoiceSlot* slot = RequestOriginalSound(table.rows, 0, 4768 + 20480, 13776, 0, 0, 255, 0);
  ASSERT_NE(slot, nullptr);
  ShimSoundBuffer* buffer = Handle(slot->handle)->buffer;
  EXPECT_EQ(buffer->playing, 1);
  EXPECT_EQ(buffer->volume, VolumeCurveEntry(0));
  EXPECT_EQ(buffer->pan, 4999);
  EXPECT_EQ(slot->flags, kVoiceLoaded | kVoiceInWorld);
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, AFadeInRisesByEightABattleStepToItsTarget) {
  Up();
  ShimDirectSoundShutdown();  // the voice keeps playing until the test ends
  Write(kTone, EffectWav(ToneSamples(7)));
  OneRowTable table(kTone, 1);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  g_testViewId = kBattleView;
  SoundVoiceSlot* slot = RequestOriginalSound(table.rows, 0, 4768, 13776, 0, 1, 64, 1);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->volume, 0);
  EXPECT_EQ(slot->targetVolume, 64);
  std::vector<int> steps;
  for (int i = 0; i < 9; ++i) {
    UpdateOriginalSoundTable(table.rows);
    steps.push_back(slot->volume);
  }
  EXPECT_EQ(steps, (std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64, 64}));
  EXPECT_EQ(slot->flags & kVoiceFadingIn, 0);
  int64_t index = (255ll * 64 * g_effectsVolume) >> 17;
  EXPECT_EQ(Handle(slot->handle)->buffer->volume, VolumeCurveEntry(static_cast<int32_t>(index)));
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, AnOwnedVoiceFollowsItsEntity) {
  Up();
  ShimDirectSoundShutdown();
  Write(kTone, EffectWav(ToneSamples(8)));
  OneRowTable table(kTone, 2);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  g_testViewId = kBattleView;
  static OriginalEntity ship{};  // entities lie below 4 GB, as the program's statics do
  ship.x = 4768;
  ship.y = 13776;
  EXPECT_EQ(RequestOriginalEntitySound(table.rows, 0, nullptr, 1, 255, 0), nullptr);
  SoundVoiceSlot* slot = RequestOriginalEntitySound(table.rows, 0, &ship, 1, 255, 0);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(FindOriginalActiveEffectRecordById(table.rows, reinterpret_cast<uintptr_t>(&ship)), slot);
  RequestOriginalSound(table.rows, 0, 4768, 13776, 0, 1, 255, 0);  // loaded, playing, no owner
  EXPECT_EQ(FindOriginalActiveEffectRecordById(table.rows, 0), nullptr);
  ship.x = 4768 - 10240;
  UpdateOriginalSoundTable(table.rows);
  EXPECT_EQ(slot->x, 4768 - 10240);
  EXPECT_EQ(Handle(slot->handle)->buffer->pan, -2500);
  EXPECT_EQ(FindOriginalPlayingSoundSlot(table.rows, 0), slot);
  ReleaseOriginalSoundSlot(slot);
  EXPECT_EQ(slot->flags, kVoiceLoaded);
  EXPECT_EQ(slot->owner, 0u);
  EXPECT_EQ(Handle(slot->handle)->buffer->playing, 0);
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, AClickAtTheCentreMixesAsTheRampAtTheCurvesGain) {
  Up();
  ShimDirectSoundShutdown();
  std::vector<int16_t> ramp(256);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(-12800 + 100 * static_cast<int>(i));
  Write(kTone, EffectWav(ramp));
  OneRowTable table(kTone, 1);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  g_effectsVolume = 7500;
  ASSERT_NE(RequestOriginalSound(table.rows, 0, 400, 300, 1, 0, 255, 0), nullptr);
  // Volume 255 attenuated by the centre's 255 is 254.
  MixGains gains = ComputeGains(VolumeCurveEntry((7500 * 254) >> 9), 0);
  std::vector<int16_t> out(2 * ramp.size());
  MixCallback(nullptr, reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(out.size() * 2));
  for (size_t i = 0; i < ramp.size(); ++i) {
    int32_t expected = static_cast<int32_t>((static_cast<int64_t>(ramp[i]) * gains.left) >> 16);
    ASSERT_EQ(out[2 * i], expected) << "left " << i;
    ASSERT_EQ(out[2 * i + 1], expected) << "right " << i;
  }
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, TheSoundSwitchOffOrTheEngineDownStartsNothing) {
  Up();
  Write(kTone, EffectWav(ToneSamples(9)));
  OneRowTable table(kTone, 1);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  g_testSoundSwitch = 0;
  EXPECT_EQ(RequestOriginalSound(table.rows, 0, 400, 300, 1, 0, 255, 0), nullptr);
  g_testSoundSwitch = 1;
  ReleaseOriginalSoundTable(table.rows);
}

TEST_F(SoundTableTest, SoundGroupsFreeEverySlotAndStopNothing) {
  Up();
  for (auto& slot : g_groupedAudioBufferSlots) slot.groupId = 7;
  g_groupedAudioPositionSlots[3].groupId = 72;
  StopOriginalAllSoundGroups();
  for (const auto& slot : g_groupedAudioBufferSlots) EXPECT_EQ(slot.groupId, kFreeGroupSlot);
  for (const auto& slot : g_groupedAudioPositionSlots) EXPECT_EQ(slot.groupId, kFreeGroupSlot);
  EXPECT_EQ(QueryOriginalEventListenerPredicateFlag(g_audioEngineOwner, 0, 0), 0);
  EXPECT_EQ(ReleaseOriginalAudioGroup(g_audioEngineOwner, 0), 0);
}

}  // namespace
