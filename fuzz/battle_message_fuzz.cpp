// A ticker message's saved form on arbitrary bytes: a short record is
// refused; a whole one comes back in the battle view with its text ended
// within 255 characters, its x and reserved words from the file, and an
// entity only where the numbering names one.
#include <cstdint>
#include <cstring>

#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/image_vars.h"
#include "seed.h"
#include "shell/image_vars.h"

namespace {

OriginalEntity* NoEntity(int32_t) { return nullptr; }

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  OriginalBattleMessageRecord plain{};
  strcpy(reinterpret_cast<char*>(plain.text), "Santa Ana is sinking.");
  plain.x = 321, plain.reserved0 = 1, plain.reserved1 = 2;
  OriginalBattleMessageRecord full{};
  memset(full.text, 'a', sizeof full.text);  // no end inside the field
  const OriginalBattleMessageRecord* records[] = {&plain, &full};
  int n = 0;
  for (const OriginalBattleMessageRecord* r : records) {
    uint8_t bytes[kBattleMessageFileSize];
    PackOriginalBattleMessageForSave(r, bytes, nullptr);
    SmWriteSeed(directory, n++, "msg", bytes, sizeof bytes);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_activeViewId = kViewBattle;
  OriginalBattleMessageRecord* m = RestoreOriginalBattleMessage(data, static_cast<uint32_t>(size), NoEntity);
  if (size < kBattleMessageFileSize) {
    if (m != nullptr) __builtin_trap();
    return 0;
  }
  if (m == nullptr || m->entity != nullptr) __builtin_trap();
  if (strnlen(reinterpret_cast<const char*>(m->text), sizeof m->text) > kBattleMessageTextLength) __builtin_trap();
  uint32_t x = 0;
  memcpy(&x, data + 268, 4);
  if (m->x != x) __builtin_trap();
  ReleaseAllOriginalBattleMessages();
  return 0;
}
