// The class behaviour table loader on arbitrary text: every keyword index
// it stores is one of the sixteen.
#include <cstdint>
#include <string>

#include "scratch.h"
#include "seed.h"
#include "ships/image_vars.h"
#include "ships/ship_behaviour_table.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::string seeds[] = {
      "TRADE\nF-OT 1 2 X-SS 3 -4\nx-s 5 6\n\n\nF5 7 8\nF4 9 10\nF3 1 1\nF2 2 2\nN 3 3\n\n",
      "PIRATEHUNTER\nA-W 1 2, A-DO +3 4\nA-CC 5 6 A-CS 7 8\n\nPIRATE\nA-2 1 2 A-SS 3 4 A-X 5 6\n\n",
      "guard patrol controlled mission\nQQ 1 2\n",
      "MISSION\nF2 99999999999 -99999999999\n",
  };
  int n = 0;
  for (const std::string& text : seeds) SmWriteSeed(directory, n++, "txt", text.data(), text.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = size > 1 << 16 ? nullptr : SmFuzzScratchFile("normal.txt", data, size);
  if (path == nullptr) return 0;
  LoadOriginalShipClassBehaviorTable(path);
  for (uint32_t s = 0; s < kShipBehaviorSections; ++s)
    for (uint32_t r = 0; r < kShipBehaviorRows; ++r)
      for (uint32_t e = 0; e < kShipBehaviorEntries; ++e) {
        int32_t keyword = OriginalShipBehaviorEntry(s, r, e)[2];
        if (keyword < 0 || keyword > 15) __builtin_trap();
      }
  return 0;
}
