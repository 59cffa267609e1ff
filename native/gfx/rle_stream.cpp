#include "gfx/rle_stream.h"

#include "gfx/rle_core.h"

namespace {

const uint8_t kEmptyStream[1] = {kRleEndFrame};

}  // namespace

const uint8_t* RleEmptyStream() { return kEmptyStream; }

int RleStreamIsWellFormed(const uint8_t* stream, uint64_t size, int32_t width, int32_t height) {
  if (stream == nullptr || width < 0 || height < 0) return 0;
  uint64_t at = 0;
  int64_t row = 0, column = 0;
  while (at < size) {
    uint8_t code = stream[at++];
    if (code == kRleEndFrame) return 1;
    if (code == kRleEndRow) {
      ++row;
      column = 0;
      continue;
    }
    int64_t n = code < kRleEndRow ? code : code - kRleEndRow;
    if (row >= height || column + n > width) return 0;
    column += n;
    if (code < kRleEndRow) {
      if (size - at < static_cast<uint64_t>(n)) return 0;
      at += static_cast<uint64_t>(n);
    }
  }
  return 0;
}

uint32_t RleValidateFrames(OriginalSpriteFrame* frames, uint32_t count, const uint8_t* blob, uint64_t blobBytes) {
  uint32_t marked = 0;
  if (frames == nullptr) return 0;
  for (uint32_t i = 0; i < count; ++i) {
    OriginalSpriteFrame* f = &frames[i];
    if (f->ownerEntry != nullptr) continue;
    const auto* s = static_cast<const uint8_t*>(f->stream);
    bool inside = blob != nullptr && s >= blob && s < blob + blobBytes;
    uint64_t left = inside ? blobBytes - static_cast<uint64_t>(s - blob) : 0;
    if (inside && RleStreamIsWellFormed(s, left, static_cast<int32_t>(f->width), static_cast<int32_t>(f->height)))
      continue;
    f->stream = const_cast<uint8_t*>(kEmptyStream);
    f->width = 0;
    f->height = 0;
    ++marked;
  }
  return marked;
}
