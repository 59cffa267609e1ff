// Bitmap files from outside: the header parser and RLE8 decoder in memory,
// then both loaders through the game's file access.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fixtures/bmp_writer.h"
#include "fixtures/byte_writer.h"
#include "gfx/bitmap.h"
#include "gfx/display_context.h"
#include "platform/shim_create.h"
#include "scratch.h"
#include "runtime/arena.h"

namespace {

BmpSpec Seed(int32_t width, int32_t height, uint16_t bits, uint32_t compression) {
  BmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitsPerPixel = bits;
  spec.compression = compression;
  spec.colours.assign(bits == 1 ? 2 : 256, 0x336699);
  uint32_t rowBytes = bits == 1 ? static_cast<uint32_t>(width + 7) / 8 : static_cast<uint32_t>(width);
  uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
  if (compression == 1)
    spec.pixels = Rle8Writer().Run(3, 1).Literal({4, 5, 6}).Delta(1, 1).EndRow().Run(2, 9).EndBitmap().Data();
  else
    for (uint32_t i = 0; i < rowBytes * rows; ++i) spec.pixels.push_back(static_cast<uint8_t>(i));
  return spec;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  BmpSpec seeds[] = {Seed(5, 3, 8, 0), Seed(4, -2, 8, 0), Seed(6, 3, 8, 1), Seed(17, 2, 1, 0)};
  int n = 0;
  for (const BmpSpec& spec : seeds) {
    ByteWriter writer;
    std::vector<uint8_t> bytes = WriteBmp(spec);
    writer.Bytes(bytes.data(), bytes.size());
    writer.WriteFile(std::string(directory) + "/seed" + std::to_string(n++) + ".bmp");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BitmapInfo info{};
  if (ParseBitmapInfo(data, size, &info) && uint64_t{info.width} * info.rows <= (1u << 20)) {
    std::vector<uint8_t> out(uint64_t{info.width} * info.rows);
    uint64_t table = 54 + 4ull * info.colours;
    if (table <= size) DecodeBitmapRle8(data + table, size - table, &info, out.data(), info.width);
  }
  const char* path = SmFuzzScratchFile("input.bmp", data, size);
  if (path == nullptr) return 0;
  SmFuzzGraphicsDevice();
  PALETTEENTRY palette[256];
  if (uint8_t* pixels = LoadOriginalBitmapPixels(path, palette, nullptr, nullptr)) OriginalFree(pixels);
  ShimSurface* surface = nullptr;
  Load8BitBmpSurface(path, &surface, palette, nullptr, nullptr);
  if (surface != nullptr) surface->table->Release(surface);
  return 0;
}
