// Block 25 of a saved game: the five signal-flag records in their file form.
#include <cstring>

#include "audio/image_vars.h"
#include "audio/owned_sound.h"
#include "gfx/animation_player.h"
#include "runtime/records.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"

void SaveOriginalSailingFlagRecords(uint8_t* out) {
  if (out != nullptr) Pack_OriginalSailingFlagRecordArray(out, g_sailingFlagRecords, kFlagRecordCount, kSailingFlagBlockSize);
}

int RestoreOriginalSailingFlagRecords(const uint8_t* in, uint32_t length) {
  if (in == nullptr || length < kSailingFlagBlockSize) return 0;
  if (!Unpack_OriginalSailingFlagRecordArray(g_sailingFlagRecords, in, kFlagRecordCount, length)) return 0;
  // Mended: a voice, a sound table and a volume of the run that saved the
  // game mean nothing now; cleared, only sounds this run starts are faded.
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    r.flagSound.voice = nullptr;
    r.flagSound.table = nullptr;
    r.flagSound.volume = 0;
  }
  return 1;
}

void SelectOriginalSavedSailingFlagAnimations() {
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    auto direction = static_cast<int32_t>(reinterpret_cast<uintptr_t>(r.flagAnimation.node));
    auto step = static_cast<int32_t>(reinterpret_cast<uintptr_t>(r.flagAnimation.stepNode));
    r.flagAnimation = AnimationInstance{};
    if (direction < 0 || step < 0) continue;
    if (!SelectAnimationDirectionAtStep(&r.flagAnimation, g_flagAnimationBundle, static_cast<uint32_t>(direction),
                                        step))
      continue;
    r.flagSound.table = g_flagSoundTable;
    RestartOriginalOwnedSound(&r.flagSound);
  }
}
