#include "platform/smack_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/dsound_types.h"
#include "platform/sound_buffer.h"
#include "platform/sound_buffer_stop.h"

SmackDrainSlot g_drain[kSmackDrainSlots];

namespace {

ShimSoundDevice* g_device = nullptr;
SmackStopAfterHook g_stopAfter = nullptr;
uint32_t g_stopAfterSet = 0;
uint32_t g_noHookLogged = 0;

constexpr uint32_t kRingCaps = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | 0x10000;  // precise play position
constexpr uint64_t kDrainSlackUs = 20000;

uint32_t WholeBlocks(uint64_t bytes, uint32_t block) {
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX) / block * block);
}

void StopAndRelease(ShimSoundBuffer* buffer) {
  buffer->table->Stop(buffer);
  buffer->table->Release(buffer);
}

// A free slot takes the buffer until its deadline; 0 when all are taken.
int ClaimDrainSlot(ShimSoundBuffer* buffer, uint64_t deadline) {
  for (SmackDrainSlot& slot : g_drain) {
    uint32_t expected = kDrainFree;
    if (!slot.state.compare_exchange_strong(expected, kDrainFilling)) continue;
    slot.buffer = buffer;
    slot.deadline = deadline;
    slot.state.exchange(kDrainDraining);
    return 1;
  }
  return 0;
}

}  // namespace

void SmackBuiltinUseDirectSound(void* directSound) {
  g_device = static_cast<ShimSoundDevice*>(directSound);
  if (!g_stopAfterSet) SmackBuiltinSetStopAfterHook(ShimSoundBufferStopAfterBytes);
}

void SmackBuiltinSetStopAfterHook(SmackStopAfterHook hook) {
  g_stopAfter = hook;
  g_stopAfterSet = 1;
}

int SmackTakeTrackFormat(SmackHandle* h, uint32_t channels, uint32_t bits, uint32_t rate) {
  // A track that claims 0 samples a second has no timing: it stays silent,
  // so nothing later divides by its byte rate.
  uint32_t block = std::max<uint32_t>(1, bits / 8 * channels);
  uint64_t bytesPerSecond = uint64_t{rate} * block;
  if (rate == 0 || bytesPerSecond > UINT32_MAX) return 0;
  h->channels = channels;
  h->bits = bits;
  h->rate = rate;
  h->block = block;
  h->bytesPerSecond = static_cast<uint32_t>(bytesPerSecond);
  return 1;
}

void SmackCreateRing(SmackHandle* h) {
  if (g_device == nullptr) return;
  // In 64 bits: the chunk size and the rate come from the file.
  uint64_t size = std::max<uint64_t>(3ull * h->largestChunk, uint64_t{h->bytesPerSecond} * 2000 / 1000);
  uint32_t ring = std::max<uint32_t>(WholeBlocks(size, h->block), 64 * h->block);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(h->channels);
  format.nSamplesPerSec = h->rate;
  format.nAvgBytesPerSec = h->bytesPerSecond;
  format.nBlockAlign = static_cast<WORD>(h->block);
  format.wBitsPerSample = static_cast<WORD>(h->bits);
  DSBUFFERDESC description{};
  description.dwSize = kDsBufferDescSmall;
  description.dwFlags = kRingCaps;
  description.dwBufferBytes = ring;
  description.lpwfxFormat = &format;
  ShimSoundBuffer* buffer = nullptr;
  if (g_device->table->CreateSoundBuffer(g_device, &description, &buffer, nullptr) == 0 && buffer != nullptr) {
    h->soundBuffer = buffer;
    h->ringSize = ring;
    h->writeCursor = 0;
    return;
  }
  SmackLog("smack: builtin could not create the movie's sound buffer (%lu Hz %lu-bit %s); this movie plays silently",
           h->rate, h->bits, h->channels == 2 ? "stereo" : "mono");
}

void SmackWriteRing(SmackHandle* h, const uint8_t* data, uint32_t size, uint32_t guard) {
  uint64_t total = uint64_t{size} + guard;
  if (total == 0 || h->soundBuffer == nullptr) return;
  uint32_t bytes = total > h->ringSize ? size : static_cast<uint32_t>(total);
  void* part[2] = {nullptr, nullptr};
  DWORD partSize[2] = {0, 0};
  ShimSoundBuffer* buffer = h->soundBuffer;
  // Mended: the mixer reads these bytes under the sound lock, so the locked
  // span is written under it too, never beside a mix in progress.
  SoundLockGuard soundLock;
  if (buffer->table->Lock(buffer, h->writeCursor, bytes, &part[0], &partSize[0], &part[1], &partSize[1], 0) != 0)
    return;
  uint32_t left = data != nullptr ? size : 0;
  for (int i = 0; i < 2; ++i) {
    if (part[i] == nullptr) continue;
    uint32_t copied = std::min<uint32_t>(left, partSize[i]);
    if (copied) memcpy(part[i], data, copied);
    memset(static_cast<uint8_t*>(part[i]) + copied, 0, partSize[i] - copied);
    data += copied;
    left -= copied;
  }
  buffer->table->Unlock(buffer, part[0], partSize[0], part[1], partSize[1]);
  h->writeCursor = static_cast<uint32_t>((uint64_t{h->writeCursor} + size) % h->ringSize);
}

void SmackQueueFrameAudio(SmackHandle* h) {
  if (h->playedTrack < 0) return;
  uint8_t track = static_cast<uint8_t>(h->playedTrack);
  uint32_t size = smk_get_audio_size(h->decoder, track);
  const uint8_t* data = smk_get_audio(h->decoder, track);
  if (size == 0 || data == nullptr) return;
  h->decoded += size;
  if (h->soundBuffer != nullptr) {
    uint64_t played = 0;
    if (h->playing) {
      played = SmackPlayedBytes(h);
      if (h->queued < played) {
        if (!h->underrunNoted)
          SmackLog("smack: builtin audio underran at frame %lu; re-basing the ring on the clock", h->game.frameNumber);
        h->underrunNoted = 1;
        h->queued = played;
        h->writeCursor = static_cast<uint32_t>(played % h->ringSize) / h->block * h->block;
      }
    }
    if (size + h->queued - played > h->ringSize) return;  // a full ring drops the chunk
    SmackWriteRing(h, data, size, h->bytesPerSecond / 8 / h->block * h->block);
  }
  h->queued += size;
}

void SmackStartSound(SmackHandle* h) {
  if (h->soundBuffer == nullptr || h->playing || h->queued == 0) return;
  h->audioStart = SmackNowMicroseconds();
  h->playing = 1;
  h->soundBuffer->table->Play(h->soundBuffer, 0, 0, DSBPLAY_LOOPING);
}

void SmackReleaseSound(SmackHandle* h) {
  ShimSoundBuffer* buffer = h->soundBuffer;
  if (buffer == nullptr) return;
  h->soundBuffer = nullptr;
  uint64_t played = SmackPlayedBytes(h);
  if (h->playing && h->queued > played) {
    uint64_t remaining = h->queued - played;
    uint64_t remainingUs = remaining * 1000000 / h->bytesPerSecond;
    h->soundBuffer = buffer;
    SmackWriteRing(h, nullptr, 0, h->ringSize - static_cast<uint32_t>(remaining % h->ringSize));
    h->soundBuffer = nullptr;
    uint32_t bytes = static_cast<uint32_t>(std::min<uint64_t>(remaining, UINT32_MAX));
    if ((g_stopAfter == nullptr || g_stopAfter(buffer, bytes) != 0) && !g_noHookLogged) {
      g_noHookLogged = 1;
      SmackLog("smack: builtin has no mixer stop-after hook for this sound buffer; a closed movie's tail loops until "
               "the buffer is released");
    }
    if (ClaimDrainSlot(buffer, SmackNowMicroseconds() + remainingUs + kDrainSlackUs)) return;
  }
  StopAndRelease(buffer);
}

void SmackSweepDrain() {
  uint64_t now = 0;
  bool read = false;
  for (SmackDrainSlot& slot : g_drain) {
    if (slot.state.load() != kDrainDraining) continue;
    if (!read) now = SmackNowMicroseconds();
    read = true;
    if (slot.deadline > now) continue;
    // Taken back before the release, so two sweeps never release one buffer.
    uint32_t expected = kDrainDraining;
    if (!slot.state.compare_exchange_strong(expected, kDrainFilling)) continue;
    StopAndRelease(slot.buffer);
    slot.buffer = nullptr;
    slot.state.exchange(kDrainFree);
  }
}

int32_t SmackVolumeToDecibels(uint32_t volume) {
  if (volume == 0) return -10000;
  if (volume > 32767) return 0;
  double decibels = 2000.0 * std::log10(volume / 32768.0);
  return std::max<int32_t>(-10000, static_cast<int32_t>(decibels));
}

int32_t SmackPanToDirectSound(uint32_t pan) {
  int64_t value = (static_cast<int64_t>(std::min<uint32_t>(pan, 65536)) - 32768) * 10000 / 32768;
  return static_cast<int32_t>(std::clamp<int64_t>(value, -10000, 10000));
}
