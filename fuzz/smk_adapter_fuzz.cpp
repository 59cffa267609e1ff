// Smacker files from outside: open from memory and decode every frame with
// every track enabled.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fixtures/smacker_writer.h"
#include "platform/smk_adapter.h"
#include "seed.h"

namespace {

SmackerMovie SeedMovie(uint32_t width, uint32_t height, int frames, bool audio, bool version4) {
  SmackerMovie movie;
  movie.version4 = version4;
  movie.width = width;
  movie.height = height;
  if (audio) movie.tracks[0] = {11025, 1, 8};
  for (int f = 0; f < frames; ++f) {
    SmackerFrame frame;
    frame.pixels.resize(width * height);
    for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint8_t>((i * 7 + f * 3) & 0xff);
    if (f == 0 || f == 2) {
      frame.palette.resize(768);
      for (int c = 0; c < 768; ++c) frame.palette[c] = static_cast<uint8_t>(c + f * 11);
    }
    if (audio) frame.audio[0].assign(64, static_cast<uint8_t>(0x80 + f));
    movie.frames.push_back(frame);
  }
  return movie;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  SmackerMovie seeds[] = {SeedMovie(4, 4, 1, false, false), SeedMovie(16, 8, 3, true, false),
                          SeedMovie(8, 8, 4, true, true)};
  int n = 0;
  for (const SmackerMovie& movie : seeds) {
    SmackerFile file = WriteSmacker(movie);
    SmWriteSeed(directory, n++, "smk", file.bytes.data(), file.bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  smk movie = smk_open_memory(data, size);
  if (movie == nullptr) return 0;
  uint32_t width = 0, height = 0;
  uint8_t yScale = 0, mask = 0;
  smk_info_video(movie, &width, &height, &yScale);
  smk_info_audio(movie, &mask, nullptr, nullptr, nullptr);
  smk_enable_all(movie, static_cast<uint8_t>(mask | kSmkVideoBit));
  uint32_t sink = 0;
  int result = smk_first(movie);
  for (int frame = 0; frame < 64 && result > 0; ++frame) {
    const uint8_t* palette = smk_get_palette(movie);
    const uint8_t* video = smk_get_video(movie);
    if (palette != nullptr) sink += palette[767];
    if (video != nullptr && width > 0 && height > 0) sink += video[width * height - 1];
    for (uint8_t track = 0; track < kSmkTracks; ++track) {
      uint32_t bytes = smk_get_audio_size(movie, track);
      const uint8_t* audio = smk_get_audio(movie, track);
      if (audio != nullptr && bytes > 0) sink += audio[bytes - 1];
    }
    result = smk_next(movie);
  }
  smk_close(movie);
  __asm__ volatile("" : : "r"(sink));  // the reads must happen
  return 0;
}
