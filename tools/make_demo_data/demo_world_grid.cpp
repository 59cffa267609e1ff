#include "demo_world_grid.h"

#include "demo_file.h"
#include "fixtures/bmp_writer.h"

namespace {

constexpr int kColumns = 1600, kRows = 1054, kRowBytes = kColumns / 8;

// Land where both the column's and the row's block of 128 are odd.
bool Land(int column, int row) { return (column / 128) % 2 == 1 && (row / 128) % 2 == 1; }

}  // namespace

bool WriteDemoWorldGrid(const std::filesystem::path& root) {
  BmpSpec spec;
  spec.width = kColumns;
  spec.height = -kRows;  // top row first
  spec.bitsPerPixel = 1;
  spec.colours = {0x000000, 0xffffff};
  spec.pixels.assign(static_cast<size_t>(kRowBytes) * kRows, 0);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (!Land(column, row)) spec.pixels[row * kRowBytes + column / 8] |= static_cast<uint8_t>(0x80 >> (column % 8));
  return WriteDemoFile(root / "gfx" / "ms2" / "cm.bmp", WriteBmp(spec));
}
