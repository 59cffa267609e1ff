#include "screens/battle/battle_links.h"

#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "hires/shadow_battle.h"
#include "screens/battle/battle_view.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"

namespace {

constexpr int32_t kMovieControl = 30;
constexpr int32_t kFollowButton = 23;
constexpr uint32_t kNeedleFlags = 0x80000;

struct Caption {
  int32_t id;
  const char* text;
};
// control id, caption
constexpr Caption kCaptions[] = {{20, "DETAILS"}, {21, "SHIPS"},  {22, "TROOPS"},
                                 {23, "FOLLOW"},  {500, "FAME"}, {501, "INFAMY"},
                                 {502, "HOARD"}};

struct LeaveButton {
  int32_t id;
  uint32_t destination;
  int32_t message;
};
// button, view it leads to, confirmation message
constexpr LeaveButton kLeaveButtons[] = {{kBattleMapButton, kViewCaribbeanMap, 11},
                                         {kBattleSailingButton, kViewSailing, 8},
                                         {kBattlePortButton, kViewFrontPort, 9}};

void Activate(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  for (const Caption& c : kCaptions) SetOriginalControlTextById(root, c.id, c.text, 0);
  MoviesBindOriginalQueuedMovieControl(FindOriginalRootControl(root, kMovieControl));
  if (OriginalControlNode* viewport = FindOriginalRootControl(root, kBattleViewportControl))
    SetControlVisualPayloadAllStates(viewport, OriginalPayloadOf(reinterpret_cast<void*>(&RenderBattleViewportOverlay)));
  if (OriginalControlNode* needle = AppendOriginalChildNode(FindOriginalRootClient(root))) {
    SetControlVisualKindAllStates(needle, kVisualSpriteFrame);
    needle->flags |= kNeedleFlags;
    needle->id = kBattleNeedleControl;
  }
  OriginalControlNode* follow = FindOriginalRootControl(root, kFollowButton);
  if (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationSingleSelection)
    SetOriginalControlFlag2(follow);
  else
    ClearOriginalControlFlag2(follow);
}

void Release(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  for (const LeaveButton& b : kLeaveButtons)
    if (event->control->id == b.id) OpenOriginalLeavingConfirmation(static_cast<int32_t>(b.destination), b.message, 0);
}

}  // namespace

void HandleBattleScreenEvent(OriginalControlEvent* event) {
  if (event == nullptr || event->root == nullptr) return;
  switch (event->code) {
    case kUiEventActivated:
      if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationLogBookOpen) == 0) Activate(event);
      return;
    case kUiEventReleased: Release(event); return;
    default: return;
  }
}

void RenderBattleViewportOverlay(OriginalControlNode*, const RECT*, const RECT* rectangle) {
  ShadowRenderBattleViewport(rectangle);
}

// No battle units yet: nothing to select.
void CycleOriginalBattleUnitsByField324(uint32_t) {}
