// Bitmap files, little-endian (the standard Windows layout, as read here):
//   offset size  field
//   0      2     type "BM"
//   2      4     file size (pixel bytes = file size - pixel offset)
//   10     4     pixel offset (used only in that difference)
//   14     4     info header size, must be 40
//   18     4     width
//   22     4     height (i32): positive rows bottom-up, negative top-down
//   26     2     planes, must be 1
//   28     2     bits per pixel (8; 1 for the pixel loader)
//   30     4     compression: 0 none, 1 RLE8, others leave the pixels unset
//   46     4     colours used: 0 means 256 (8-bit) or 2 (1-bit); clamped to 256
//   54     4 x colours  colour table: blue, green, red, reserved
//   then   pixel data, directly after the colour table
// Uncompressed rows are padded to 4 bytes. RLE8 pairs: (n > 0, v) a run;
// (0, 0) end of row; (0, 1) end of bitmap; (0, 2, dx, dy) delta, consumed
// without moving; (0, n >= 3) n literals plus a pad byte when n is odd.
#include "gfx/bitmap.h"

#include <cstring>

#include "runtime/byte_reader.h"

namespace {

constexpr uint32_t kInfoHeaderSize = 40;

}  // namespace

int BitmapRowsFit(const BitmapInfo* info, uint64_t pixelBytes) { return info->rows <= pixelBytes; }

int ParseBitmapInfo(const uint8_t* data, uint64_t size, BitmapInfo* info) {
  ByteReader r = ByteReaderOver(data, size);
  uint16_t type = ByteReaderU16(&r);
  info->fileSize = ByteReaderU32(&r);
  ByteReaderSkip(&r, 4);
  info->pixelOffset = ByteReaderU32(&r);
  uint32_t headerSize = ByteReaderU32(&r);
  int32_t width = ByteReaderI32(&r);
  int32_t height = ByteReaderI32(&r);
  uint16_t planes = ByteReaderU16(&r);
  info->bitsPerPixel = ByteReaderU16(&r);
  info->compression = ByteReaderU32(&r);
  ByteReaderSkip(&r, 12);
  uint32_t used = ByteReaderU32(&r);
  // Mended: a width or height of 0 is refused; a row stride of 0 let any row
  // count through the bounds checks and copied nothing for seconds.
  if (!ByteReaderOk(&r) || type != 0x4D42 || headerSize != kInfoHeaderSize || planes != 1 || width <= 0 ||
      height == 0)
    return 0;
  info->width = static_cast<uint32_t>(width);
  info->bottomUp = height > 0;
  // -INT32_MIN does not fit: computed in 64 bits and refused.
  int64_t rows = height > 0 ? height : -static_cast<int64_t>(height);
  if (rows > INT32_MAX) return 0;
  info->rows = static_cast<uint32_t>(rows);
  if (used == 0) used = info->bitsPerPixel == 1 ? 2 : 256;
  // A table longer than 256 entries is read as 256: the palette has no more.
  info->colours = used > 256 ? 256 : used;
  return 1;
}

uint32_t BitmapDestinationRow(const BitmapInfo* info, uint32_t index) {
  return info->bottomUp ? info->rows - 1 - index : index;
}

void CopyBitmapPalette(const uint8_t* table, uint32_t colours, PALETTEENTRY* palette) {
  for (uint32_t i = 0; i < colours && i < 256; ++i)
    palette[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
}

int CopyBitmapRows(const uint8_t* data, uint64_t size, const BitmapInfo* info, uint32_t rowBytes, uint8_t* out,
                   uint64_t stride) {
  uint64_t sourceStride = (static_cast<uint64_t>(rowBytes) + 3) & ~uint64_t{3};
  // Rows the file does not hold refuse the picture rather than read past it;
  // the last row need not carry its padding.
  if (info->rows > 0 && !RangeFits(0, sourceStride * (info->rows - 1) + rowBytes, size)) return 0;
  for (uint32_t i = 0; i < info->rows; ++i)
    memcpy(out + BitmapDestinationRow(info, i) * stride, data + i * sourceStride, rowBytes);
  return 1;
}

namespace {

struct RleCursor {
  const BitmapInfo* info;
  uint8_t* out;
  uint64_t stride;
  uint32_t row;  // stored row index
  uint32_t x;
};

// Runs past the row or the last row are cut: every write is bounded.
void Put(RleCursor* c, uint8_t value) {
  if (c->row < c->info->rows && c->x < c->info->width)
    c->out[BitmapDestinationRow(c->info, c->row) * c->stride + c->x] = value;
  ++c->x;
}

}  // namespace

void DecodeBitmapRle8(const uint8_t* data, uint64_t size, const BitmapInfo* info, uint8_t* out, uint64_t stride) {
  ByteReader r = ByteReaderOver(data, size);
  RleCursor c{info, out, stride, 0, 0};
  while (c.row < info->rows) {
    uint8_t count = ByteReaderU8(&r);
    uint8_t value = ByteReaderU8(&r);
    if (!ByteReaderOk(&r)) return;
    if (count > 0) {
      for (uint32_t i = 0; i < count && c.x < info->width; ++i) Put(&c, value);
    } else if (value == 0) {
      ++c.row;
      c.x = 0;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      // The delta's offsets are consumed and, as the game always did, ignored.
      ByteReaderSkip(&r, 2);
    } else {
      const uint8_t* literal = ByteReaderView(&r, value);
      if (literal == nullptr) return;
      for (uint32_t i = 0; i < value; ++i) Put(&c, literal[i]);
      if (value & 1) ByteReaderSkip(&r, 1);
    }
  }
}
