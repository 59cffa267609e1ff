#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/dsound_3d.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/dsound_playback.h"
#include "platform/shim_create.h"
#include "platform/user_types.h"
#include "sound_fixture.h"
#include "test_log.h"

namespace {

WAVEFORMATEX Pcm(WORD channels, WORD bits, DWORD rate, WORD tag = WAVE_FORMAT_PCM) {
  WAVEFORMATEX f{};
  f.wFormatTag = tag;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * f.nBlockAlign;
  return f;
}

class DirectSoundTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    device_ = NewSoundDevice();
    ASSERT_NE(device_, nullptr);
  }
  void TearDown() override {
    SoundFixture::TearDown();
    device_->count = 1;
    Device_Release(device_);
  }
  HRESULT Create(DWORD flags, DWORD bytes, WAVEFORMATEX* format, ShimSoundBuffer** out, DWORD size = 24) {
    DSBUFFERDESC d{};
    d.dwSize = size;
    d.dwFlags = flags;
    d.dwBufferBytes = bytes;
    d.lpwfxFormat = format;
    return device_->table->CreateSoundBuffer(device_, &d, out, nullptr);
  }
  ShimSoundBuffer* Secondary(DWORD bytes, WORD channels = 2, WORD bits = 16, DWORD rate = 22050,
                             DWORD flags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY) {
    WAVEFORMATEX f = Pcm(channels, bits, rate);
    ShimSoundBuffer* b = nullptr;
    EXPECT_EQ(Create(flags, bytes, &f, &b), 0);
    return b;
  }
  ShimSoundDevice* device_ = nullptr;
};

TEST_F(DirectSoundTest, CreationAnswers) {
  struct {
    const char* name;
    DWORD flags, bytes;
    WAVEFORMATEX format;
    bool withFormat;
    HRESULT hr;
  } cases[] = {
      {"3 bytes", 0, 3, Pcm(1, 16, 22050), true, E_INVALIDARG},
      {"0x10000000 bytes", 0, 0x10000000, Pcm(1, 16, 22050), true, E_INVALIDARG},
      {"stereo with 3D control", DSBCAPS_CTRL3D, 1000, Pcm(2, 16, 22050), true, E_INVALIDARG},
      {"hardware buffer", DSBCAPS_LOCHARDWARE, 1000, Pcm(1, 16, 22050), true, DSERR_ALLOCATED},
      {"not PCM", 0, 1000, Pcm(1, 16, 22050, 2), true, DSERR_BADFORMAT},
      {"3 channels", 0, 1000, Pcm(3, 16, 22050), true, DSERR_BADFORMAT},
      {"12 bits", 0, 1000, Pcm(1, 12, 22050), true, DSERR_BADFORMAT},
      {"99 Hz", 0, 1000, Pcm(1, 16, 99), true, E_INVALIDARG},
      {"100001 Hz", 0, 1000, Pcm(1, 16, 100001), true, E_INVALIDARG},
      {"no format", 0, 1000, {}, false, E_INVALIDARG},
      {"primary with bytes", DSBCAPS_PRIMARYBUFFER, 1000, {}, false, E_INVALIDARG},
      {"primary with a format", DSBCAPS_PRIMARYBUFFER, 0, Pcm(2, 16, 22050), true, E_INVALIDARG},
      {"mono 3D 8-bit 100 Hz", DSBCAPS_CTRL3D, 4, Pcm(1, 8, 100), true, 0},
  };
  for (auto& c : cases) {
    ShimSoundBuffer* b = reinterpret_cast<ShimSoundBuffer*>(1);
    EXPECT_EQ(Create(c.flags, c.bytes, c.withFormat ? &c.format : nullptr, &b), c.hr) << c.name;
    if (c.hr != 0) {
      EXPECT_EQ(b, nullptr) << c.name;
    }
  }
  ShimSoundBuffer* b = nullptr;
  DSBUFFERDESC d{24, 0, 1000, 0, nullptr, {}};
  EXPECT_EQ(device_->table->CreateSoundBuffer(device_, &d, &b, &d), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(device_->table->CreateSoundBuffer(device_, nullptr, &b, nullptr), E_INVALIDARG);
}

TEST_F(DirectSoundTest, DescriptionOfAnotherSizeIsLoggedOnce) {
  TestLog log;
  WAVEFORMATEX f = Pcm(1, 16, 22050);
  ShimSoundBuffer* b = nullptr;
  EXPECT_EQ(Create(0, 1000, &f, &b, 36), E_INVALIDARG);
  EXPECT_EQ(Create(0, 1000, &f, &b, 36), E_INVALIDARG);
  EXPECT_EQ(log.Count("dsound: CreateSoundBuffer dwSize 0x24 is neither 0x18 nor 0x28"), 1);
  EXPECT_EQ(Create(0, 1000, &f, &b, 40), 0);
}

TEST_F(DirectSoundTest, PrimaryIsMadeOncePerDevice) {
  ShimSoundBuffer* first = nullptr;
  ShimSoundBuffer* second = nullptr;
  ASSERT_EQ(Create(DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN, 0, nullptr, &first), 0);
  ASSERT_EQ(Create(DSBCAPS_PRIMARYBUFFER, 0, nullptr, &second), 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->count, 2);
  EXPECT_EQ(first->caps, DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME);
  EXPECT_EQ(first->data->size, 32768u);
  EXPECT_EQ(first->table->SetCurrentPosition(first, 0), DSERR_INVALIDCALL);
  void* p1;
  DWORD s1;
  EXPECT_EQ(first->table->Lock(first, 0, 100, &p1, &s1, nullptr, nullptr, 0), DSERR_PRIOLEVELNEEDED);
  ASSERT_EQ(device_->table->SetCooperativeLevel(device_, nullptr, DSSCL_WRITEPRIMARY), 0);
  EXPECT_EQ(first->table->Lock(first, 0, 100, &p1, &s1, nullptr, nullptr, 0), 0);
  WAVEFORMATEX mono = Pcm(1, 8, 11025);
  first->cursor = uint64_t{5} << 32;
  ASSERT_EQ(first->table->SetFormat(first, &mono), 0);
  EXPECT_EQ(first->blockAlign, 1u);
  EXPECT_EQ(first->cursor, 0u);
  first->table->Release(first);
  first->table->Release(first);
  EXPECT_EQ(device_->primary, nullptr);
}

TEST_F(DirectSoundTest, CursorsAndStatus) {
  ShimSoundBuffer* b = Secondary(88200);
  DWORD play = 99;
  DWORD write = 99;
  DWORD status = 99;
  b->table->GetCurrentPosition(b, &play, &write);
  EXPECT_EQ(play, 0u);
  EXPECT_EQ(write, 0u);
  b->table->Play(b, 0, 0, 0);
  b->table->GetCurrentPosition(b, &play, &write);
  EXPECT_EQ(play, 0u);
  EXPECT_EQ(write, 1320u);  // 330 frames of 4 bytes
  b->table->GetStatus(b, &status);
  EXPECT_EQ(status, DSBSTATUS_PLAYING);
  b->cursor = (uint64_t{22000} << 32) | 0x8000'0000u;
  b->table->GetCurrentPosition(b, &play, &write);
  EXPECT_EQ(play, 88000u);
  EXPECT_EQ(write, (88000u + 1320u) % 88200u);
  b->table->Play(b, 0, 0, DSBPLAY_LOOPING);
  b->table->GetStatus(b, &status);
  EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
  b->table->Stop(b);
  b->table->GetStatus(b, &status);
  EXPECT_EQ(status, 0u);
  b->table->GetCurrentPosition(b, &play, &write);
  EXPECT_EQ(play, 88000u);  // Stop keeps the cursor
  EXPECT_EQ(write, play);
  EXPECT_EQ(b->table->GetStatus(b, nullptr), E_INVALIDARG);
  ASSERT_EQ(b->table->SetCurrentPosition(b, 3), 0);
  EXPECT_EQ(b->cursor, 0u);
  EXPECT_EQ(b->table->SetCurrentPosition(b, 88200), E_INVALIDARG);
}

TEST_F(DirectSoundTest, LockSplitsAtTheEnd) {
  ShimSoundBuffer* b = Secondary(88200);
  uint8_t* start = b->data->bytes;
  void* p1 = nullptr;
  void* p2 = reinterpret_cast<void*>(1);
  DWORD s1 = 0;
  DWORD s2 = 99;
  ASSERT_EQ(b->table->Lock(b, 88000, 1000, &p1, &s1, &p2, &s2, 0), 0);
  EXPECT_EQ(p1, start + 88000);
  EXPECT_EQ(s1, 200u);
  EXPECT_EQ(p2, start);
  EXPECT_EQ(s2, 800u);
  EXPECT_EQ(b->table->Unlock(b, p1, s1, p2, s2), 0);
  ASSERT_EQ(b->table->Lock(b, 88000, 1000, &p1, &s1, nullptr, nullptr, 0), 0);
  EXPECT_EQ(s1, 200u);
  ASSERT_EQ(b->table->Lock(b, 0, 0, &p1, &s1, &p2, &s2, DSBLOCK_ENTIREBUFFER), 0);
  EXPECT_EQ(p1, start);
  EXPECT_EQ(s1, 88200u);
  EXPECT_EQ(p2, nullptr);
  EXPECT_EQ(s2, 0u);
  b->table->Play(b, 0, 0, 0);
  ASSERT_EQ(b->table->Lock(b, 0, 4, &p1, &s1, &p2, &s2, DSBLOCK_FROMWRITECURSOR), 0);
  EXPECT_EQ(p1, start + 1320);

  EXPECT_EQ(b->table->Lock(b, 88200, 4, &p1, &s1, &p2, &s2, 0), E_INVALIDARG);
  EXPECT_EQ(b->table->Lock(b, 0, 0, &p1, &s1, &p2, &s2, 0), E_INVALIDARG);
  EXPECT_EQ(b->table->Lock(b, 0, 88201, &p1, &s1, &p2, &s2, 0), E_INVALIDARG);
  EXPECT_EQ(b->table->Lock(b, 0, 4, nullptr, &s1, &p2, &s2, 0), E_INVALIDARG);
  EXPECT_EQ(b->table->Unlock(b, start + 88000, 201, nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(b->table->Unlock(b, start, 4, start - 4, 4), E_INVALIDARG);
  EXPECT_EQ(b->table->Unlock(b, nullptr, 0, nullptr, 0), E_INVALIDARG);
}

TEST_F(DirectSoundTest, Controls) {
  ShimSoundBuffer* b = Secondary(400, 2, 16, 22050, DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY);
  DWORD frequency = 0;
  EXPECT_EQ(b->table->SetFrequency(b, 50), E_INVALIDARG);
  ASSERT_EQ(b->table->SetFrequency(b, 44100), 0);
  b->table->GetFrequency(b, &frequency);
  EXPECT_EQ(frequency, 44100u);
  ASSERT_EQ(b->table->SetFrequency(b, 0), 0);
  b->table->GetFrequency(b, &frequency);
  EXPECT_EQ(frequency, 22050u);
  EXPECT_EQ(b->table->SetPan(b, 100), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(b->table->SetVolume(b, -10001), E_INVALIDARG);
  EXPECT_EQ(b->table->SetVolume(b, 1), E_INVALIDARG);
  LONG volume = 0;
  ASSERT_EQ(b->table->SetVolume(b, -600), 0);
  b->table->GetVolume(b, &volume);
  EXPECT_EQ(volume, -600);

  ShimSoundBuffer* plain = Secondary(400, 1, 8, 11025, 0);
  EXPECT_EQ(plain->table->SetFrequency(plain, 22050), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->table->GetVolume(plain, &volume), DSERR_CONTROLUNAVAIL);
  DSBCAPS caps{sizeof(DSBCAPS), 0, 0, 0, 0};
  ASSERT_EQ(plain->table->GetCaps(plain, &caps), 0);
  EXPECT_EQ(caps.dwFlags, DSBCAPS_LOCSOFTWARE);
  EXPECT_EQ(caps.dwBufferBytes, 400u);
}

TEST_F(DirectSoundTest, GetFormat) {
  ShimSoundBuffer* b = Secondary(400, 2, 16, 22050, DSBCAPS_CTRLFREQUENCY);
  b->table->SetFrequency(b, 11025);
  uint8_t record[20];
  memset(record, 0xAA, sizeof record);
  DWORD written = 0;
  ASSERT_EQ(b->table->GetFormat(b, reinterpret_cast<WAVEFORMATEX*>(record), 16, &written), 0);
  EXPECT_EQ(written, 16u);
  EXPECT_EQ(record[16], 0xAA);  // cbSize not copied
  WAVEFORMATEX f;
  ASSERT_EQ(b->table->GetFormat(b, &f, sizeof f, &written), 0);
  EXPECT_EQ(written, 18u);
  EXPECT_EQ(f.nSamplesPerSec, 22050u);  // the format's, not the override
  EXPECT_EQ(f.nAvgBytesPerSec, 88200u);
  EXPECT_EQ(f.nBlockAlign, 4);
  ASSERT_EQ(b->table->GetFormat(b, nullptr, 0, &written), 0);
  EXPECT_EQ(written, 18u);
  EXPECT_EQ(b->table->GetFormat(b, nullptr, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(b->table->GetFormat(b, &f, 15, &written), E_INVALIDARG);
}

TEST_F(DirectSoundTest, DuplicatesShareSamples) {
  ShimSoundBuffer* source = Secondary(8, 1, 16, 22050, DSBCAPS_CTRLVOLUME);
  source->table->SetVolume(source, -600);
  ShimSoundBuffer* copy = nullptr;
  ASSERT_EQ(device_->table->DuplicateSoundBuffer(device_, source, &copy), 0);
  EXPECT_EQ(copy->data, source->data);
  EXPECT_EQ(copy->duplicateOf, source->id);
  EXPECT_EQ(copy->volume, -600);
  EXPECT_EQ(source->data->count, 2);
  void* p1;
  DWORD s1;
  ASSERT_EQ(source->table->Lock(source, 0, 8, &p1, &s1, nullptr, nullptr, 0), 0);
  const int16_t samples[4] = {1000, 2000, 3000, 4000};
  memcpy(p1, samples, 8);
  source->table->Unlock(source, p1, s1, nullptr, 0);

  ASSERT_EQ(source->table->Release(source), 0u);  // the samples stay for the duplicate
  copy->table->SetVolume(copy, 0);
  copy->table->SetCurrentPosition(copy, 4);
  copy->table->Play(copy, 0, 0, 0);
  std::vector<int16_t> out = Mix(3);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out[2], 4000);
  EXPECT_EQ(out[4], 0);

  ShimSoundBuffer* primary = nullptr;
  ASSERT_EQ(Create(DSBCAPS_PRIMARYBUFFER, 0, nullptr, &primary), 0);
  EXPECT_EQ(device_->table->DuplicateSoundBuffer(device_, primary, &copy), DSERR_INVALIDCALL);
  EXPECT_EQ(copy, nullptr);
}

TEST_F(DirectSoundTest, TearOffs3D) {
  ShimSoundBuffer* flat = Secondary(400, 1);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(flat->table->QueryInterface(flat, &kDsIid3DBuffer, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);

  ShimSoundBuffer* b = Secondary(400, 1, 16, 22050, DSBCAPS_CTRL3D);
  EXPECT_EQ(b->table->QueryInterface(b, &kDsIid3DListener, &out), E_NOINTERFACE);
  ASSERT_EQ(b->table->QueryInterface(b, &kDsIid3DBuffer, &out), 0);
  auto* tearOff = static_cast<ShimSound3D*>(out);
  auto* table = static_cast<const Sound3DBufferVtable*>(tearOff->table);
  EXPECT_EQ(b->count, 2);
  EXPECT_EQ(table->SetPosition(tearOff, 1, 2, 3, 0), 0);
  EXPECT_EQ(table->SetConeAngles(tearOff, 1, 2, 0), 0);
  EXPECT_EQ(table->SetMode(tearOff, 1, 0), 0);
  EXPECT_EQ(table->GetMode(tearOff, &out), E_NOTIMPL);
  EXPECT_EQ(table->GetConeAngles(tearOff, &out, &out), E_NOTIMPL);
  void* back = nullptr;
  ASSERT_EQ(table->QueryInterface(tearOff, &kDsIidSoundBuffer, &back), 0);
  EXPECT_EQ(back, b);
  EXPECT_EQ(b->count, 3);
  EXPECT_EQ(table->Release(tearOff), 2u);
  void* again = nullptr;
  b->table->QueryInterface(b, &kDsIid3DBuffer, &again);
  EXPECT_EQ(again, tearOff);  // made once, kept by the buffer

  ShimSoundBuffer* primary = nullptr;
  ASSERT_EQ(Create(DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D, 0, nullptr, &primary), 0);
  ASSERT_EQ(primary->table->QueryInterface(primary, &kDsIid3DListener, &out), 0);
  auto* listener = static_cast<ShimSound3D*>(out);
  EXPECT_EQ(listener->table, &g_sound3DListenerVtable);
  EXPECT_EQ(g_sound3DListenerVtable.CommitDeferredSettings(listener), 0);
}

TEST_F(DirectSoundTest, DeviceAnswers) {
  void* out = nullptr;
  ASSERT_EQ(device_->table->QueryInterface(device_, &kDsIidDirectSound, &out), 0);
  EXPECT_EQ(out, device_);
  EXPECT_EQ(device_->table->QueryInterface(device_, &kDsIidSoundBuffer, &out), E_NOINTERFACE);
  EXPECT_EQ(device_->table->QueryInterface(device_, nullptr, &out), E_NOINTERFACE);
  EXPECT_EQ(device_->table->Release(device_), 1u);
  DSCAPS caps{};
  EXPECT_EQ(device_->table->GetCaps(device_, &caps), E_INVALIDARG);
  caps.dwSize = sizeof caps;
  ASSERT_EQ(device_->table->GetCaps(device_, &caps), 0);
  EXPECT_EQ(caps.dwFlags, 0xF3Fu);
  EXPECT_EQ(caps.dwMaxSecondarySampleRate, 100000u);
  EXPECT_EQ(device_->table->Compact(device_), DSERR_PRIOLEVELNEEDED);
  EXPECT_EQ(device_->table->SetCooperativeLevel(device_, nullptr, 5), E_INVALIDARG);
  EXPECT_EQ(device_->table->Initialize(device_, nullptr), DSERR_ALREADYINITIALIZED);
  DWORD speakers = 0;
  device_->table->GetSpeakerConfig(device_, &speakers);
  EXPECT_EQ(speakers, DSSPEAKER_STEREO);
}

TEST_F(DirectSoundTest, BuffersOutliveTheirDevice) {
  ShimSoundDevice* other = NewSoundDevice();
  WAVEFORMATEX f = Pcm(1, 16, 22050);
  DSBUFFERDESC d{24, 0, 400, 0, &f, {}};
  ShimSoundBuffer* b = nullptr;
  ASSERT_EQ(other->table->CreateSoundBuffer(other, &d, &b, nullptr), 0);
  b->table->Play(b, 0, 0, DSBPLAY_LOOPING);
  EXPECT_EQ(other->table->Release(other), 0u);
  EXPECT_EQ(b->device, nullptr);
  EXPECT_EQ(b->playing, 1);
}

TEST(ShimDirectSoundCreateTest, Refusals) {
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(ShimDirectSoundCreate(nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(ShimDirectSoundCreate(nullptr, &out, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
