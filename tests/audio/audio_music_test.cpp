// The music, the level keys and the ambient channels over the dummy device.
#include <filesystem>

#include "audio_fixture.h"
#include "platform/dsound_buffer.h"
#include "runtime/random.h"

namespace {

class AudioMusicTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::filesystem::create_directories("Audio/Music");
    for (int melody = 1; melody <= 3; ++melody)
      Write("Audio/Music/InPort" + std::to_string(melody) + ".wav", MusicWav(MusicSamples(melody, 8000)));
    Write(kFirst, MusicWav(MusicSamples(4, 8000)));
    Write(kSecond, MusicWav(MusicSamples(5, 8000)));
    g_musicVolumeTarget = g_musicVolumeCached = 0;
    g_primaryAudioStreamActive = 0;
    g_primaryAudioStreamId = g_secondaryAudioStreamId = -1;
    for (AmbientChannelRecord& channel : g_ambientAudioChannels) channel = {-1, 0, 0, nullptr, 0};
  }
  static ShimSoundBuffer* Buffer(int32_t id) {
    AudioStreamRecord* stream = FindOriginalAudioStream(g_audioEngineOwner, id);
    return stream != nullptr ? stream->buffer : nullptr;
  }
  static int StreamCount() {
    int count = 0;
    for (AudioStreamRecord* s = g_audioEngineOwner->streams; s != nullptr; s = s->next) ++count;
    return count;
  }
  static constexpr const char* kFirst = "Audio/Music/First.wav";
  static constexpr const char* kSecond = "Audio/Music/Second.wav";
};

// The volumes a buffer was given, in order.
std::vector<LONG> g_volumesSet;
BufferVtable g_recordingTable;
HRESULT RecordVolume(ShimSoundBuffer* buffer, LONG volume) {
  g_volumesSet.push_back(volume);
  return Buffer_SetVolume(buffer, volume);
}

TEST_F(AudioMusicTest, ANewRequestFadesTheOldMusicWithinTwelveFramesBeforeTheNewStartsAtTheTarget) {
  Up();
  g_musicVolumeTarget = 9000;
  ASSERT_EQ(RequestOriginalPrimaryAudioStream(kFirst, 1), 1);
  int32_t old = g_primaryAudioStreamId;
  EXPECT_EQ(g_primaryAudioStreamActive, 1);
  g_recordingTable = g_bufferVtable;
  g_recordingTable.SetVolume = RecordVolume;
  Buffer(old)->table = &g_recordingTable;
  g_volumesSet.clear();
  ASSERT_EQ(RequestOriginalPrimaryAudioStream(kSecond, 0), 1);
  ASSERT_FALSE(g_volumesSet.empty());
  EXPECT_LE(g_volumesSet.size(), 12u);
  EXPECT_EQ(g_volumesSet.back(), VolumeCurveEntry(0));
  int32_t level = 9000;
  for (LONG volume : g_volumesSet) {
    level = level - 750 < 0 ? 0 : level - 750;  // a twelfth of 9,000 a frame
    EXPECT_EQ(volume, VolumeCurveEntry(level / 2));
  }
  EXPECT_EQ(FindOriginalAudioStream(g_audioEngineOwner, old), nullptr) << "released once faded";
  EXPECT_NE(g_primaryAudioStreamId, old);
  EXPECT_EQ(IsOriginalAudioStreamPlaying(g_audioEngineOwner, g_primaryAudioStreamId), 1);
  EXPECT_EQ(g_musicVolumeCached, 9000);
  EXPECT_EQ(Buffer(g_primaryAudioStreamId)->volume, VolumeCurveEntry(4500));
  EXPECT_STREQ(g_primaryAudioPath, kSecond);
  EXPECT_EQ(g_primaryAudioLooping, 0);
}

TEST_F(AudioMusicTest, WithTheSwitchOffOnlyThePathIsKeptAndSwitchingOnStartsIt) {
  Up();
  g_musicVolumeTarget = 5000;
  g_testSoundSwitch = 0;
  EXPECT_EQ(RequestOriginalPrimaryAudioStream(kFirst, 1), 0);
  EXPECT_EQ(g_audioEngineOwner->streams, nullptr);
  EXPECT_STREQ(g_primaryAudioPath, kFirst);
  EXPECT_EQ(g_primaryAudioLooping, 1);
  std::string longPath(300, 'a');
  RequestOriginalPrimaryAudioStream(longPath.c_str(), 0);
  EXPECT_EQ(std::string(g_primaryAudioPath), longPath.substr(0, 259)) << "held to the path buffer";
  RequestOriginalPrimaryAudioStream(kFirst, 1);
  g_testSoundSwitch = 1;  // the options' switch restarts what was kept
  ASSERT_EQ(RequestOriginalPrimaryAudioStream(g_primaryAudioPath, g_primaryAudioLooping), 1);
  EXPECT_EQ(IsOriginalAudioStreamPlaying(g_audioEngineOwner, g_primaryAudioStreamId), 1);
  EXPECT_STREQ(g_primaryAudioPath, kFirst);
  g_testSoundSwitch = 0;
  ReleaseOriginalPrimaryAudioRequest();
  EXPECT_EQ(g_primaryAudioStreamId, -1);
  EXPECT_EQ(g_audioEngineOwner->streams, nullptr);
}

TEST_F(AudioMusicTest, TheInPortMusicNeverPlaysTheSameTrackTwiceInARow) {
  Up();
  g_musicVolumeTarget = 3000;
  OriginalSrand(12345);
  g_lastInPortMusicTrack = 0;
  int seen[4] = {};
  uint8_t last = 0;
  for (int i = 0; i < 24; ++i) {
    RequestOriginalRandomInPortMusic();
    uint8_t track = g_lastInPortMusicTrack;
    ASSERT_GE(track, 1);
    ASSERT_LE(track, 3);
    EXPECT_NE(track, last) << "request " << i;
    char path[64];
    snprintf(path, sizeof path, "Audio/Music/InPort%d.wav", track);
    EXPECT_STREQ(g_primaryAudioPath, path);
    EXPECT_EQ(IsOriginalAudioStreamPlaying(g_audioEngineOwner, g_primaryAudioStreamId), 1);
    ++seen[track];
    last = track;
  }
  EXPECT_GT(seen[1] * seen[2] * seen[3], 0) << "all three tracks play";
  EXPECT_EQ(StreamCount(), 1);
}

TEST_F(AudioMusicTest, TheLevelKeysStepMusicAndEffectsBy500AndCtrlF6StopsAtTheOptionsValue) {
  Up();
  g_musicVolumeTarget = 5000;
  ASSERT_EQ(RequestOriginalPrimaryAudioStream(kFirst, 1), 1);
  struct Case {
    void (*key)(int32_t);
    int32_t before;
    int32_t after;
  } music[] = {{DecreaseOriginalPrimaryAudioLevel, 5000, 4500},
               {IncreaseOriginalPrimaryAudioLevel, 4500, 5000},
               {IncreaseOriginalPrimaryAudioLevel, 9800, 9999},
               {DecreaseOriginalPrimaryAudioLevel, 300, 0},
               {DecreaseOriginalPrimaryAudioLevel, 0, 0}};
  for (const Case& c : music) {
    g_musicVolumeTarget = g_musicVolumeCached = c.before;
    c.key(500);
    EXPECT_EQ(g_musicVolumeTarget, c.after) << c.before;
    EXPECT_EQ(g_musicVolumeCached, c.after) << c.before;
    EXPECT_EQ(Buffer(g_primaryAudioStreamId)->volume, VolumeCurveEntry(c.after / 2)) << c.before;
  }
  struct Effects {
    void (*key)(int32_t);
    int32_t inUse;
    int32_t options;
    int32_t after;
  } effects[] = {{IncreaseOriginalSlotAudioLevel, 7000, 7000, 7000},
                 {IncreaseOriginalSlotAudioLevel, 6800, 7000, 7300},
                 {IncreaseOriginalSlotAudioLevel, 9800, 9900, 9999},
                 {DecreaseOriginalSlotAudioLevel, 7000, 7000, 6500},
                 {DecreaseOriginalSlotAudioLevel, 200, 7000, 0}};
  for (const Effects& c : effects) {
    g_effectsVolume = c.inUse;
    g_effectsVolumeLevel = c.options;
    c.key(500);
    EXPECT_EQ(g_effectsVolume, c.after) << c.inUse << " of " << c.options;
  }
  g_testSoundSwitch = 0;
  g_effectsVolume = 1000;
  DecreaseOriginalSlotAudioLevel(500);
  EXPECT_EQ(g_effectsVolume, 1000) << "the keys do nothing with the switch off";
}

// The battle view heard from (400, 400): control 100's centre (300, 200)
// moved by (100, 200); world and screen points are the same.
uint32_t g_view = 4;
AudioGameServices BattleServices() {
  return {[] { return g_testSoundSwitch; }, [] { return g_view; }, nullptr,
          [](int32_t x, int32_t y, int32_t* sx, int32_t* sy) {
            *sx = x;
            *sy = y;
          },
          [](int32_t* x, int32_t* y) {
            *x = 300;
            *y = 200;
            return 1;
          }};
}

TEST_F(AudioMusicTest, AFifthAmbientRequestIsDropped) {
  Up();
  g_musicVolumeLevel = 6000;
  for (int i = 0; i < 4; ++i) {
    RequestOriginalAmbientStream(nullptr, kFirst, nullptr, 0, 1);
    EXPECT_EQ(g_lastAmbientChannelIndex, i);
    EXPECT_EQ(Buffer(g_ambientAudioChannels[i].streamId)->volume, VolumeCurveEntry(3000)) << i;
  }
  RequestOriginalAmbientStream(nullptr, kSecond, nullptr, 0, 1);
  EXPECT_EQ(StreamCount(), 4);
  EXPECT_EQ(g_lastAmbientChannelIndex, 3);
  StopOriginalFourAudioChannels();
  EXPECT_EQ(StreamCount(), 0);
  for (const AmbientChannelRecord& channel : g_ambientAudioChannels) EXPECT_EQ(channel.streamId, -1);
}

TEST_F(AudioMusicTest, InTheBattleViewADistantPointStartsNothingAndANearOneIsPanned) {
  Up();
  SetAudioGameServices(BattleServices());
  g_view = 4;
  g_musicVolumeLevel = 9999;
  struct Case {
    int32_t x;
    int32_t y;
    bool starts;
    int32_t pan;
    int32_t curveIndex;
  } cases[] = {
      {400 + 625, 400, false, 0, 0},       {400, 400 + 700, false, 0, 0},
      {400 + 624, 400, true, 2496, 7},      // attenuation 8: 8 a pixel, pan 4 a pixel
      {400 - 300, 400, true, -1200, 2599},  // attenuation 2,600
      {400, 400, true, 0, 4998},            // attenuation held to 4,999
  };
  for (const Case& c : cases) {
    StopOriginalFourAudioChannels();
    int32_t point[2] = {c.x, c.y};
    RequestOriginalAmbientStream(nullptr, kFirst, point, 600, 0);
    const AmbientChannelRecord& channel = g_ambientAudioChannels[0];
    ASSERT_EQ(channel.streamId != -1, c.starts) << c.x << "," << c.y;
    if (!c.starts) continue;
    EXPECT_EQ(channel.range, 600);
    EXPECT_EQ(channel.worldX, c.x);
    ShimSoundBuffer* buffer = Buffer(channel.streamId);
    EXPECT_EQ(buffer->pan, c.pan) << c.x;
    EXPECT_EQ(buffer->volume, VolumeCurveEntry(c.curveIndex)) << c.x;
  }
  StopOriginalFourAudioChannels();
}

TEST_F(AudioMusicTest, TheUpdateReleasesADamagedBuildingsChannelAndKeepsACentredOne) {
  Up();
  SetAudioGameServices(BattleServices());
  g_view = 4;
  g_musicVolumeLevel = 8000;
  OriginalBuilding building{};
  building.header.entityClass = 6;
  building.header.x = 500;
  building.header.y = 400;
  int32_t point[2] = {500, 400};
  RequestOriginalAmbientStream(&building.header, kFirst, point, 600, 1);
  RequestOriginalAmbientStream(nullptr, kSecond, nullptr, 0, 1);
  AmbientChannelRecord& placed = g_ambientAudioChannels[0];
  AmbientChannelRecord& centred = g_ambientAudioChannels[1];
  ASSERT_NE(placed.streamId, -1);
  ASSERT_NE(centred.streamId, -1);
  LONG centredVolume = Buffer(centred.streamId)->volume;
  building.header.x = 400;  // the owner moves onto the listener
  UpdateOriginalCrewMoraleAmbientAudioChannels();
  EXPECT_EQ(Buffer(placed.streamId)->pan, 0) << "follows its owner";
  EXPECT_EQ(Buffer(centred.streamId)->volume, centredVolume);
  EXPECT_EQ(Buffer(centred.streamId)->pan, 0);
  building.damage = 1;
  UpdateOriginalCrewMoraleAmbientAudioChannels();
  EXPECT_EQ(placed.streamId, -1);
  EXPECT_EQ(placed.owner, nullptr);
  EXPECT_NE(centred.streamId, -1);
  g_view = 1;  // any other view releases the rest
  UpdateOriginalCrewMoraleAmbientAudioChannels();
  EXPECT_EQ(centred.streamId, -1);
  EXPECT_EQ(StreamCount(), 0);
}

}  // namespace
