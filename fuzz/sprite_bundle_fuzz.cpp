// Sprite bundles from outside: read with every entry loaded at once (atlas
// surfaces included), then released.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "fixtures/byte_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/display_context.h"
#include "gfx/sprite_bundle.h"
#include "platform/shim_create.h"
#include "scratch.h"

namespace {

SpbEntry Rle(const char* name) {
  SpbEntry entry;
  entry.name = name;
  entry.rle = true;
  entry.frames = {{0, 0, 3, 2}, {0, 0, 2, 1}};
  entry.streams = {EncodeRleFrame({{1, -1, 2}, {3, 3, -1}}), EncodeRleFrame({{-1, 7}})};
  return entry;
}

SpbEntry Atlas(const char* name) {
  SpbEntry entry;
  entry.name = name;
  entry.atlasRowBytes = 4;
  entry.atlasRows = 2;
  entry.atlas = {1, 2, 255, 0, 5, 6, 7, 8};
  entry.frames = {{0, 0, 2, 2}, {2, 0, 2, 2}};
  return entry;
}

void Bind() {
  static bool bound = [] {
    void* out = nullptr;
    ShimDirectDrawCreate(nullptr, &out, nullptr);
    auto* draw1 = static_cast<DrawFace*>(out);
    draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out);
    InitializeOriginalSurfaceLock();
    BindOriginalSpriteDevice(static_cast<DrawFace*>(out));
    return true;
  }();
  (void)bound;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  SpbBundle one;
  one.entries = {Rle("r"), Atlas("a")};
  SpbBundle own;
  own.inOneFile = false;
  own.entries = {Rle(".r"), Atlas(".a")};
  std::vector<uint8_t> seeds[] = {WriteSpriteBundle(one), WriteSpriteBundle(own)};
  int n = 0;
  for (const auto& bytes : seeds) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    writer.WriteFile(std::string(directory) + "/seed" + std::to_string(n++) + ".spb");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  const char* path = SmFuzzScratchFile("input.spb", data, size);
  if (path == nullptr) return 0;
  SpriteBundle* bundle = LoadSpriteBundle(path, 1);
  if (bundle != nullptr) {
    LoadSpriteBundleEntries(bundle);
    RestoreOriginalSpriteBundleSurfaces(bundle);
    ReleaseSpriteBundle(bundle);
  }
  return 0;
}
