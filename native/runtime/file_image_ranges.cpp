#include "runtime/file_image_ranges.h"

#include <cstring>

#include "runtime/file_entries.h"
#include "runtime/image.h"

namespace {

uint8_t g_imageWriteBuffer[kImageChunkBytes];
uint8_t g_imageReadBuffer[kImageChunkBytes];

}  // namespace

uint32_t OriginalImageRangeChunk(uint32_t start, uint32_t done, uint32_t length) {
  uint32_t chunk = length - done < kImageChunkBytes ? length - done : kImageChunkBytes;
  if (done + chunk < length) chunk -= (start + done + chunk) % 4;
  return chunk;
}

int32_t OriginalWriteImageRange(int descriptor, uint32_t start, uint32_t length) {
  int32_t total = 0;
  for (uint32_t done = 0; done < length;) {
    uint32_t chunk = OriginalImageRangeChunk(start, done, length);
    memset(g_imageWriteBuffer, 0, chunk);
    GlobalsImageRangeCapture(start + done, chunk, g_imageWriteBuffer);
    int result = OriginalWrite(descriptor, g_imageWriteBuffer, chunk);
    if (result < 0) return result;
    total += result;
    if (static_cast<uint32_t>(result) < chunk) break;
    done += chunk;
  }
  return total;
}

int32_t OriginalReadImageRange(int descriptor, uint32_t start, uint32_t length) {
  int32_t total = 0;
  for (uint32_t done = 0; done < length;) {
    uint32_t chunk = OriginalImageRangeChunk(start, done, length);
    int result = OriginalRead(descriptor, g_imageReadBuffer, chunk);
    if (result < 0) return result;
    if (result > 0) GlobalsImageRangeRestore(start + done, static_cast<uint32_t>(result), g_imageReadBuffer);
    total += result;
    if (static_cast<uint32_t>(result) < chunk) break;
    done += chunk;
  }
  return total;
}
