// Effect handles over the dummy device: ids, what a load takes as sound
// data, duplicates, recovery after a lost buffer, and the WAV readers'
// refusals.
#include "audio_fixture.h"

#include <cstring>

#include "fixtures/riff_writer.h"
#include "platform/dsound_device.h"

namespace {

DirectSoundVtable g_hardwareDeviceTable;

// Four free static hardware buffers, where the SDL device reports none.
HRESULT FourStaticBuffers(ShimSoundDevice* device, DSCAPS* caps) {
  HRESULT hr = Device_GetCaps(device, caps);
  caps->dwHardwareFields[4] = 4;
  return hr;
}

HRESULT HardwareDevice(void* guid, void** out, void* outer) {
  HRESULT hr = DirectSoundCreate(guid, out, outer);
  g_hardwareDeviceTable = g_directSoundVtable;
  g_hardwareDeviceTable.GetCaps = FourStaticBuffers;
  if (hr == 0) static_cast<ShimSoundDevice*>(*out)->table = &g_hardwareDeviceTable;
  return hr;
}

using AudioHandleTest = AudioTest;

constexpr const char* kTone = "Audio/Effects/Tone.wav";

std::vector<uint8_t> SampleBytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes(samples.size() * 2);
  memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

TEST_F(AudioHandleTest, TheIdAfter65534IsOneAndIdsInUseAreSkipped) {
  AudioEngine* engine = Up();
  Write(kTone, EffectWav(ToneSamples(1)));
  g_nextAudioHandle = 65534;
  int16_t ids[3] = {};
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, kTone, &ids[0], 1), 1);
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, kTone, &ids[1], 1), 1);
  EXPECT_EQ(static_cast<uint16_t>(ids[0]), 65534);
  EXPECT_EQ(ids[1], 1);
  g_nextAudioHandle = 65534;
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, kTone, &ids[2], 1), 1);
  EXPECT_EQ(ids[2], 2) << "65534 and 1 still play their own sounds";
}

TEST_F(AudioHandleTest, OnlyALowerCaseWavPathIsReadAsAWaveFile) {
  AudioEngine* engine = Up();
  std::vector<int16_t> samples = ToneSamples(2, 300);
  std::vector<uint8_t> file = EffectWav(samples);
  Write("Audio/Effects/lower.wav", file);
  Write("Audio/Effects/UPPER.WAV", file);
  int16_t lower = 0;
  int16_t upper = 0;
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, "Audio/Effects/lower.wav", &lower, 1), 1);
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, "Audio/Effects/UPPER.WAV", &upper, 1), 1);
  ShimSoundData* lowerData = Handle(lower)->buffer->data;
  ShimSoundData* upperData = Handle(upper)->buffer->data;
  ASSERT_EQ(lowerData->size, samples.size() * 2);
  EXPECT_EQ(std::vector<uint8_t>(lowerData->bytes, lowerData->bytes + lowerData->size), SampleBytes(samples));
  ASSERT_EQ(upperData->size, file.size()) << "the header too is sound data";
  EXPECT_EQ(std::vector<uint8_t>(upperData->bytes, upperData->bytes + upperData->size), file);
}

TEST_F(AudioHandleTest, MoreVoicesThanFreeStaticBuffersGoToSoftware) {
  constexpr uint32_t kStatic = 0x2;
  g_audioDeviceCreate = HardwareDevice;
  AudioEngine* engine = Up();
  Write(kTone, EffectWav(ToneSamples(1)));
  struct {
    bool isStatic;
    int32_t voices;
  } rows[] = {{true, 1}, {true, 4}, {false, 5}};
  for (const auto& row : rows) {
    int16_t id = 0;
    ASSERT_EQ(LoadOriginalAudioBufferFile(engine, kTone, &id, row.voices), 1);
    EXPECT_EQ((Handle(id)->buffer->caps & kStatic) != 0, row.isStatic) << row.voices << " voices";
  }
}

TEST_F(AudioHandleTest, AnEmptyDataChunkOrAMissingFileMakesNoHandle) {
  AudioEngine* engine = Up();
  Write("Audio/Effects/Empty.wav", EffectWav({}));
  int16_t id = 0;
  EXPECT_EQ(LoadOriginalAudioBufferFile(engine, "Audio/Effects/Empty.wav", &id, 1), 0);
  EXPECT_EQ(LoadOriginalAudioBufferFile(engine, "Audio/Effects/Missing.wav", &id, 1), 0);
  EXPECT_EQ(engine->handles, nullptr);
}

TEST_F(AudioHandleTest, ThreeVoicesMakeTwoDuplicatesAndADuplicateMakesNone) {
  AudioEngine* engine = Up();
  Write(kTone, EffectWav(ToneSamples(3)));
  OneRowTable table(kTone, 3);
  ASSERT_EQ(LoadOriginalSoundTable(table.rows), 1);
  const SoundVoiceSlot* voices = table.rows[0].voices;
  for (int v = 0; v < 3; ++v) EXPECT_EQ(voices[v].flags, kVoiceLoaded) << v;
  EXPECT_EQ(voices[3].flags, 0);
  ShimSoundBuffer* source = Handle(voices[0].handle)->buffer;
  for (int v = 1; v < 3; ++v) {
    EXPECT_EQ(Handle(voices[v].handle)->buffer->duplicateOf, source->id) << v;
    EXPECT_EQ(Handle(voices[v].handle)->buffer->data, source->data) << "shares the samples";
  }
  int16_t again = 0;
  EXPECT_EQ(DuplicateOriginalAudioHandle(engine, voices[1].handle, &again), 0);
  ReleaseOriginalSoundTable(table.rows);
  EXPECT_EQ(engine->handles, nullptr);
  EXPECT_EQ(voices[0].flags, 0);
}

TEST_F(AudioHandleTest, ALostBufferIsRestoredAndRefilledOnActivation) {
  AudioEngine* engine = Up();
  std::vector<int16_t> samples = ToneSamples(4, 400);
  Write(kTone, EffectWav(samples));
  int16_t id = 0;
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, kTone, &id, 1), 1);
  ShimSoundBuffer* buffer = Handle(id)->buffer;
  MarkSoundBufferLost(buffer);
  ASSERT_EQ(buffer->data->bytes[0], 0);
  ASSERT_EQ(ResumeOriginalAudioHandles(engine), 1);
  EXPECT_EQ(buffer->lost, 0);
  EXPECT_EQ(std::vector<uint8_t>(buffer->data->bytes, buffer->data->bytes + buffer->data->size), SampleBytes(samples));
}

// A RIFF WAVE file of the given chunks.
std::vector<uint8_t> Form(const std::vector<std::pair<const char*, std::vector<uint8_t>>>& chunks) {
  RiffWriter riff;
  size_t form = riff.Begin("RIFF", "WAVE");
  for (const auto& [id, body] : chunks) riff.Chunk(id, body);
  riff.End(form);
  return riff.Data();
}

TEST_F(AudioHandleTest, WaveReadersRefuseWhatIsNotThereAndStayInsideTheirBuffers) {
  AudioEngine* engine = Up();
  std::vector<uint8_t> format(16, 7);
  std::vector<uint8_t> data(40, 9);
  struct {
    uint32_t dataRead;
    int formatRead;
    const char* name;
    std::vector<uint8_t> file;
  } rows[] = {
      {0, 0, "no chunks", Form({})},
      {40, 0, "no fmt", Form({{"data", data}})},
      {0, 1, "no data", Form({{"fmt ", format}})},
      {16, 1, "capacity", Form({{"fmt ", format}, {"data", data}})},
  };
  for (const auto& row : rows) {
    Write("Audio/Effects/Case.wav", row.file);
    uint8_t destination[48];
    memset(destination, 0xEE, sizeof destination);
    uint32_t capacity = strcmp(row.name, "capacity") == 0 ? 16 : 40;
    EXPECT_EQ(ReadOriginalWaveData(engine, "Audio/Effects/Case.wav", destination, capacity), row.dataRead) << row.name;
    EXPECT_EQ(destination[capacity], 0xEE) << row.name << ": wrote past the destination";
    uint8_t wave[19];
    memset(wave, 0xEE, sizeof wave);
    EXPECT_EQ(ReadOriginalWaveFormat(engine, "Audio/Effects/Case.wav", wave), row.formatRead) << row.name;
    EXPECT_EQ(wave[16], 0) << row.name << ": the extra size of a 16-byte format is zero";
    EXPECT_EQ(wave[18], 0xEE) << row.name;
  }
}

}  // namespace
