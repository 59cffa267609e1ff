// Making sound buffers: the primary and secondary kinds of
// CreateSoundBuffer, the format checks, and the description trace lines use.
#pragma once

#include <cstdint>

#include "platform/dsound_device.h"

extern uint32_t g_nextBufferId;

struct PcmFormat {
  uint32_t channels;
  uint32_t bits;
  uint32_t frequency;
};

// 0, DSERR_BADFORMAT (tag, channels, bits) or E_INVALIDARG (null, rate
// outside 100..100000).
HRESULT ReadPcmFormat(const WAVEFORMATEX* format, PcmFormat* out);
void WritePcmFormat(const ShimSoundBuffer* buffer, WAVEFORMATEX* out);

HRESULT CreatePrimary(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out);
HRESULT CreateSecondary(ShimSoundDevice* device, const DSBUFFERDESC* description, ShimSoundBuffer** out);
// A stopped buffer at cursor 0, linked into the list; null when the pool is
// exhausted. requestedCaps only names the request in the trace line.
ShimSoundBuffer* NewBuffer(ShimSoundDevice* device, uint32_t caps, ShimSoundData* data, const PcmFormat& format,
                           uint32_t requestedCaps);

constexpr size_t kBufferTextSize = 192;
// The buffer's description for trace lines; text holds kBufferTextSize.
const char* BufferText(const ShimSoundBuffer* buffer, char* text);
