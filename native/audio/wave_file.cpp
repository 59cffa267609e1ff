// RIFF WAVE files as the effects read them:
//   0   "RIFF", u32 size, "WAVE"
//   12  chunks: u32 id, u32 size, the body (padded to even), in any order;
//       "fmt " (a WAVEFORMATEX, 16 or 18 bytes) and "data" (the samples)
// The chunk walk itself is the runtime's mmio reader, which keeps every
// chunk inside its container.
#include <cstring>

#include "audio/audio_engine.h"
#include "audio/audio_handles.h"
#include "runtime/file_wrappers.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kFormatBytes = 18;

// The file open and descended into "WAVE" and then the child chunk id, or
// null (closed). Mended: every descent is checked; a file without the
// chunk reads as nothing.
HMMIO OpenChunk(const char* path, FOURCC id, MMCKINFO* chunk) {
  HMMIO file = mmioOpenA(path, nullptr, MMIO_READ);
  if (file == nullptr) return nullptr;
  MMCKINFO riff{};
  riff.fccType = MmioFourCc('W', 'A', 'V', 'E');
  *chunk = MMCKINFO{};
  chunk->ckid = id;
  if (mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR ||
      mmioDescend(file, chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
    ReferenceLog("audio: %s has no \"%c%c%c%c\" chunk in a WAVE form; not read", path, static_cast<char>(id),
                static_cast<char>(id >> 8), static_cast<char>(id >> 16), static_cast<char>(id >> 24));
    mmioClose(file, 0);
    return nullptr;
  }
  return file;
}

bool DeviceMade(const AudioEngine* engine) { return engine != nullptr && engine->deviceMade != 0; }

}  // namespace

uint32_t MeasureOriginalWaveData(AudioEngine* engine, const char* path, uint32_t* dataOffset) {
  if (!DeviceMade(engine)) return 0;
  MMCKINFO data;
  HMMIO file = OpenChunk(path, MmioFourCc('d', 'a', 't', 'a'), &data);
  if (file == nullptr) return 0;
  *dataOffset = data.dwDataOffset;
  mmioClose(file, 0);
  return data.cksize;
}

// Mended: the read stops at the destination's capacity and at the file's
// end; whatever the file does not fill stays zero.
uint32_t ReadOriginalWaveData(AudioEngine* engine, const char* path, void* destination, uint32_t capacity) {
  if (!DeviceMade(engine) || destination == nullptr || capacity == 0) return 0;
  auto* bytes = static_cast<char*>(destination);
  bytes[0] = 0;
  MMCKINFO data;
  HMMIO file = OpenChunk(path, MmioFourCc('d', 'a', 't', 'a'), &data);
  if (file == nullptr) return 0;
  uint32_t wanted = data.cksize < capacity ? data.cksize : capacity;
  LONG read = mmioRead(file, bytes, static_cast<LONG>(wanted));
  uint32_t got = read > 0 ? static_cast<uint32_t>(read) : 0;
  memset(bytes + got, 0, wanted - got);
  mmioClose(file, 0);
  return got;
}

// Mended: 1 only when a "fmt " chunk was found; a 16-byte format leaves
// its extra-size field zero.
int ReadOriginalWaveFormat(AudioEngine* engine, const char* path, uint8_t* format18) {
  if (!DeviceMade(engine) || format18 == nullptr) return 0;
  memset(format18, 0, kFormatBytes);
  MMCKINFO format;
  HMMIO file = OpenChunk(path, MmioFourCc('f', 'm', 't', ' '), &format);
  if (file == nullptr) return 0;
  uint32_t wanted = format.cksize < kFormatBytes ? format.cksize : kFormatBytes;
  mmioRead(file, reinterpret_cast<char*>(format18), static_cast<LONG>(wanted));
  mmioAscend(file, &format, 0);
  mmioClose(file, 0);
  return 1;
}
