// Streams over the dummy device with the play cursor set by the test: the
// refill of one-shots, loops and a file cut short; ids; refused files; and
// a stream's mixed samples against the WAV's own.
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "audio_fixture.h"
#include "fixtures/riff_writer.h"
#include "platform/dsound_playback.h"
#include "platform/mixer.h"

namespace {

using AudioStreamTest = AudioTest;

constexpr const char* kStream = "Audio/Stream.wav";
constexpr uint32_t kSegment = kAudioStreamSegmentBytes;
constexpr uint32_t kBuffer = kAudioStreamBufferBytes;

// Sample bytes that differ all along a file, so a misplaced read shows.
std::vector<uint8_t> PatternBytes(uint32_t size) {
  std::vector<uint8_t> bytes(size);
  for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  return bytes;
}

std::vector<uint8_t> StereoWav(const std::vector<uint8_t>& samples) {
  WavSpec spec;
  spec.channels = 2;
  spec.bitsPerSample = 16;
  spec.samples = samples;
  return WavFile(spec);
}

// The engine's lock and the sound lock held: neither the worker nor the
// mixer moves anything while a test looks.
struct Still {
  explicit Still(AudioEngine* engine) : engine(engine) {}
  AudioEngineLock engine;
  SoundLockGuard sound;
};

AudioStreamRecord* Stream(AudioEngine* engine, int32_t id) { return FindOriginalAudioStream(engine, id); }

std::vector<uint8_t> BufferBytes(const AudioStreamRecord* stream, uint32_t offset, uint32_t length) {
  const uint8_t* bytes = stream->buffer->data->bytes + offset;
  return {bytes, bytes + length};
}

// Puts the play cursor in the middle of segment and lets the worker's
// refill run.
void PlayInto(AudioEngine* engine, AudioStreamRecord* stream, uint32_t segment) {
  stream->buffer->table->SetCurrentPosition(stream->buffer, segment * kSegment + kSegment / 2);
  RefillOriginalAudioStream(engine, stream, kRefillNextSegment);
}

TEST_F(AudioStreamTest, RefillPlaysDataThenSilenceWrapsLoopsAndEndsWhereTheDataEnds) {
  struct Case {
    const char* name;
    uint32_t size;
    bool loop;
    bool cutShort;      // the file loses its data after the first fill
    int stopsAtRefill;  // 0: plays on
  } cases[] = {
      {"40 KB one-shot", 40960, false, false, 4},
      {"200 KB loop", 204800, true, false, 0},
      {"20 KB loop", 20480, true, false, 0},
      {"cut-short loop", 204800, true, true, 5},
  };
  AudioEngine* engine = Up();
  for (const Case& c : cases) {
    std::vector<uint8_t> data = PatternBytes(c.size);
    Write(kStream, StereoWav(data));
    // What the buffer should hold at each byte of the stream's way.
    auto expected = [&](uint64_t at) -> uint8_t {
      if (c.cutShort && at >= kBuffer) return 0;
      if (!c.loop && at >= c.size) return 0;
      return data[at % c.size];
    };
    Still still(engine);
    int32_t id = -1;
    uint32_t flags = kAudioStreamFrequencyAndVolume | (c.loop ? kAudioStreamLoop : 0);
    ASSERT_EQ(LoadOriginalAudioStream(engine, kStream, &id, flags, nullptr, nullptr), 1) << c.name;
    AudioStreamRecord* stream = Stream(engine, id);
    std::vector<uint8_t> first(kBuffer);
    for (uint32_t i = 0; i < kBuffer; ++i) first[i] = expected(i);
    EXPECT_EQ(BufferBytes(stream, 0, kBuffer), first) << c.name << ": the first fill";
    if (c.cutShort) {
      ASSERT_EQ(truncate(kStream, 60000), 0);
    }
    for (int refill = 1; refill <= 8; ++refill) {
      uint32_t segment = static_cast<uint32_t>(refill - 1) % 4;
      PlayInto(engine, stream, (segment + 1) % 4);
      bool plays = c.stopsAtRefill == 0 || refill < c.stopsAtRefill;
      EXPECT_EQ(IsOriginalAudioStreamPlaying(engine, id), plays ? 1 : 0) << c.name << ", refill " << refill;
      if (!plays) {
        EXPECT_EQ(PlayBytes(stream->buffer), 0u) << c.name << ": rewound";
        break;
      }
      std::vector<uint8_t> want(kSegment);
      uint64_t at = kBuffer + static_cast<uint64_t>(refill - 1) * kSegment;
      for (uint32_t i = 0; i < kSegment; ++i) want[i] = expected(at + i);
      EXPECT_EQ(BufferBytes(stream, segment * kSegment, kSegment), want) << c.name << ", refill " << refill;
    }
    EXPECT_LE(stream->consumed, c.size) << c.name;
    ASSERT_EQ(ReleaseOriginalAudioStream(engine, id), 1);
  }
  EXPECT_EQ(engine->streams, nullptr);
}

TEST_F(AudioStreamTest, AWorkerPassWaitsWhileTheCursorIsInTheSegmentToRefill) {
  AudioEngine* engine = Up();
  Write(kStream, StereoWav(PatternBytes(204800)));
  Still still(engine);
  int32_t id = -1;
  ASSERT_EQ(LoadOriginalAudioStream(engine, kStream, &id, kAudioStreamFrequencyAndVolume, nullptr, nullptr), 1);
  AudioStreamRecord* stream = Stream(engine, id);
  PlayInto(engine, stream, 0);
  EXPECT_EQ(stream->segment, 0u);
  EXPECT_EQ(stream->consumed, kBuffer);
  PlayInto(engine, stream, 2);
  EXPECT_EQ(stream->segment, 1u) << "segment 0 refilled once the cursor left it";
  EXPECT_EQ(stream->consumed, kBuffer + kSegment);
}

TEST_F(AudioStreamTest, StreamIdsWrapAfter29999AndSkipIdsInUse) {
  AudioEngine* engine = Up();
  Write(kStream, StereoWav(PatternBytes(4096)));
  g_nextAudioStreamId = kLastAudioStreamId;
  int32_t ids[3] = {-1, -1, -1};
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(LoadOriginalAudioStream(engine, kStream, &ids[i], kAudioStreamFrequencyAndVolume, nullptr, nullptr), 1);
  EXPECT_EQ(ids[0], 29999);
  EXPECT_EQ(ids[1], 0);
  g_nextAudioStreamId = kLastAudioStreamId;
  ASSERT_EQ(LoadOriginalAudioStream(engine, kStream, &ids[2], kAudioStreamFrequencyAndVolume, nullptr, nullptr), 1);
  EXPECT_EQ(ids[2], 1) << "29,999 and 0 still play";
  EXPECT_EQ(ReleaseOriginalAudioStream(engine, 2), 0);
  EXPECT_EQ(ReleaseOriginalAudioStream(engine, -1), 0);
}

TEST_F(AudioStreamTest, FilesWithoutTheirChunksOrWithARefusedFormatStartNothing) {
  AudioEngine* engine = Up();
  auto form = [](const std::vector<std::pair<const char*, std::vector<uint8_t>>>& chunks) {
    RiffWriter riff;
    size_t top = riff.Begin("RIFF", "WAVE");
    for (const auto& [name, body] : chunks) riff.Chunk(name, body);
    riff.End(top);
    return riff.Data();
  };
  std::vector<uint8_t> pcm16 = {1, 0, 2, 0, 0x22, 0x56, 0, 0, 0x88, 0x58, 0x01, 0, 4, 0, 16, 0};
  std::vector<uint8_t> pcm24 = {1, 0, 2, 0, 0x22, 0x56, 0, 0, 0x98, 0x01, 0x04, 0, 6, 0, 24, 0};
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"no fmt", form({{"data", PatternBytes(64)}})},
      {"no data", form({{"fmt ", pcm16}})},
      {"24-bit samples", form({{"fmt ", pcm24}, {"data", PatternBytes(64)}})},
      {"empty data", StereoWav({})},
  };
  for (const Case& c : cases) {
    Write(kStream, c.file);
    int32_t id = -1;
    EXPECT_EQ(LoadOriginalAudioStream(engine, kStream, &id, kAudioStreamFrequencyAndVolume, nullptr, nullptr), 0)
        << c.name;
    EXPECT_EQ(id, -1) << c.name;
  }
  int32_t id = -1;
  EXPECT_EQ(LoadOriginalAudioStream(engine, "Audio/Missing.wav", &id, 5, nullptr, nullptr), 0);
  EXPECT_EQ(engine->streams, nullptr);
}

TEST_F(AudioStreamTest, TheBufferFlagsFollowTheRequestFlags) {
  struct Case {
    uint32_t flags;
    uint32_t description;
  } cases[] = {{5, 0x100AA}, {21, 0x100AA}, {6, 0x100CA}, {22, 0x100CA}, {8, 0x1001A}, {31, 0x100FA}};
  for (const Case& c : cases) EXPECT_EQ(OriginalAudioStreamBufferFlags(c.flags), c.description) << c.flags;
}

// A music stream refilled by one worker pass and mixed from its start:
// every output sample is the WAV's at the music level's gain.
TEST_F(AudioStreamTest, MixedMusicEqualsTheWavSamplesAtTheMusicGain) {
  AudioEngine* engine = Up();
  std::filesystem::create_directories("Audio/Music");
  std::vector<int16_t> samples = MusicSamples(2, 50000);
  Write("Audio/Music/Tune.wav", MusicWav(samples));
  g_musicVolumeTarget = 7000;
  Still still(engine);
  ASSERT_EQ(RequestOriginalPrimaryAudioStream("Audio/Music/Tune.wav", 1), 1);
  AudioStreamRecord* stream = Stream(engine, g_primaryAudioStreamId);
  stream->buffer->table->SetCurrentPosition(stream->buffer, kSegment + 8);
  ServiceOriginalAudioStreams(engine);
  stream->buffer->table->SetCurrentPosition(stream->buffer, 0);
  ASSERT_EQ(g_mixerRate, 22050u);
  constexpr uint32_t kFrames = 4096;
  std::vector<int16_t> out(2 * kFrames);
  MixCallback(nullptr, reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(out.size() * 2));
  MixGains gains = ComputeGains(VolumeCurveEntry(g_musicVolumeCached / 2), 0);
  ASSERT_EQ(stream->buffer->volume, VolumeCurveEntry(3500));
  size_t first = kBuffer / 2;  // the segment the pass refilled holds the data after the first fill
  for (size_t i = 0; i < out.size(); ++i) {
    int32_t gain = i % 2 == 0 ? gains.left : gains.right;
    int32_t want = static_cast<int32_t>((static_cast<int64_t>(samples[first + i]) * gain) >> 16);
    ASSERT_EQ(out[i], want) << "sample " << i;
  }
}

}  // namespace
