// The replay stream reader on arbitrary stream texts: a fixed sequence of
// value and buffer reads, mismatches continued live.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fixtures/replay_stream_writer.h"
#include "platform/replay/replay_start.h"
#include "runtime/replay/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    setenv("SALTMARROW_REPLAY_ON_MISMATCH", "live", 1);
    setenv("SALTMARROW_TRACE_LIMIT", "0", 1);
    return true;
  }();
  (void)ready;
  if (!ReplayLoadStreamForTest(reinterpret_cast<const char*>(data), size)) return 0;
  static const char* const kTags[] = {"GetTickCount", "PeekMessageA", "dsb.play", "timeGetTime", "tsc.lo"};
  uint8_t buffer[28];
  for (int i = 0; i < 64 && ReplayMode() == kReplayReplay; ++i) {
    if (i % 3 == 2) ReplayBytes(i % 2 ? "MSG" : "dis", buffer, i % 2 ? sizeof buffer : 4);
    else ReplayValue(kTags[i % 5], static_cast<uint32_t>(i));
  }
  ReplayResetForTest();
  return 0;
}

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  uint8_t message[28] = {1, 0, 0, 0, 0x10};
  uint8_t keys[4] = {0, 0x80, 1, 2};
  std::string seeds[] = {
      ReplayStreamWriter().Value("GetTickCount", 255).Repeat(4).Value("PeekMessageA", 1).Bytes("MSG", message, 28)
          .Text(),
      ReplayStreamWriter(1).Value("dsb.play", 1).Repeat(2).Value("PeekMessageA", 0).Bytes("dis", keys, 4).Text(),
      ReplayStreamWriter().Value("GetTickCount", 1).Raw("B MSG 28 0a0b").Text(),
      ReplayStreamWriter().Raw("V").Raw("V tag").Raw("R 3").Text(),
      ReplayStreamWriter().Value("GetTickCount", 1).Raw("R 4294967305").Raw("V PeekMessageA 100000000").Text(),
  };
  int index = 0;
  for (const std::string& seed : seeds) {
    std::ofstream out(std::string(directory) + "/seed" + std::to_string(index++), std::ios::binary);
    out << seed;
  }
}
