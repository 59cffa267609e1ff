// The log book's background window: ten tabs, the campaign's ones usable
// only while a campaign runs.
#include "frontend/log_book.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"

namespace {

constexpr int32_t kTabCount = 10;
constexpr int32_t kHistoryTab = 5;
constexpr int32_t kCloseTab = 10;

// Tab id, caption, usable without a campaign.
struct Tab {
  int32_t id;
  const char* caption;
  bool alwaysUsable;
};
constexpr Tab kTabs[kTabCount] = {{1, "Fleet", false},    {2, "Crew", false},
                                  {3, "Missions", false}, {4, "Letters", false},
                                  {5, "History", false},  {6, "Load", true},
                                  {7, "Save", false},     {8, "Options", true},
                                  {9, "End Game", false}, {kCloseTab, "Close Log Book", true}};

void Activate(OriginalUiRoot* root) {
  bool campaign = (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationCampaignActive) != 0;
  for (const Tab& tab : kTabs) {
    SetOriginalControlTextById(root, tab.id, tab.caption, 0);
    if (!tab.alwaysUsable) EnableOriginalControl(FindOriginalRootControl(root, tab.id), campaign);
  }
  HideOriginalControl(FindOriginalRootControl(root, kHistoryTab));
}

void SelectTab(OriginalUiRoot* root, OriginalControlNode* tab) {
  PlayOriginalStartupClick();
  for (int32_t id = 1; id < kCloseTab; ++id)
    SetOriginalControlFont(FindOriginalRootControl(root, id), kOverlayFontNormal);
  OpenOverlayPanel(tab->id, 0);
  SetOriginalControlFont(tab, kOverlayFontMarked);
}

}  // namespace

int MarkOverlayButtonUnderPointer(const OriginalControlEvent* event, int32_t first, int32_t second) {
  if (event->code != kUiEventEnter && event->code != kUiEventLeave) return 0;
  OriginalControlNode* control = event->control;
  if (control != nullptr && (control->id == first || control->id == second))
    SetOriginalControlFont(control, event->code == kUiEventEnter ? kOverlayFontMarked : kOverlayFontNormal);
  return 1;
}

uint32_t OverlayFramePayload(uint16_t entryIndex, uint16_t frame) {
  return OriginalBundleFramePayload(g_overlaySpriteBundle, entryIndex, frame);
}

void HandleOverlayBackgroundEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    Activate(event->root);
    return;
  }
  if (event->code != kUiEventPressed || event->control == nullptr) return;
  int32_t id = event->control->id;
  if (id >= 1 && id < kCloseTab) {
    SelectTab(event->root, event->control);
  } else if (id == kCloseTab) {
    PlayOriginalStartupClick();
    CloseOverlayPanel();
  }
}
