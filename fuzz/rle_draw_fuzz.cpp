// RLE streams from outside: checked as a bundle load checks them, then
// drawn in every operation and mirror mode into a small clipped buffer whose
// pixels outside the clip must never change.
//   input: [0] width, [1] height, [2] x, [3] y, [4..7] clip left, top,
//   right, bottom (signed bytes), then the stream
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/rle_writer.h"
#include "gfx/rle_blit.h"
#include "gfx/rle_stream.h"
#include "seed.h"

namespace {

constexpr int kSide = 24;
constexpr size_t kHeader = 8;

void Draw(int which, DDSURFACEDESC2* d, const RECT* clip, const OriginalSpriteFrame* f, int x, int y,
          const uint8_t* table) {
  switch (which) {
    case 0: DrawRleFrameToLockedBuffer(d, clip, f, x, y); break;
    case 1: DrawRleFrameReverseXToLockedBuffer(d, clip, f, x, y); break;
    case 2: DrawRleFrameReverseYToLockedBuffer(d, clip, f, x, y); break;
    case 3: DrawRleFrameReverseXYToLockedBuffer(d, clip, f, x, y); break;
    case 4: CompositeRleFrameToLockedBuffer(d, clip, f, x, y, table); break;
    case 5: CompositeRleReverseXToLockedBuffer(d, clip, f, x, y, table); break;
    case 6: CompositeRleReverseYToLockedBuffer(d, clip, f, x, y, table); break;
    case 7: CompositeRleReverseXYToLockedBuffer(d, clip, f, x, y, table); break;
    case 8: FillRleFrameMaskToLockedBuffer(d, clip, f, x, y, 0xee); break;
    default: CompositeRleMaskToLockedBuffer(d, clip, f, x, y, 3, table); break;
  }
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  for (int n = 0; n < 4; ++n) {
    int w = 3 + n * 4, h = 2 + n * 3;
    RleEncodeOptions options;
    options.maxRun = 2 + n * 3;
    options.trimRowEnds = n % 2;
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(w), static_cast<uint8_t>(h), static_cast<uint8_t>(n * 3 - 2),
                                  2, 1, 1, 20, 18};
    std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(n, w, h, 60), options);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    SmWriteSeed(directory, n, "rle", bytes.data(), bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  // The stream in a block of its own, so that a read past it is caught.
  std::vector<uint8_t> blob(data + kHeader, data + size);
  OriginalSpriteFrame frame{};
  frame.stream = blob.data();
  frame.width = data[0] % 40;
  frame.height = data[1] % 40;
  RleValidateFrames(&frame, 1, blob.data(), blob.size());
  int x = static_cast<int8_t>(data[2]) % 32, y = static_cast<int8_t>(data[3]) % 32;
  RECT clip = {static_cast<int8_t>(data[4]), static_cast<int8_t>(data[5]), static_cast<int8_t>(data[6]),
               static_cast<int8_t>(data[7])};
  static uint8_t table[65536];
  for (int i = 0; i < 65536; ++i) table[i] = static_cast<uint8_t>(i * 31 >> 8);
  for (int which = 0; which < 10; ++which) {
    std::vector<uint8_t> pixels(kSide * kSide, 0x5a);
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    d.lpSurface = pixels.data();
    d.lPitch = kSide;
    d.dwWidth = kSide - 4;  // the last columns and rows lie outside the buffer's size
    d.dwHeight = kSide - 4;
    Draw(which, &d, &clip, &frame, x, y, table);
    for (int py = 0; py < kSide; ++py)
      for (int px = 0; px < kSide; ++px) {
        bool inside = px >= clip.left && px <= clip.right && py >= clip.top && py <= clip.bottom &&
                      px < kSide - 4 && py < kSide - 4;
        if (!inside && pixels[py * kSide + px] != 0x5a) abort();
      }
  }
  return 0;
}
