// A fake decoder behind smk_*, a settable clock and the bytes of a movie
// file's header and frame types, for the movie player and the Smack
// interface.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "os/clock.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/smack_player.h"
#include "platform/smk_adapter.h"

struct FakeMovie {
  uint32_t width = 8, height = 4;
  uint8_t yScale = kSmkYNone;
  uint8_t trackMask = 0;
  uint8_t channels[kSmkTracks] = {}, bits[kSmkTracks] = {};
  uint32_t rates[kSmkTracks] = {};
  std::vector<std::vector<uint8_t>> video, palette;  // per frame
  std::vector<std::vector<uint8_t>> audio[kSmkTracks];  // per track, per frame
  bool refuseOpen = false;
  bool failFirst = false;
  int failNextAt = -1;  // the frame that cannot be decoded
  int current = 0;
  uint8_t enabled = 0;
  int opened = 0, closed = 0;
};

inline FakeMovie g_fake;
inline uint64_t g_fakeNs = 1000000000;

namespace fake {
inline smk Open(const uint8_t*, size_t) {
  if (g_fake.refuseOpen) return nullptr;
  ++g_fake.opened;
  return reinterpret_cast<smk>(&g_fake);
}
inline int InfoVideo(smk, uint32_t* w, uint32_t* h, uint8_t* y) {
  *w = g_fake.width;
  *h = g_fake.height;
  *y = g_fake.yScale;
  return 0;
}
inline int InfoAudio(smk, uint8_t* mask, uint8_t c[7], uint8_t b[7], uint32_t r[7]) {
  *mask = g_fake.trackMask;
  memcpy(c, g_fake.channels, 7);
  memcpy(b, g_fake.bits, 7);
  memcpy(r, g_fake.rates, 28);
  return 0;
}
inline int EnableAll(smk, uint8_t mask) {
  g_fake.enabled = mask;
  return 0;
}
inline int First(smk) {
  g_fake.current = 0;
  return g_fake.failFirst ? -1 : 1;
}
inline int Next(smk) {
  if (g_fake.current + 1 == g_fake.failNextAt) return -1;
  ++g_fake.current;
  return 1;
}
inline const std::vector<uint8_t>* Frame(const std::vector<std::vector<uint8_t>>& frames) {
  size_t at = static_cast<size_t>(g_fake.current);
  return at < frames.size() && !frames[at].empty() ? &frames[at] : nullptr;
}
inline const uint8_t* Palette(smk) {
  auto* p = Frame(g_fake.palette);
  return p ? p->data() : nullptr;
}
inline const uint8_t* Video(smk) {
  auto* v = Frame(g_fake.video);
  return v ? v->data() : nullptr;
}
inline uint32_t AudioSize(smk, uint8_t t) {
  auto* a = (g_fake.enabled >> t) & 1 ? Frame(g_fake.audio[t]) : nullptr;
  return a ? static_cast<uint32_t>(a->size()) : 0;
}
inline const uint8_t* Audio(smk, uint8_t t) {
  auto* a = (g_fake.enabled >> t) & 1 ? Frame(g_fake.audio[t]) : nullptr;
  return a ? a->data() : nullptr;
}
inline void Close(smk) { ++g_fake.closed; }
inline uint64_t Now() { return g_fakeNs; }
inline HRESULT AcceptStop(ShimSoundBuffer*, uint32_t) { return 0; }
inline const SmkDecoder kDecoder = {Open, InfoVideo, InfoAudio, EnableAll, First, Next,
                                    Palette, Video, AudioSize, Audio, Close};
}  // namespace fake

// The header's 26 words, then frame sizes and types (types empty: the file
// ends after the sizes).
struct MovieHeader {
  uint32_t words[26] = {};
  std::vector<uint8_t> types;
  std::vector<uint8_t> Bytes() const {
    size_t n = words[3] + (words[5] & 1);
    std::vector<uint8_t> bytes(104 + 4 * n, 0);
    memcpy(bytes.data(), words, 104);
    bytes.insert(bytes.end(), types.begin(), types.end());
    return bytes;
  }
};

// A movie of frames frames of the fake's width and height, each pixel the
// frame number plus its row, one palette that changes at paletteChange.
inline void MakeFakeFrames(int frames, int paletteChange = -1) {
  g_fake.video.assign(frames, {});
  g_fake.palette.assign(frames, {});
  for (int f = 0; f < frames; ++f) {
    g_fake.video[f].resize(size_t{g_fake.width} * g_fake.height);
    for (size_t i = 0; i < g_fake.video[f].size(); ++i)
      g_fake.video[f][i] = static_cast<uint8_t>(f * 16 + i / g_fake.width + 1);
    g_fake.palette[f].assign(768, 7);
    if (paletteChange >= 0 && f >= paletteChange) g_fake.palette[f][5] = 99;
  }
}

class SmackPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fake = FakeMovie{};
    g_fakeNs = 1000000000;
    SmkUseDecoder(&fake::kDecoder);
    OsSetClockSource(fake::Now);
    SmackBuiltinSetLogger(SmackBuiltinLogSink);
    SmackBuiltinUseDirectSound(nullptr);
    SmackBuiltinSetStopAfterHook(fake::AcceptStop);
    header.words[0] = 0x324B4D53;
    header.words[3] = 5;
    header.words[4] = 10;  // 10 ms a frame
  }
  void TearDown() override {
    if (device != nullptr) {
      // Drained tails still held: released before the device goes.
      g_fakeNs += 1000000000000ull;
      SmackSweepDrain();
      device->table->Release(device);
    }
    SmkUseDecoder(nullptr);
    OsSetClockSource(nullptr);
  }
  SmackHandle* Open(uint32_t flags = 0, const char* name = "movie.smk") {
    std::vector<uint8_t> bytes = header.Bytes();
    return SmackBuiltinOpenBytes(bytes.data(), bytes.size(), name, flags);
  }
  void UseDevice() {
    device = NewSoundDevice();
    ASSERT_NE(device, nullptr);
    SmackBuiltinUseDirectSound(device);
  }
  // Track t: mono 8-bit at rate, every frame a chunk of bytes of value t+1.
  void AddTrack(int t, uint32_t rate, uint32_t bytes, int frames = 5) {
    g_fake.trackMask |= static_cast<uint8_t>(1 << t);
    g_fake.channels[t] = 1;
    g_fake.bits[t] = 8;
    g_fake.rates[t] = rate;
    g_fake.audio[t].assign(frames, std::vector<uint8_t>(bytes, static_cast<uint8_t>(0x41 + t)));
    header.words[6 + t] = bytes;
  }
  MovieHeader header;
  ShimSoundDevice* device = nullptr;
};
