// The multimedia-file RIFF reader on arbitrary bytes: the sound code's three
// WAV reads, then a walk of every chunk, nested, over a memory file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/riff_writer.h"
#include "runtime/file_mmio.h"

namespace {

HMMIO OpenBytes(const uint8_t* data, size_t size) {
  MMIOINFO info = {};
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = const_cast<char*>(reinterpret_cast<const char*>(data));
  info.cchBuffer = static_cast<LONG>(size);
  return SystemMmioOpenA(nullptr, &info, MMIO_READ);
}

void ReadWaveLikeTheSoundCode(const uint8_t* data, size_t size) {
  HMMIO file = OpenBytes(data, size);
  if (file == nullptr) return;
  MMCKINFO form = {}, chunk = {};
  form.fccType = MmioFourCc('W', 'A', 'V', 'E');
  mmioDescend(file, &form, nullptr, MMIO_FINDRIFF);
  chunk.ckid = MmioFourCc('f', 'm', 't', ' ');
  mmioDescend(file, &chunk, &form, MMIO_FINDCHUNK);
  char format[18];
  mmioRead(file, format, sizeof format);
  mmioAscend(file, &chunk, 0);
  chunk.ckid = MmioFourCc('d', 'a', 't', 'a');
  if (mmioDescend(file, &chunk, &form, MMIO_FINDCHUNK) == MMSYSERR_NOERROR) {
    std::vector<char> samples(chunk.cksize < 65536 ? chunk.cksize : 65536);
    mmioRead(file, samples.data(), static_cast<LONG>(samples.size()));
  }
  mmioClose(file, 0);
}

void Walk(HMMIO file, const MMCKINFO* parent, int depth) {
  MMCKINFO chunk = {};
  for (int i = 0; i < 64 && mmioDescend(file, &chunk, parent, 0) == MMSYSERR_NOERROR; ++i) {
    if (depth < 4 && (chunk.ckid == FOURCC_RIFF || chunk.ckid == FOURCC_LIST)) Walk(file, &chunk, depth + 1);
    char byte;
    mmioRead(file, &byte, 1);
    if (mmioAscend(file, &chunk, 0) != MMSYSERR_NOERROR) break;
  }
}

void WriteSeed(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (FILE* out = fopen(path.c_str(), "wb")) {
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  WavSpec plain;
  plain.samples.assign(64, 0x80);
  WavSpec listed = plain;
  listed.listBeforeFormat = true;
  listed.oddChunkBeforeData = true;
  listed.samples.resize(33);
  int n = 0;
  for (const WavSpec& spec : {plain, listed})
    WriteSeed(std::string(directory) + "/seed" + std::to_string(n++) + ".wav", WavFile(spec));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  ReadWaveLikeTheSoundCode(data, size);
  HMMIO file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  Walk(file, nullptr, 0);
  mmioClose(file, 0);
  return 0;
}
