// Golden images: binary PGM files of palette indices under the test
// folder's golden/; SM_UPDATE_GOLDEN=1 rewrites them from the current
// output. A failure lists the first differing pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// channels 1: a PGM of palette indices; 3: a PPM of RGB triples. The
// differing pixels are reported at (left, top) plus their place.
inline void ExpectGoldenFile(const std::string& name, int width, int height, int channels,
                             const std::vector<uint8_t>& pixels, int left = 0, int top = 0) {
  bool rgb = channels == 3;
  std::string path = std::string(SM_TEST_SOURCE_DIR) + "/golden/" + name + (rgb ? ".ppm" : ".pgm");
  std::string header =
      std::string(rgb ? "P6\n" : "P5\n") + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  const char* update = getenv("SM_UPDATE_GOLDEN");
  if (update != nullptr && update[0] == '1') {
    std::ofstream out(path, std::ios::binary);
    out << header;
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing; write it with SM_UPDATE_GOLDEN=1";
  std::stringstream all;
  all << in.rdbuf();
  std::string bytes = all.str();
  ASSERT_EQ(bytes.compare(0, header.size(), header), 0) << path;
  ASSERT_EQ(bytes.size(), header.size() + pixels.size()) << path;
  std::ostringstream diff;
  int differing = 0;
  for (size_t i = 0; i < pixels.size(); i += static_cast<size_t>(channels)) {
    if (memcmp(bytes.data() + header.size() + i, pixels.data() + i, static_cast<size_t>(channels)) == 0) continue;
    if (++differing > 24) continue;
    size_t place = i / static_cast<size_t>(channels);
    diff << " (" << left + place % width << "," << top + place / width << ")";
    if (!rgb) diff << " " << int{static_cast<uint8_t>(bytes[header.size() + i])} << "->" << int{pixels[i]};
  }
  EXPECT_EQ(differing, 0) << name << " differs at:" << diff.str();
}

inline void ExpectGoldenImage(const std::string& name, int width, int height, const std::vector<uint8_t>& pixels) {
  ExpectGoldenFile(name, width, height, 1, pixels);
}
