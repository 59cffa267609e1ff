#include "save/save_list.h"

#include <cstring>

#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/format.h"
#include "save/image_vars.h"

namespace {

// Mended: a field that fills its width without a NUL would be read past
// its end by the panels, so its last byte always ends the text.
void CopyField(char* out, const uint8_t* field, uint32_t size) {
  memcpy(out, field, size);
  out[size - 1] = 0;
}

}  // namespace

char* OriginalSaveSlotName(uint32_t slot) {
  return static_cast<char*>(g_saveSlotRows[slot < kSaveSlotRowCount ? slot : 0].name);
}

char* OriginalSaveSlotDescription(uint32_t slot) {
  return g_saveSlotRows[slot < kSaveSlotRowCount ? slot : 0].description;
}

void FillOriginalSaveSlotRow(uint32_t slot, const uint8_t* header, uint32_t count) {
  uint8_t bytes[kSaveHeaderBytes] = {};
  memcpy(bytes, header, count < kSaveHeaderBytes ? count : kSaveHeaderBytes);
  char* name = OriginalSaveSlotName(slot);
  if (name != nullptr) CopyField(name, bytes + kSaveHeaderNameOffset, kSaveSlotNameBytes);
  CopyField(OriginalSaveSlotDescription(slot), bytes + kSaveHeaderDescriptionOffset, kSaveSlotDescriptionBytes);
}

void PopulateOriginalSaveList() {
  for (uint32_t slot = 0; slot < kSaveSlotRowCount; ++slot) {
    char path[32];
    OriginalSnprintf(path, sizeof path, kSaveSlotPathFormat, static_cast<int32_t>(slot));
    int descriptor = OriginalOpen(path, kOpenBinary);
    if (descriptor < 0) {
      if (char* name = OriginalSaveSlotName(slot)) OriginalSnprintf(name, kSaveSlotNameBytes, "%s", kEmptySaveSlotName);
      memset(OriginalSaveSlotDescription(slot), 0, kSaveSlotDescriptionBytes);
      continue;
    }
    uint8_t header[kSaveHeaderBytes] = {};
    int got = OriginalRead(descriptor, header, kSaveHeaderBytes);
    OriginalClose(descriptor);
    FillOriginalSaveSlotRow(slot, header, got > 0 ? static_cast<uint32_t>(got) : 0);
  }
}

int8_t g_selectedSaveSlotIndex = kNoSaveSlotSelected;
