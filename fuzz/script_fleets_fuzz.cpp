// The script fleets reader on arbitrary text: at most 100 fleets, every
// kept name within the name buffer, members only of fleets, and a release
// that empties the list.
#include <cstdint>
#include <cstring>
#include <string>

#include "fixtures/script_fleets_writer.h"
#include "runtime/vector.h"
#include "scratch.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/script_fleets.h"

namespace {

void CheckRecord(const OriginalSiteNameRecord* record, bool member) {
  if (record == nullptr) return;
  if (record->name != 0 && strlen(reinterpret_cast<const char*>(uintptr_t{record->name})) > kScriptFleetNameLimit)
    __builtin_trap();
  if (member && QueryOriginalVectorElementCount(&record->members) != 0) __builtin_trap();
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  ScriptFleet group{{{"Black Gull", 3, 2}, {"Tern", 1, 1}, {"Skua", 1, 1, true}}, {}};
  ScriptFleet cut{{{std::string(70, 'q'), 1, 1}}, 4};
  const std::string seeds[] = {WriteScriptFleets({group, ScriptFleet{}}), WriteScriptFleets({cut}, false),
                               WriteScriptFleets({group, group, group})};
  int n = 0;
  for (const std::string& text : seeds) SmWriteSeed(directory, n++, "txt", text.data(), text.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 14) return 0;
  const char* path = SmFuzzScratchFile("ScriptFleets.txt", data, size);
  if (path == nullptr || !LoadOriginalSiteNameRecords(path)) return 0;
  const OriginalVector* list = &og_vector_g_siteNameRecordsTag;
  int32_t count = QueryOriginalVectorElementCount(list);
  if (count > static_cast<int32_t>(kScriptFleetLimit)) __builtin_trap();
  for (int32_t i = 0; i < count; ++i) {
    const OriginalSiteNameRecord* fleet = OriginalSiteNameRecordAt(static_cast<uint32_t>(i));
    CheckRecord(fleet, false);
    if (fleet == nullptr) continue;
    for (int32_t m = 0; m < QueryOriginalVectorElementCount(&fleet->members); ++m) {
      uint32_t slot = GetOriginalPointerVectorElement(&fleet->members, static_cast<uint32_t>(m));
      CheckRecord(
          reinterpret_cast<const OriginalSiteNameRecord*>(uintptr_t{*reinterpret_cast<uint32_t*>(uintptr_t{slot})}),
          true);
    }
  }
  ReleaseOriginalSiteNameRecords();
  if (QueryOriginalVectorElementCount(list) != 0) __builtin_trap();
  return 0;
}
