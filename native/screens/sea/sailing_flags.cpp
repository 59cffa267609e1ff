// The signal-flag controls: banner, pole and flag drawn, and each call one
// step of the hoist, the lowering, the banner's scroll and the sails sound.
#include "screens/sea/sailing_flags.h"

#include <cstring>

#include "audio/image_vars.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/shadow_draw.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"

namespace {

constexpr uint16_t kPoleEntry = 4;
constexpr uint16_t kPoleFrame = 2;
constexpr int32_t kFlagSoundCount = 3;

bool Paused() { return (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationPaused) != 0; }

void DrawFrame(const RECT* clip, const void* frame, int32_t x, int32_t y) {
  if (frame == nullptr) return;
  ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, clip, static_cast<const OriginalSpriteFrame*>(frame),
                                           x, y);
}

void DrawBanner(OriginalSailingFlagRecord& r, const RECT* clip, const RECT* rect) {
  DrawFrame(clip, r.bannerFrame, rect->left - r.scrollOffset, rect->top);
  int32_t x2 = rect->left + r.bannerWidth - r.scrollOffset;
  if (x2 < rect->right)
    DrawFrame(clip, r.bannerFrame, x2, rect->top);
  else if (r.scrollOffset == 0)
    r.scrollOffset = r.bannerWidth + 1;
  if ((og_pack_g_currentEntityCadence & 1) != 0 && !Paused() && g_activeSimState == kSimSailing) --r.scrollOffset;
}

void DrawPoleAndFlag(OriginalSailingFlagRecord& r, const RECT* clip, const RECT* rect) {
  uint32_t pole = OriginalBundleFramePayload(g_sailingSprites, kPoleEntry, kPoleFrame);
  DrawFrame(clip, OriginalPayloadTarget<const void>(pole), rect->left + 6, rect->top + 11);
  auto* step = static_cast<const OriginalAnimationNode*>(r.flagAnimation.stepNode);
  if (step != nullptr)
    DrawAnimationStepToDirectDrawSurface(g_backBufferSurface, clip, step, rect->left + 11,
                                         rect->bottom - r.raiseHeight, nullptr);
}

// A new flag is selected once the old one is down; its sound starts silent.
void HoistNewFlag(OriginalSailingFlagRecord& r, const RECT* rect) {
  r.currentAnimation = r.pendingAnimation;
  SelectAnimationDirection(&r.flagAnimation, g_flagAnimationBundle, static_cast<uint32_t>(r.pendingAnimation));
  r.pendingAnimation = kFlagNothingPending;
  r.flagSound.x = (rect->left + rect->right) >> 1;
  r.flagSound.y = (rect->top + rect->bottom) >> 1;
  r.flagSound.volume = 0;
  r.flagSound.table = g_flagSoundTable;
  r.flagSound.entry = OriginalRand() % kFlagSoundCount;
  RestartOriginalOwnedSound(&r.flagSound);
}

void StepHoist(OriginalSailingFlagRecord& r, const RECT* rect) {
  int32_t p = r.pendingAnimation;
  if (p >= 0) {
    if (r.raiseHeight > 0)
      r.raiseHeight -= kFlagRaiseStep;
    else
      HoistNewFlag(r, rect);
    return;
  }
  if (p == kFlagLower) {
    if (r.raiseHeight > 0) {
      r.raiseHeight -= kFlagRaiseStep;
      r.flagSound.volume = OriginalFlagSoundVolume(r.raiseHeight);
      UpdateOriginalOwnedSound(&r.flagSound);
    } else {
      memset(&r.flagAnimation, 0, sizeof r.flagAnimation);
      r.currentAnimation = kFlagNone;
      ReleaseOriginalOwnedSound(&r.flagSound);
    }
    return;
  }
  if (r.raiseHeight < kFlagFullHeight && r.flagAnimation.node != nullptr) {
    r.raiseHeight += kFlagRaiseStep;
    r.flagSound.volume = OriginalFlagSoundVolume(r.raiseHeight);
    UpdateOriginalOwnedSound(&r.flagSound);
  }
}

}  // namespace

uint8_t OriginalFlagSoundVolume(int32_t raiseHeight) {
  return raiseHeight > 0 ? static_cast<uint8_t>(raiseHeight * 5 - 5) : 0;
}

void DrawOriginalSailingFlagControl(OriginalControlNode* control, const RECT* clip, const RECT* rect) {
  if (control == nullptr || rect == nullptr) return;
  int32_t index = control->id - kFirstFlagControl;
  if (index < 0 || index >= kFlagRecordCount) return;
  OriginalSailingFlagRecord& r = g_sailingFlagRecords[index];
  DrawBanner(r, clip, rect);
  if (index == kBannerOnlyRecord) return;
  DrawPoleAndFlag(r, clip, rect);
  if (Paused()) return;
  StepHoist(r, rect);
  AdvanceAnimationInstance(&r.flagAnimation);
}
