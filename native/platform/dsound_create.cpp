#include "platform/dsound_create.h"

#include "platform/dsound_buffer.h"
#include "platform/mixer_diag.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"
#include "runtime/format.h"

uint32_t g_nextBufferId;

namespace {

constexpr uint32_t kPrimaryBytes = 32768;
constexpr uint32_t kPrimaryCapsMask = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D | DSBCAPS_CTRLVOLUME;
constexpr uint32_t kMinBufferBytes = 4;
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;

// Answers the buffer made on data, or releases the memory.
HRESULT Finish(ShimSoundBuffer* buffer, ShimSoundData* data, ShimSoundBuffer** out) {
  if (buffer == nullptr) {
    ReleaseSoundData(data);
    return E_OUTOFMEMORY;
  }
  *out = buffer;
  return 0;
}

}  // namespace

HRESULT ReadPcmFormat(const WAVEFORMATEX* format, PcmFormat* out) {
  if (format == nullptr) return E_INVALIDARG;
  if (format->wFormatTag != WAVE_FORMAT_PCM || (format->nChannels != 1 && format->nChannels != 2) ||
      (format->wBitsPerSample != 8 && format->wBitsPerSample != 16))
    return DSERR_BADFORMAT;
  if (format->nSamplesPerSec < 100 || format->nSamplesPerSec > 100000) return E_INVALIDARG;
  *out = {format->nChannels, format->wBitsPerSample, format->nSamplesPerSec};
  return 0;
}

void WritePcmFormat(const ShimSoundBuffer* buffer, WAVEFORMATEX* out) {
  out->wFormatTag = WAVE_FORMAT_PCM;
  out->nChannels = static_cast<WORD>(buffer->channels);
  out->nSamplesPerSec = buffer->frequency;
  out->nAvgBytesPerSec = buffer->frequency * buffer->blockAlign;
  out->nBlockAlign = static_cast<WORD>(buffer->blockAlign);
  out->wBitsPerSample = static_cast<WORD>(buffer->bits);
  out->cbSize = 0;
}

ShimSoundBuffer* NewBuffer(ShimSoundDevice* device, uint32_t caps, ShimSoundData* data, const PcmFormat& format,
                           uint32_t requestedCaps) {
  auto* buffer = static_cast<ShimSoundBuffer*>(PlatformAlloc(sizeof(ShimSoundBuffer)));
  if (buffer == nullptr) return nullptr;
  buffer->table = &g_bufferVtable;
  buffer->count = 1;
  buffer->device = device;
  buffer->data = data;
  buffer->caps = caps;
  buffer->channels = format.channels;
  buffer->bits = format.bits;
  buffer->frequency = format.frequency;
  buffer->blockAlign = format.channels * format.bits / 8;
  {
    SoundLockGuard lock;
    buffer->id = ++g_nextBufferId;
    LinkBuffer(buffer);
  }
  char text[kBufferTextSize];
  if (AudioTracing()) PlatformLog("audio: CreateSoundBuffer -> %s caps 0x%08lx", BufferText(buffer, text), requestedCaps);
  return buffer;
}

HRESULT CreatePrimary(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out) {
  if (description->dwBufferBytes != 0 || description->lpwfxFormat != nullptr) return E_INVALIDARG;
  if (device->primary != nullptr) {
    Buffer_AddRef(device->primary);
    *out = device->primary;
    return 0;
  }
  ShimSoundData* data = NewSoundData(kPrimaryBytes);
  if (data == nullptr) return E_OUTOFMEMORY;
  ShimSoundBuffer* buffer =
      NewBuffer(device, description->dwFlags & kPrimaryCapsMask, data, {2, 16, 22050}, description->dwFlags);
  HRESULT hr = Finish(buffer, data, out);
  if (hr == 0) device->primary = buffer;
  return hr;
}

HRESULT CreateSecondary(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out) {
  PcmFormat format;
  HRESULT hr = ReadPcmFormat(description->lpwfxFormat, &format);
  if (hr != 0) return hr;
  uint32_t bytes = description->dwBufferBytes;
  uint32_t flags = description->dwFlags;
  if (bytes < kMinBufferBytes || bytes > kMaxBufferBytes) return E_INVALIDARG;
  if ((flags & DSBCAPS_CTRL3D) && format.channels != 1) return E_INVALIDARG;
  if (flags & DSBCAPS_LOCHARDWARE) return DSERR_ALLOCATED;
  ShimSoundData* data = NewSoundData(bytes);
  if (data == nullptr) return E_OUTOFMEMORY;
  uint32_t caps = (flags & ~DSBCAPS_LOCHARDWARE) | DSBCAPS_LOCSOFTWARE;
  return Finish(NewBuffer(device, caps, data, format, flags), data, out);
}

const char* BufferText(const ShimSoundBuffer* b, char* text) {
  OriginalSnprintf(text, kBufferTextSize, "#%lu%s %s%lu bytes %lu Hz %lu-bit %s refs %lu%s%s", b->id,
                   (b->caps & DSBCAPS_PRIMARYBUFFER) ? " (primary)" : "", b->duplicateOf != 0 ? "duplicate " : "",
                   b->data != nullptr ? b->data->size : 0u, b->frequency, b->bits,
                   b->channels == 2 ? "stereo" : "mono", static_cast<uint32_t>(b->count),
                   b->playing ? ", playing" : ", stopped", b->looping ? ", looping" : "");
  return text;
}
