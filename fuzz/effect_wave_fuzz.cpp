// The effects' WAV readers on arbitrary bytes: the data chunk measured and
// read into a buffer of its own size (and one shorter), the format read.
#include <cstdint>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/audio_files.h"
#include "scratch.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  int n = 0;
  for (const std::vector<uint8_t>& file : {EffectWav(ToneSamples(3, 64)), EffectWav({})})
    SmWriteSeed(directory, n++, "wav", file.data(), file.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  const char* path = SmFuzzScratchFile("effect.wav", data, size);
  if (path == nullptr) return 0;
  static AudioEngine engine{};
  engine.deviceMade = 1;  // the readers need only the flag
  uint32_t offset = 0;
  uint32_t measured = MeasureOriginalWaveData(&engine, path, &offset);
  std::vector<uint8_t> samples(measured < (1u << 20) ? measured + 1 : 1u << 20);
  ReadOriginalWaveData(&engine, path, samples.data(), static_cast<uint32_t>(samples.size()));
  if (samples.size() > 2) ReadOriginalWaveData(&engine, path, samples.data(), static_cast<uint32_t>(samples.size() / 2));
  uint8_t format[18];
  ReadOriginalWaveFormat(&engine, path, format);
  return 0;
}
