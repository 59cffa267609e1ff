// 8-bit and 1-bit Windows bitmaps (".bmp"), read into a new off-screen
// surface or into a plain pixel buffer in game memory, with their palette.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// 1 when *slot holds a new 8-bit surface with the picture; the palette out
// (256 entries, red, green, blue, 0; only the bitmap's colours written) and
// the size outs may be null.
int Load8BitBmpSurface(const char* path, ShimSurface** slot, PALETTEENTRY* palette, int32_t* width, int32_t* height);
// A new game allocation of the pixels, top row first (1-bit bitmaps keep
// their packed rows of (width rounded up to 32) / 8 bytes), or null.
uint8_t* LoadOriginalBitmapPixels(const char* path, PALETTEENTRY* palette, uint32_t* width, uint32_t* height);

// The parsed headers of a bitmap file and the decoders the two loaders
// share; exposed for the tests and the fuzz target.
struct BitmapInfo {
  uint32_t fileSize;
  uint32_t pixelOffset;
  uint32_t width;
  uint32_t rows;
  int bottomUp;
  uint16_t bitsPerPixel;
  uint32_t compression;
  uint32_t colours;  // the table's entries, already defaulted and clamped
};
// 1 for a "BM" file with a 40-byte info header, one plane, a positive
// width and a non-zero row count that fits.
int ParseBitmapInfo(const uint8_t* data, uint64_t size, BitmapInfo* info);
// 1 when the pixel data can hold every row at one byte a row at least: a
// row count beyond that is refused before any loop or allocation.
int BitmapRowsFit(const BitmapInfo* info, uint64_t pixelBytes);
// The destination row of the index-th stored row.
uint32_t BitmapDestinationRow(const BitmapInfo* info, uint32_t index);
// Decodes RLE8 data into rows of the given stride; every write stays
// inside width x rows.
void DecodeBitmapRle8(const uint8_t* data, uint64_t size, const BitmapInfo* info, uint8_t* out, uint64_t stride);
// Copies uncompressed rows (source rows padded to 4) of rowBytes each;
// 0, copying nothing, when the data do not hold every row.
int CopyBitmapRows(const uint8_t* data, uint64_t size, const BitmapInfo* info, uint32_t rowBytes, uint8_t* out,
                   uint64_t stride);
// Writes the colour table (red and blue swapped, fourth byte 0).
void CopyBitmapPalette(const uint8_t* table, uint32_t colours, PALETTEENTRY* palette);
