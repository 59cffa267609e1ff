// The save list on arbitrary slot files: every row's name and description
// end inside their buffers whatever the header holds.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fixtures/save_header_writer.h"
#include "frontend/overlay_resources.h"
#include "save/image_vars.h"
#include "seed.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteSaveHeader({"SAL5", "A voyage", "Port Royal, 1660"}),
                                        WriteSaveHeader({"SAL5", std::string(64, 'N'), std::string(128, 'D')}),
                                        WriteSaveHeader({"XYZ9", "Other", ""}, 10)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "sav", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_save_list_fuzz");
  if (!scratch.Entered() || size > 1024) return 0;
  mkdir("SavedGames", 0700);
  FILE* file = fopen("SavedGames/00.sav", "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  if (OriginalSaveSlotName(0) == nullptr) InitializeOriginalOverlayResources();
  PopulateOriginalSaveList();
  if (OriginalSaveSlotName(0) != nullptr && memchr(OriginalSaveSlotName(0), 0, kSaveSlotNameBytes) == nullptr) __builtin_trap();
  if (memchr(OriginalSaveSlotDescription(0), 0, kSaveSlotDescriptionBytes) == nullptr) __builtin_trap();
  return 0;
}
