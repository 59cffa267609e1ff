// scale2x on wide rows, where most pixels take the sixteen-at-a-time path:
// compared with the rule written out pixel by pixel.
#include "platform/scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> ReferenceScale2x(const std::vector<uint8_t>& in, uint32_t w, uint32_t h) {
  auto at = [&](int64_t x, int64_t y) {
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    return in[y * w + x];
  };
  std::vector<uint8_t> out(4 * w * h);
  for (int64_t y = 0; y < h; ++y) {
    for (int64_t x = 0; x < w; ++x) {
      uint8_t p = at(x, y), u = at(x, y - 1), d = at(x, y + 1), l = at(x - 1, y), r = at(x + 1, y);
      bool change = u != d && l != r;
      uint8_t* top = &out[(2 * y) * 2 * w + 2 * x];
      uint8_t* bottom = &out[(2 * y + 1) * 2 * w + 2 * x];
      top[0] = change && l == u ? l : p;
      top[1] = change && u == r ? r : p;
      bottom[0] = change && l == d ? l : p;
      bottom[1] = change && d == r ? r : p;
    }
  }
  return out;
}

}  // namespace

TEST(Scaler, Scale2xMatchesThePixelRuleOnWideRows) {
  std::mt19937 random(7);
  const uint32_t widths[] = {16, 17, 31, 48, 95};
  const uint32_t heights[] = {1, 2, 7};
  for (uint32_t w : widths) {
    for (uint32_t h : heights) {
      std::vector<uint8_t> picture(w * h);
      // Three colours, so that neighbours are often equal.
      for (uint8_t& p : picture) p = static_cast<uint8_t>(random() % 3);
      std::vector<uint8_t> out(4 * w * h, 0xEE);
      ScaleIndices(picture.data(), static_cast<int32_t>(w), w, h, 2, out.data());
      EXPECT_EQ(out, ReferenceScale2x(picture, w, h)) << w << "x" << h;
    }
  }
}
