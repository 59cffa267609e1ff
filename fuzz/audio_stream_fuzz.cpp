// A stream on arbitrary WAV bytes: started one-shot or looping (the input's
// last byte chooses), its segments refilled as the play cursor goes round
// twice, then released.
#include <cstdint>
#include <vector>

#include "audio/image_vars.h"
#include "fixtures/audio_files.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "scratch.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  int n = 0;
  std::vector<uint8_t> loop = MusicWav(MusicSamples(1, 5120));  // 20 KB, looping
  loop.push_back(1);
  std::vector<uint8_t> shot = MusicWav(MusicSamples(2, 10240));
  shot.push_back(0);
  for (const std::vector<uint8_t>& file : {loop, shot, MusicWav({})})
    SmWriteSeed(directory, n++, "wav", file.data(), file.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 1 << 20) return 0;
  const char* path = SmFuzzScratchFile("stream.wav", data, size);
  if (path == nullptr) return 0;
  static AudioEngine* engine = [] {
    static AudioEngine made{};
    ConstructOriginalAudioOwner(&made);
    made.device = NewSoundDevice();
    made.deviceMade = made.device != nullptr ? 1 : 0;
    return &made;
  }();
  uint32_t flags = kAudioStreamFrequencyAndVolume | ((data[size - 1] & 1) != 0 ? kAudioStreamLoop : 0);
  int32_t id = -1;
  if (!LoadOriginalAudioStream(engine, path, &id, flags, nullptr, nullptr)) return 0;
  AudioStreamRecord* stream = FindOriginalAudioStream(engine, id);
  for (uint32_t step = 1; step <= 2 * kAudioStreamSegments && stream->playing != 0; ++step) {
    uint32_t segment = step % kAudioStreamSegments;
    stream->buffer->table->SetCurrentPosition(stream->buffer, segment * kAudioStreamSegmentBytes);
    RefillOriginalAudioStream(engine, stream, kRefillNextSegment);
  }
  ReleaseOriginalAudioStream(engine, id);
  return 0;
}
