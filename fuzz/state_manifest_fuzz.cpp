// The game-state manifest reader on arbitrary manifest texts.
#include <cstdint>
#include <fstream>
#include <string>

#include "fixtures/replay_stream_writer.h"
#include "platform/replay/game_state.h"

namespace {

int Visit(const StateManifestLine& line, void* context) {
  char copy[128];
  if (line.fields >= 2 && StateKnown(line.path)) StateCopyPath(line.path, copy, sizeof copy);
  ++*static_cast<int*>(context);
  return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int lines = 0;
  StateManifestRead(reinterpret_cast<const char*>(data), size, Visit, &lines);
  return 0;
}

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::string seeds[] = {
      StateManifestWriter().Present("Saltmarrow.cfg", "options").Absent("SavedGames/00.sav").Text(),
      StateManifestWriter().Present("Data/Temp/5.nrh", "").Raw("present ../x 1 ff").Raw("absent").Text(),
      "SALTMARROW-STATE 2\r\nabsent Saltmarrow.cfg\r\n",
  };
  int index = 0;
  for (const std::string& seed : seeds) {
    std::ofstream out(std::string(directory) + "/seed" + std::to_string(index++), std::ios::binary);
    out << seed;
  }
}
