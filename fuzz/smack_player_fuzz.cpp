// Movie files from outside through the adapter and the built-in player:
// open with every track asked for, then pace, draw into small destinations
// (plain, offset, clipped) and step through the frames with the sound ring.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fixtures/smacker_writer.h"
#include "platform/dsound_device.h"
#include "platform/smack_player.h"
#include "seed.h"

namespace {

SmackerMovie SeedMovie(uint32_t width, uint32_t height, int frames, uint32_t flags, bool audio) {
  SmackerMovie movie;
  movie.width = width;
  movie.height = height;
  movie.flags = flags;
  movie.frameRate = 1;
  if (audio) {
    movie.tracks[0] = {8000, 1, 8};
    movie.tracks[1] = {11025, 2, 16};
  }
  for (int f = 0; f < frames; ++f) {
    SmackerFrame frame;
    frame.pixels.resize(width * height);
    for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint8_t>(i * 5 + f);
    if (f == 0) frame.palette.assign(768, static_cast<uint8_t>(40 + f));
    if (audio) {
      frame.audio[0].assign(200, static_cast<uint8_t>(0x80 + f));
      frame.audio[1].assign(400, static_cast<uint8_t>(f));
    }
    movie.frames.push_back(frame);
  }
  return movie;
}

struct Destination {
  uint32_t x, y, pitch, height;
};
const Destination kDestinations[] = {{0, 0, 76, 96}, {70, 90, 76, 96}, {0, 0, 8, 4}, {200, 0, 76, 96}};
uint8_t g_pixels[76 * 96];

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  SmackerMovie seeds[] = {SeedMovie(8, 8, 2, 0, false), SeedMovie(16, 12, 4, 4, true), SeedMovie(12, 8, 3, 2, true)};
  int n = 0;
  for (const SmackerMovie& movie : seeds) {
    SmackerFile file = WriteSmacker(movie);
    SmWriteSeed(directory, n++, "smk", file.bytes.data(), file.bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ShimSoundDevice* device = NewSoundDevice();
  SmackBuiltinUseDirectSound(device);
  SmackHandle* movie = SmackBuiltinOpenBytes(data, size, "fuzz.smk", 0xFE000);
  if (movie == nullptr) return 0;
  for (uint32_t frame = 0; frame < 32; ++frame) {
    const Destination& d = kDestinations[frame % 4];
    SmackBuiltinWait(movie);
    SmackBuiltinToBuffer(movie, d.x, d.y, d.pitch, d.height, g_pixels, 0);
    SmackBuiltinDoFrame(movie);
    SmackBuiltinSoundInTrack(movie, 0xFE000);
    SmackBuiltinVolumePan(movie, 0xFE000, frame * 2000, frame * 4000);
    if (movie->game.header[3] == movie->game.frameNumber + 1) break;
    SmackBuiltinNextFrame(movie);
  }
  SmackBuiltinClose(movie);
  return 0;
}
