// The name-file reader on arbitrary text: every cell stays terminated
// within its 20 bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/world_data_writer.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::string seeds[] = {WriteNameFile({"Ana", "Bernat"}),
                               WriteNameFile({"Abcdefghijklmnopqrstuvwxyz", "Vos"}, " \t"),
                               WriteNameFile({"Ib"}, "\r\n")};
  int n = 0;
  for (const auto& text : seeds) SmWriteSeed(directory, n++, "txt", text.data(), text.size());
}

const char* const kData[] = {"Data", "Data/OfficerNames", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_officer_names_fuzz", kData);
  if (!scratch.Entered() || size > 1 << 14) return 0;
  for (const char* path : {"Data/OfficerNames/ENGLISH_OfficersFornames.txt", "Data/OfficerNames/LOCAL_OfficersSurnames.txt"}) {
    FILE* file = fopen(path, "wb");
    if (file == nullptr) return 0;
    fwrite(data, 1, size, file);
    fclose(file);
  }
  LoadOriginalOfficerNameTables();
  for (uint32_t row = 0; row < kOfficerFirstNameRows; ++row)
    if (memchr(OriginalOfficerFirstName(row, 0), 0, kOfficerNameCell) == nullptr) __builtin_trap();
  for (uint32_t row = 0; row < kOfficerSurnameRows; ++row)
    if (memchr(OriginalOfficerSurname(row, 7), 0, kOfficerNameCell) == nullptr) __builtin_trap();
  return 0;
}
