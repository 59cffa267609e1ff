#include "platform/mixer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "platform/mixer_diag.h"
#include "platform/platform_core.h"
#include "runtime/format.h"

int32_t g_mixerState;
uint32_t g_deviceId;
uint32_t g_mixerRate = kMixerDefaultRate;
uint32_t g_mixerSamples = 1024;
int32_t g_accum[2 * kMixerMaxFrames];
int32_t g_sinc[kSincPhases][kSincTaps];
int32_t g_sincReady;
uint32_t g_loopingPlaying;

namespace {

constexpr uint64_t kOne = 1ull << 32;

struct MixFrame {
  int32_t left;
  int32_t right;
};

// What one chunk of one buffer needs, read once from the record.
struct MixSource {
  const uint8_t* bytes;
  int64_t frames;  // F, the frame count in use (mirror frames when mirrored)
  uint64_t r;      // mirror frames per buffer frame
  uint32_t blockAlign;
  int looping;
  int sinc;
};

template <int Bits>
inline int32_t SampleAt(const uint8_t* p) {
  if constexpr (Bits == 8) {
    return (static_cast<int32_t>(p[0]) - 128) * 256;
  } else {
    int16_t value;
    memcpy(&value, p, 2);
    return value;
  }
}

// 8-bit samples are unsigned around 128; a mono frame feeds both sides.
template <int Bits, int Channels>
inline MixFrame FetchFrameFrom(const MixSource& s, int64_t frame) {
  const uint8_t* p = s.bytes + static_cast<uint64_t>(frame) * s.blockAlign;
  int32_t left = SampleAt<Bits>(p);
  int32_t right = Channels == 2 ? SampleAt<Bits>(p + Bits / 8) : left;
  return {left, right};
}

inline int64_t SincTapIndex(const MixSource& s, int64_t t) {
  if (t < 0) return s.looping ? ((t % s.frames) + s.frames) % s.frames : 0;
  if (t >= s.frames) return s.looping ? t % s.frames : s.frames - 1;
  return t;
}

template <int Bits, int Channels>
inline MixFrame SincFrame(const MixSource& s, uint64_t pos) {
  int64_t k = static_cast<int64_t>(pos >> 32);
  const int32_t* taps = g_sinc[(pos >> 24) & 0xFF];
  int64_t sumLeft = 0;
  int64_t sumRight = 0;
  bool inside = k >= 2 && k + 3 < s.frames;
  for (int j = 0; j < kSincTaps; ++j) {
    int64_t t = k + j - 2;
    MixFrame f = FetchFrameFrom<Bits, Channels>(s, inside ? t : SincTapIndex(s, t));
    sumLeft += static_cast<int64_t>(f.left) * taps[j];
    sumRight += static_cast<int64_t>(f.right) * taps[j];
  }
  return {static_cast<int32_t>(sumLeft >> 15), static_cast<int32_t>(sumRight >> 15)};
}

template <int Bits, int Channels>
inline MixFrame LinearFrame(const MixSource& s, uint64_t pos) {
  int64_t k = static_cast<int64_t>(pos >> 32);
  int64_t frac = (pos >> 16) & 0xFFFF;
  int64_t following = k + 1;
  if (following >= s.frames) following = s.looping ? 0 : k;
  MixFrame a = FetchFrameFrom<Bits, Channels>(s, k);
  if (frac == 0) return a;
  MixFrame b = FetchFrameFrom<Bits, Channels>(s, following);
  return {static_cast<int32_t>(a.left + (((b.left - a.left) * frac) >> 16)),
          static_cast<int32_t>(a.right + (((b.right - a.right) * frac) >> 16))};
}

void StopBuffer(ShimSoundBuffer* buffer) {
  buffer->playing = 0;
  buffer->cursor = 0;
}

// The per-frame loop; cursor and budget live in locals and are written back.
template <int Bits, int Channels>
void MixFrames(ShimSoundBuffer* b, const MixSource& s, MixGains g, uint64_t step, int32_t* acc, uint32_t n) {
  uint64_t end = static_cast<uint64_t>(TotalFrames(b)) << 32;
  uint64_t cursor = b->cursor;
  uint64_t budget = b->stopAfterBudget;
  int armed = b->stopAfterArmed;
  for (uint32_t i = 0; i < n; ++i) {
    if (cursor >= end) {
      if (!s.looping) {
        StopBuffer(b);
        return;
      }
      cursor %= end;
    }
    if (armed) {
      if (budget < step) {
        StopBuffer(b);
        b->looping = 0;
        b->stopAfterArmed = 0;
        b->stopAfterBudget = budget;
        return;
      }
      budget -= step;
    }
    uint64_t pos = cursor * s.r;
    MixFrame f = s.sinc ? SincFrame<Bits, Channels>(s, pos) : LinearFrame<Bits, Channels>(s, pos);
    acc[2 * i] += static_cast<int32_t>((static_cast<int64_t>(f.left) * g.left) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((static_cast<int64_t>(f.right) * g.right) >> 16);
    cursor += step;
  }
  b->cursor = cursor;
  b->stopAfterBudget = budget;
}

// Decimal digits only; anything else is out of range.
uint32_t ParseRate(const char* text) {
  uint64_t value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || value > kMixerMaxRate) return 0;
    value = value * 10 + static_cast<uint32_t>(*c - '0');
  }
  return value <= kMixerMaxRate ? static_cast<uint32_t>(value) : 0;
}

void MixChunk(uint32_t n) {
  int tracing = AudioTracing();
  uint32_t looping = 0;
  char text[320];
  int used = 0;
  text[0] = '\0';
  for (ShimSoundBuffer* b = g_buffers; b != nullptr; b = b->next) {
    if (!b->playing) continue;
    int primary = (b->caps & DSBCAPS_PRIMARYBUFFER) != 0;
    if (primary) {
      AdvanceOnly(b, n);
    } else {
      MixBuffer(b, g_accum, n);
    }
    if (!b->looping || primary) continue;
    ++looping;
    if (tracing && used < 288) {
      int wrote = OriginalSnprintf(text + used, sizeof text - used, "%s#%lu(%lu bytes)", looping > 1 ? ", " : "",
                                   b->id, b->data != nullptr ? b->data->size : 0u);
      used += wrote < static_cast<int>(sizeof text) - used ? wrote : static_cast<int>(sizeof text) - used - 1;
    }
  }
  if (looping == g_loopingPlaying) return;
  g_loopingPlaying = looping;
  if (tracing)
    PlatformLog("audio: mixing %lu looping secondary buffer%s%s%s", looping, looping == 1 ? "" : "s",
                looping == 0 ? "" : ": ", text);
}

}  // namespace

int16_t Saturate(int32_t value) {
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<int16_t>(value);
}

MixGains ComputeGains(int32_t volume, int32_t pan) {
  double g = std::pow(10.0, volume / 2000.0);
  double left = g;
  double right = g;
  if (pan < 0) right = g * std::pow(10.0, pan / 2000.0);
  if (pan > 0) left = g * std::pow(10.0, -pan / 2000.0);
  return {static_cast<int32_t>(65536.0 * left), static_cast<int32_t>(65536.0 * right)};
}

void BuildSincTable() {
  for (int p = 0; p < kSincPhases; ++p) {
    double f = p / 256.0;
    double w[kSincTaps];
    double sum = 0;
    for (int j = 0; j < kSincTaps; ++j) {
      double x = j - 2 - f;
      if (x == 0) {
        w[j] = 1;
      } else if (x <= -3 || x >= 3) {
        w[j] = 0;
      } else {
        double px = M_PI * x;
        w[j] = std::sin(px) / px * (std::sin(px / 3) / (px / 3));
      }
      sum += w[j];
    }
    for (int j = 0; j < kSincTaps; ++j)
      g_sinc[p][j] = static_cast<int32_t>(w[j] / sum * 32768 + (w[j] >= 0 ? 0.5 : -0.5));
  }
  g_sincReady = 1;
}

void ReadMixerRate() {
  g_mixerRate = kMixerDefaultRate;
  char value[64];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_MIXER_RATE", value, sizeof value);
  if (length != 0 && length < sizeof value) {
    uint32_t rate = ParseRate(value);
    if (rate >= kMixerMinRate && rate <= kMixerMaxRate) {
      g_mixerRate = rate;
    } else {
      PlatformLog("dsound: SALTMARROW_MIXER_RATE=%s is outside 11025..192000; keeping %u Hz", value,
                  kMixerDefaultRate);
    }
  }
  g_mixerSamples = g_mixerRate < 44100 ? 1024 : g_mixerRate < 88200 ? 2048 : 4096;
  if (g_mixerRate == kMixerDefaultRate) {
    // At the game's own rate every buffer is resampled linearly.
    g_sincReady = 0;
    return;
  }
  BuildSincTable();
  PlatformLog("dsound: SALTMARROW_MIXER_RATE=%u: mixing at %u Hz, %u-frame callback, %u-tap windowed-sinc upsampling",
              g_mixerRate, g_mixerRate, g_mixerSamples, static_cast<uint32_t>(kSincTaps));
}

void MixBuffer(ShimSoundBuffer* buffer, int32_t* accumulators, uint32_t n) {
  uint64_t frames = TotalFrames(buffer);
  uint64_t step = (static_cast<uint64_t>(EffectiveRate(buffer)) << 32) / g_mixerRate;
  MixSource s{buffer->data != nullptr ? buffer->data->bytes : nullptr, 0, 1, buffer->blockAlign, buffer->looping, 0};
  uint32_t q = buffer->frequency;
  if (buffer->mirrorComplete && buffer->mirror != nullptr && q != 0 && buffer->mirrorRate >= q &&
      buffer->mirrorRate % q == 0) {
    s.r = buffer->mirrorRate / q;
    s.bytes = buffer->mirror;
  }
  s.frames = static_cast<int64_t>(frames * s.r);
  if (frames == 0) {
    buffer->playing = 0;
    return;
  }
  s.sinc = g_sincReady && step * s.r < kOne;
  MixGains g = ComputeGains(buffer->volume, buffer->pan);
  if (buffer->bits == 8) {
    if (buffer->channels == 2) MixFrames<8, 2>(buffer, s, g, step, accumulators, n);
    else MixFrames<8, 1>(buffer, s, g, step, accumulators, n);
  } else {
    if (buffer->channels == 2) MixFrames<16, 2>(buffer, s, g, step, accumulators, n);
    else MixFrames<16, 1>(buffer, s, g, step, accumulators, n);
  }
}

void AdvanceOnly(ShimSoundBuffer* buffer, uint32_t n) {
  uint64_t end = static_cast<uint64_t>(TotalFrames(buffer)) << 32;
  if (end == 0) return;
  uint64_t step = (static_cast<uint64_t>(EffectiveRate(buffer)) << 32) / g_mixerRate;
  buffer->cursor += n * step;
  if (buffer->cursor >= end) buffer->cursor %= end;
}

void MixCallback(void*, uint8_t* output, int length) {
  if (output == nullptr || length <= 0) return;
  uint32_t frames = static_cast<uint32_t>(length) / 4;
  uint64_t t0 = g_audioDiagEnabled ? AudioDiagTicks() : 0;
  SoundLockGuard lock;
  int16_t* out = reinterpret_cast<int16_t*>(output);
  uint32_t chunk = g_mixerSamples != 0 && g_mixerSamples <= kMixerMaxFrames ? g_mixerSamples : kMixerMaxFrames;
  while (frames > 0) {
    uint32_t n = frames < chunk ? frames : chunk;
    memset(g_accum, 0, sizeof(int32_t) * 2 * n);
    MixChunk(n);
    for (uint32_t i = 0; i < 2 * n; ++i) out[i] = Saturate(g_accum[i]);
    out += 2 * n;
    frames -= n;
  }
  if (g_audioDiagEnabled) AudioDiagCapture(t0, output, length);
}
