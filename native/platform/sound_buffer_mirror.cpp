#include "platform/sound_buffer_mirror.h"

#include <cstdlib>
#include <cstring>

#include "platform/sound_buffer.h"

namespace {

ShimSoundBuffer* BufferHolding(const void* address, uint32_t length) {
  for (ShimSoundBuffer* b = g_buffers; b != nullptr; b = b->next)
    if (InsideData(b, address, length)) return b;
  return nullptr;
}

// A zeroed mirror of r times the data; an allocation failure keeps the old.
int PrepareMirror(ShimSoundBuffer* b, uint64_t size, uint32_t rate) {
  if (b->mirror != nullptr && b->mirrorSize == size && b->mirrorRate == rate) return 1;
  if (size > 0xFFFFFFFFu) return 0;
  auto* mirror = static_cast<uint8_t*>(calloc(1, size != 0 ? size : 1));
  if (mirror == nullptr) return 0;
  free(b->mirror);
  b->mirror = mirror;
  b->mirrorSize = static_cast<uint32_t>(size);
  b->mirrorRate = rate;
  b->mirrorFilled = 0;
  b->mirrorComplete = 0;
  return 1;
}

}  // namespace

void DSoundShimNoteHiresMirror(const void* address, uint32_t length, const void* samples, uint32_t sampleLength,
                               uint32_t rate) {
  if (address == nullptr || samples == nullptr) return;
  SoundLockGuard lock;
  ShimSoundBuffer* b = BufferHolding(address, length);
  if (b == nullptr) return;
  uint32_t q = b->frequency;
  if (q == 0 || rate < q || rate % q != 0) return;
  uint64_t r = rate / q;
  if (!PrepareMirror(b, r * b->data->size, rate)) return;
  uint64_t offset = r * static_cast<uint64_t>(static_cast<const uint8_t*>(address) - b->data->bytes);
  uint64_t end = offset + sampleLength;
  if (end > b->mirrorSize) return;
  memcpy(b->mirror + offset, samples, sampleLength);
  if (offset <= b->mirrorFilled && end > b->mirrorFilled) b->mirrorFilled = static_cast<uint32_t>(end);
  if (b->mirrorFilled == b->mirrorSize) b->mirrorComplete = 1;
}
