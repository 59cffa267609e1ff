// Town-object records from outside: any 224 bytes (shorter inputs padded
// with zeros) become a town object as the beacon loader would make one,
// in the first year every record of the input's years allows; the name and
// texts must stay within their fields.
#include <cstdint>
#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "fixtures/beacon_record_writer.h"
#include "runtime/arena.h"
#include "seed.h"
#include "town/class7.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  int n = 0;
  for (const std::vector<uint8_t>& record : SampleBeaconRecords())
    SmWriteSeed(directory, n++, "bf", record.data(), record.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t record[kBeaconRecordSize] = {};
  std::memcpy(record, data, size < sizeof record ? size : sizeof record);
  int16_t first = 0;
  std::memcpy(&first, record + 40, sizeof first);
  g_currentDate.year = first;
  OriginalClass7Entity* object = CreateOriginalClass7FromRecord(record);
  if (object != nullptr) {
    OriginalFree(object->name);
    for (void* text : object->texts) OriginalFree(text);
  }
  ReleaseAllOriginalEntities();
  return 0;
}
