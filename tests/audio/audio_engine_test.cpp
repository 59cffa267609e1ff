// The engine's start, its failures, the volume curve, the stop handshake,
// and the suspension of an application switch.
#include "audio_fixture.h"

#include <cstring>

#include "platform/dsound_create.h"
#include "platform/dsound_device.h"

namespace {

DirectSoundVtable g_eightBitDeviceTable;
BufferVtable g_eightBitPrimaryTable;

HRESULT RefuseSixteenBits(ShimSoundBuffer* buffer, const WAVEFORMATEX* format) {
  return format->wBitsPerSample == 16 ? DSERR_BADFORMAT : Buffer_SetFormat(buffer, format);
}

HRESULT CreateWithEightBitPrimary(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out,
                                  void* outer) {
  HRESULT hr = Device_CreateSoundBuffer(device, description, out, outer);
  if (hr == 0 && (description->dwFlags & DSBCAPS_PRIMARYBUFFER)) (*out)->table = &g_eightBitPrimaryTable;
  return hr;
}

// A device whose primary buffer takes 8-bit formats only.
HRESULT EightBitDevice(void* guid, void** out, void* outer) {
  HRESULT hr = DirectSoundCreate(guid, out, outer);
  g_eightBitDeviceTable = g_directSoundVtable;
  g_eightBitDeviceTable.CreateSoundBuffer = CreateWithEightBitPrimary;
  g_eightBitPrimaryTable = g_bufferVtable;
  g_eightBitPrimaryTable.SetFormat = RefuseSixteenBits;
  if (hr == 0) static_cast<ShimSoundDevice*>(*out)->table = &g_eightBitDeviceTable;
  return hr;
}

HRESULT NoDevice(void*, void** out, void*) {
  *out = nullptr;
  return DSERR_NODRIVER;
}

using AudioEngineTest = AudioTest;

TEST_F(AudioEngineTest, StartsOnTheDummyDeviceAndTearsDown) {
  AudioEngine* engine = Up();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(g_audioEnabled, 1);
  EXPECT_EQ(engine->deviceMade, 1u);
  ASSERT_NE(engine->primary, nullptr);
  EXPECT_NE(engine->listener, nullptr);
  EXPECT_EQ(engine->primary->bits, 16u);
  EXPECT_EQ(engine->primary->channels, 2u);
  EXPECT_EQ(engine->primary->frequency, 22050u);
  EXPECT_EQ(engine->innerConeAngle, 177u);
  EXPECT_EQ(engine->outerConeAngle, 178u);
  EXPECT_EQ(OsLastThreadPriorityAsked(), THREAD_PRIORITY_TIME_CRITICAL);
  TeardownOriginalAudioOwner();
  EXPECT_EQ(g_audioEnabled, 0);
  EXPECT_EQ(g_audioEngineOwner, nullptr);
  EXPECT_EQ(g_audioWorkerStopped, 1) << "the worker saw the stop";
  EXPECT_EQ(g_primaryAudioStreamId, -1);
}

TEST_F(AudioEngineTest, ADeviceRefusingSixteenBitsGetsEight) {
  g_audioDeviceCreate = EightBitDevice;
  AudioEngine* engine = Up();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->primary->bits, 8u);
  EXPECT_EQ(engine->primary->channels, 2u);
}

TEST_F(AudioEngineTest, WithoutADeviceEverythingIsSilentAndTeardownDoesNothing) {
  g_audioDeviceCreate = NoDevice;
  EXPECT_EQ(InitializeOriginalAudioOwner(), 0);
  EXPECT_EQ(g_audioEngineOwner, nullptr);
  EXPECT_EQ(g_audioEnabled, 0);
  EXPECT_EQ(LoadOriginalSoundTable(g_uiClickSounds), 0);
  EXPECT_EQ(RequestOriginalSound(g_uiClickSounds, 3, 400, 300, 1, 0, 255, 0), nullptr);
  TeardownOriginalAudioOwner();
  EXPECT_EQ(g_audioEnabled, 0);
}

TEST_F(AudioEngineTest, TimerPeriodIsAtLeastOneHundredAndAtMostTheMaximum) {
  struct {
    uint32_t expected, least, most;
  } rows[] = {{100, 1, 1000000}, {50, 1, 50}, {150, 150, 1000}, {100, 100, 100}};
  for (const auto& row : rows) {
    OsSetTimerCaps(row.least, row.most);
    AudioEngine* engine = Up();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->timerPeriod, row.expected) << row.least << ".." << row.most;
    TeardownOriginalAudioOwner();
  }
  OsSetTimerCaps(1, 1000, 0);
  EXPECT_EQ(InitializeOriginalAudioOwner(), 0) << "no timer caps, no engine";
  EXPECT_EQ(g_audioEngineOwner, nullptr);
}

TEST_F(AudioEngineTest, VolumeCurveWholeShortAndMissing) {
  struct {
    int16_t entry0, entry49, entry50, entry5000;
    int bytes;  // -1: no file
  } rows[] = {
      {-10000, -9902, -9900, 0, 10002},
      {-10000, -9902, 0, 0, 100},
      {0, 0, 0, 0, -1},
  };
  for (const auto& row : rows) {
    memset(g_volumeCurveTable, 0, sizeof g_volumeCurveTable);
    unlink("Audio/log.dat");
    if (row.bytes >= 0) Write("Audio/log.dat", VolumeCurveFile(static_cast<size_t>(row.bytes)));
    ASSERT_EQ(InitializeOriginalAudioOwner(), 1);
    EXPECT_EQ(g_volumeCurveTable[0], row.entry0) << row.bytes;
    EXPECT_EQ(g_volumeCurveTable[49], row.entry49) << row.bytes;
    EXPECT_EQ(g_volumeCurveTable[50], row.entry50) << row.bytes;
    EXPECT_EQ(g_volumeCurveTable[5000], row.entry5000) << row.bytes;
    TeardownOriginalAudioOwner();
  }
}

TEST_F(AudioEngineTest, CurveIndicesOutsideTheTableAreHeldToIt) {
  Up();
  EXPECT_EQ(OriginalVolumeCurveAt(-7), VolumeCurveEntry(0));
  EXPECT_EQ(OriginalVolumeCurveAt(19998 / 2 + 3000), VolumeCurveEntry(5000));
}

TEST_F(AudioEngineTest, AnEngineWhoseWorkerNeverStartedIsDestroyedAtOnce) {
  g_audioWorkerStopped = 0;
  AudioEngine engine;
  ConstructOriginalAudioOwner(&engine);
  EXPECT_EQ(g_audioWorkerStopped, 1);
  DestroyOriginalAudioOwner(&engine);  // would poll forever without the constructor's handshake
  EXPECT_EQ(engine.device, nullptr);
}

TEST_F(AudioEngineTest, SuspendRewindsAPlayingEffectAndResumePlaysItFromItsStart) {
  AudioEngine* engine = Up();
  ShimDirectSoundShutdown();  // cursors move only when the test mixes
  Write("Audio/Effects/Tone.wav", EffectWav(ToneSamples(0)));
  int16_t id = 0;
  ASSERT_EQ(LoadOriginalAudioBufferFile(engine, "Audio/Effects/Tone.wav", &id, 1), 1);
  ASSERT_EQ(PlayOriginalAudioHandle(engine, id, 1), 1);
  ShimSoundBuffer* buffer = Handle(id)->buffer;
  buffer->cursor = 500ull << 32;
  ASSERT_EQ(SuspendOriginalAudioPlayback(engine), 1);
  EXPECT_EQ(buffer->playing, 0);
  EXPECT_EQ(buffer->cursor, 0u);
  EXPECT_EQ(engine->suspended, 1u);
  EXPECT_EQ(OsLastThreadPriorityAsked(), THREAD_PRIORITY_NORMAL);
  ASSERT_EQ(ResumeOriginalAudioPlayback(engine), 1);
  EXPECT_EQ(buffer->playing, 1);
  EXPECT_EQ(buffer->looping, 1) << "with the loop flag it was played with";
  EXPECT_EQ(buffer->cursor, 0u);
  EXPECT_EQ(Handle(id)->resumeMark, 0);
  EXPECT_EQ(engine->suspended, 0u);
  EXPECT_EQ(OsLastThreadPriorityAsked(), THREAD_PRIORITY_TIME_CRITICAL);
  ReleaseOriginalAudioHandle(engine, id);
}

TEST_F(AudioEngineTest, SuspendAndResumeNeedAMadeDevice) {
  EXPECT_EQ(SuspendOriginalAudioPlayback(nullptr), 0);
  AudioEngine engine;
  ConstructOriginalAudioOwner(&engine);
  EXPECT_EQ(SuspendOriginalAudioPlayback(&engine), 0);
  EXPECT_EQ(ResumeOriginalAudioPlayback(&engine), 0);
  DestroyOriginalAudioOwner(&engine);
}

}  // namespace
