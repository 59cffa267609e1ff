// The start-year description loader on arbitrary bytes: the text is always
// terminated inside its allocation and never longer than the file.
#include <cstdint>
#include <cstring>

#include "fixtures/start_year_text_writer.h"
#include "frontend/new_game_panel.h"
#include "runtime/arena.h"
#include "scratch.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  int n = 0;
  for (const StartYearText& entry : DemoStartYearTexts()) {
    std::vector<uint8_t> bytes = WriteStartYearText(entry);
    SmWriteSeed(directory, n++, "txt", bytes.data(), bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("1625.txt", data, size);
  if (path == nullptr) return 0;
  char* text = LoadOriginalStartupDescriptionFile(path);
  if (text == nullptr) __builtin_trap();
  size_t capacity = OriginalAllocationSize(text);
  size_t length = strnlen(text, capacity);
  if (length == capacity || length > (size > 0 ? size - 1 : 0)) __builtin_trap();
  OriginalFree(text);
  return 0;
}
