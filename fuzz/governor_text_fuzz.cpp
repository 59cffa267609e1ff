// The governor text reader on arbitrary text: every slot of every table
// stays terminated within its bytes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/governor_files.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::string seeds[] = {WriteGovernorTextFile(3, {"Welcome, captain.", "", "Begone."}),
                               WriteGovernorTextFile(8, {std::string(1100, 'x'), "short"}, "\r\n"),
                               WriteGovernorTextFile(6, {"one", "two"}, "\n", true)};
  int n = 0;
  for (const auto& text : seeds) SmWriteSeed(directory, n++, "txt", text.data(), text.size());
}

const char* const kData[] = {"Data", "Data/GovernorText", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_governor_text_fuzz", kData);
  if (!scratch.Entered() || size > 1 << 14) return 0;
  for (const char* path : {"Data/GovernorText/Greets.txt", "Data/GovernorText/reply.txt"}) {
    FILE* file = fopen(path, "wb");
    if (file == nullptr) return 0;
    fwrite(data, 1, size, file);
    fclose(file);
  }
  LoadOriginalGovernorText();
  for (const GovernorTextFile& f : kGovernorTextFiles)
    for (uint32_t i = 0; i < f.slots; ++i)
      if (memchr(f.table + size_t{i} * f.slotBytes, 0, f.slotBytes) == nullptr) __builtin_trap();
  return 0;
}
