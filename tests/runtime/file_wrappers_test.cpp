#include "runtime/file_wrappers.h"

#include <cstring>

#include "file_tree_fixture.h"
#include "fixtures/riff_writer.h"
#include "os/last_error.h"

namespace {

std::string Bytes(const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); }

class WaveTree : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    Make("Audio");
    Make("Audio/Music");
    spec_.samples = {1, 2, 3, 4, 5, 6, 7};
    spec_.listBeforeFormat = true;
    spec_.oddChunkBeforeData = true;
    Put("Audio/Music/Theme.wav", Bytes(WavFile(spec_)));
  }
  WavSpec spec_;
};

// Memory files sized exactly, so a read past the end is caught by the
// address sanitizer.
HMMIO OpenMemory(std::vector<uint8_t>& bytes) {
  MMIOINFO info = {};
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = reinterpret_cast<char*>(bytes.data());
  info.cchBuffer = static_cast<LONG>(bytes.size());
  return SystemMmioOpenA(nullptr, &info, MMIO_READ);
}

}  // namespace

TEST_F(WaveTree, CreateFileReadsThroughTheMappedPath) {
  HANDLE file = CreateFileA("audio\\MUSIC\\theme.WAV", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_LT(reinterpret_cast<uintptr_t>(file), uintptr_t{1} << 32);
  char header[12];
  DWORD got = 0;
  EXPECT_TRUE(ReadFile(file, header, sizeof header, &got, nullptr));
  EXPECT_EQ(got, 12u);
  EXPECT_EQ(memcmp(header, "RIFF", 4), 0);
  EXPECT_EQ(SetFilePointer(file, 8, nullptr, FILE_BEGIN), 8u);
  EXPECT_TRUE(ReadFile(file, header, 4, &got, nullptr));
  EXPECT_EQ(memcmp(header, "WAVE", 4), 0);
  EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_FALSE(ReadFile(file, header, 4, &got, nullptr));  // a closed handle is no file any more

  EXPECT_EQ(CreateFileA("audio/none.wav", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), kFileErrorNotFound);

  file = CreateFileA("AUDIO/new.raw", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_TRUE(Exists("Audio/new.raw"));
}

TEST_F(WaveTree, MmioDescendsThroughTheWaveChunks) {
  HMMIO file = mmioOpenA("AUDIO\\music\\THEME.wav", nullptr, MMIO_READ | MMIO_ALLOCBUF);
  ASSERT_NE(file, nullptr);
  MMCKINFO form = {}, chunk = {};
  form.fccType = MmioFourCc('W', 'A', 'V', 'E');
  ASSERT_EQ(mmioDescend(file, &form, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR);
  chunk.ckid = MmioFourCc('f', 'm', 't', ' ');
  ASSERT_EQ(mmioDescend(file, &chunk, &form, MMIO_FINDCHUNK), MMSYSERR_NOERROR);  // steps over the LIST
  uint8_t format[18];
  EXPECT_EQ(mmioRead(file, reinterpret_cast<char*>(format), 18), 18);
  EXPECT_EQ(format[4] | format[5] << 8, 22050);
  EXPECT_EQ(mmioAscend(file, &chunk, 0), MMSYSERR_NOERROR);
  chunk.ckid = MmioFourCc('d', 'a', 't', 'a');
  ASSERT_EQ(mmioDescend(file, &chunk, &form, MMIO_FINDCHUNK), MMSYSERR_NOERROR);  // steps over the odd chunk's pad
  EXPECT_EQ(chunk.cksize, 7u);
  char samples[16];
  EXPECT_EQ(mmioRead(file, samples, sizeof samples), 8);  // the data and its pad byte end the file
  EXPECT_EQ(samples[6], 7);
  EXPECT_EQ(mmioSeek(file, chunk.dwDataOffset, 0), static_cast<LONG>(chunk.dwDataOffset));
  EXPECT_EQ(mmioClose(file, 0), MMSYSERR_NOERROR);

  EXPECT_EQ(mmioOpenA("audio/none.wav", nullptr, MMIO_READ), nullptr);
  EXPECT_EQ(mmioOpenA("audio/music/theme.wav", nullptr, MMIO_WRITE), nullptr);
}

TEST(MmioRiff, ChunkSizesPastTheirContainerAreRefused) {
  WavSpec spec;
  spec.samples.assign(100, 0x80);
  std::vector<uint8_t> good = WavFile(spec);
  const size_t dataSize = good.size() - 104;  // "data" size field: 8 + 100 bytes from the end
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
    int truncate;
  } cases[] = {
      {"data size past the form", dataSize, 101, 0},
      {"data size near 4 GB", dataSize, 0xFFFFFFF8u, 0},
      {"form size past the file", 4, 0x7FFFFFFF, 0},
      {"file cut inside the data", 0, 0, 10},
      {"file cut inside the header", 0, 0, static_cast<int>(good.size()) - 6},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    if (c.truncate > 0) bytes.resize(bytes.size() - c.truncate);
    if (c.offset > 0) memcpy(bytes.data() + c.offset, &c.value, 4);
    HMMIO file = OpenMemory(bytes);
    ASSERT_NE(file, nullptr);
    MMCKINFO form = {}, chunk = {};
    form.fccType = MmioFourCc('W', 'A', 'V', 'E');
    chunk.ckid = MmioFourCc('d', 'a', 't', 'a');
    bool found = mmioDescend(file, &form, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR &&
                 mmioDescend(file, &chunk, &form, MMIO_FINDCHUNK) == MMSYSERR_NOERROR;
    EXPECT_FALSE(found) << c.what;
    char buffer[256];
    EXPECT_LE(mmioRead(file, buffer, sizeof buffer), static_cast<LONG>(bytes.size())) << c.what;
    mmioClose(file, 0);
  }
  HMMIO file = OpenMemory(good);
  MMCKINFO form = {};
  form.fccType = MmioFourCc('W', 'A', 'V', 'E');
  EXPECT_EQ(mmioDescend(file, &form, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR) << "the unbroken file";
  mmioClose(file, 0);
}
