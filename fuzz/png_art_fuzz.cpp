// Any bytes as the replacement art of a pack: the frame art loader at 2x
// (its own size) and at 4x (the 2x file enlarged), with the identity sized
// from the file's header so the size check lets most images through, and
// the path loaders that decode in the file's own channel count.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/asset_pack_files.h"
#include "fixtures/png_writer.h"
#include "hires/shadow_art.h"
#include "hires/shadow_frame_art.h"
#include "runtime/asset_packs.h"
#include "seed.h"

namespace {

constexpr char kArtPath[] = "gfx/fuzz.spb/2x/e00_f000.png";

// The pack, made once in a scratch directory of this process and mounted.
std::string& ArtFile() {
  static std::string file;
  if (!file.empty()) return file;
  static char scratch[] = "/tmp/png-art-fuzz-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return file;
  atexit([] { std::filesystem::remove_all(scratch); });
  std::string pack = std::string(scratch) + "/pack";
  if (!WriteAssetPackFiles(pack, {{kArtPath, {0}}})) return file;
  const char* packs[] = {pack.c_str()};
  AssetPacksMountForTests(packs, 1);
  file = pack + "/" + kArtPath;
  return file;
}

uint32_t HeaderWord(const uint8_t* data, size_t size, size_t at) {
  if (at + 4 > size) return 0;
  return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 | data[at + 3];
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<uint8_t> seeds[] = {
      WritePng(PngKind::Grey, 4, 2, std::vector<uint8_t>(8, 0x40)),
      WritePng(PngKind::GreyAlpha, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8}),
      WritePng(PngKind::Rgb, 2, 4, std::vector<uint8_t>(24, 0x80)),
      SolidArtPng(80, 80, 0x80402010),
  };
  int n = 0;
  for (const std::vector<uint8_t>& seed : seeds) SmWriteSeed(directory, n++, "png", seed.data(), seed.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Pictures the loaders accept but that take long to fill are left out, so
  // the run explores the decoder rather than the allocator.
  if (uint64_t{HeaderWord(data, size, 16)} * HeaderWord(data, size, 20) > (uint64_t{1} << 16)) return 0;
  const std::string& path = ArtFile();
  if (path.empty()) return 0;
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  bool written = size == 0 || fwrite(data, 1, size, file) == size;
  if (fclose(file) != 0 || !written) return 0;
  ShadowIdentity identity{};
  strcpy(identity.path, "gfx/fuzz.spb");
  identity.width = HeaderWord(data, size, 16) / 2;
  identity.height = HeaderWord(data, size, 20) / 2;
  for (int scale : {2, 4}) {
    uint32_t width = 0, height = 0;
    free(LoadFramePng(&identity, scale, &width, &height));
  }
  uint32_t width = 0, height = 0, channels = 0;
  ShadowFreePixels(ShadowLoadPng(kArtPath, &width, &height, &channels));
  ShadowFreePixels(ShadowLoadScaledPng("gfx/fuzz.spb/4x/e00_f000.png", kArtPath, 4, &width, &height, &channels));
  return 0;
}
