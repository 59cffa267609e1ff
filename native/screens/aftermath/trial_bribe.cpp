// The trial's bribe window: pesos of the personal wealth pledged by arrows
// or slider, treasure maps marked at a tenth of their worth, and the offer
// handed to the decision.
#include <cmath>
#include <cstring>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/scroll_list.h"
#include "gfx/slider.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/trial_view.h"
#include "shell/panel_controls.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

enum : int32_t {
  kLess = 2,
  kFunds = 3,
  kMore = 4,
  kPledged = 5,
  kSlider = 6,
  kOffer = 7,
  kMapValue = 8,
  kPledgedAgain = 9,
  kTotal = 10,
  kMapList = 11,
  kMapsCaption = 12,
  kWealthCaption = 13,
  kMessage = 20,
  kMapsOnly = 21,
};

constexpr uint16_t kArtEntry = 1;
constexpr uint16_t kItemFrame = 1, kThumbFrame = 3, kCheckPressedFrame = 4, kCheckFrame = 5;
constexpr uint32_t kItemHeight = 166;
constexpr int16_t kSliderTop = 0x7FFF;
constexpr uint32_t kTextFlagsKept = 0xF1FFFFFF, kTextFlagsAdded = 0x010000A0;
constexpr uint32_t kCheckBoxFlags = 0x40002000;
constexpr uint32_t kCheckBoxPressedLook = 2;
constexpr uint32_t kJewelWorth = 100, kMapShare = 10;

void Number(OriginalUiRoot* root, int32_t id, int32_t value) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", value);
  SetOriginalControlTextById(root, id, text, 0);
}

void ShowSums(OriginalUiRoot* root) {
  g_bribeOfferTotal = g_bribePledgedCash + g_bribeSelectedMapValue;
  Number(root, kFunds, g_bribeAvailableFunds);
  Number(root, kPledged, g_bribePledgedCash);
  Number(root, kPledgedAgain, g_bribePledgedCash);
  Number(root, kTotal, g_bribeOfferTotal);
}

template <typename Visit>
void ForEachMap(Visit visit) {
  auto* map = EntityFromLink<OriginalBuriedTreasureRecord>(og_alias_g_buriedTreasureHead);
  uint32_t count = og_alias_g_buriedTreasureCount;
  for (uint32_t i = 0; i < count && map != nullptr; ++i) {
    auto* next = static_cast<OriginalBuriedTreasureRecord*>(map->next);
    visit(map, i);
    map = next;
  }
}

uint32_t Pesos(const OriginalBuriedTreasureRecord* map) {
  return static_cast<uint32_t>(map->gold) + static_cast<uint32_t>(map->goldTaken);
}
uint32_t Jewels(const OriginalBuriedTreasureRecord* map) {
  return static_cast<uint32_t>(map->jewels) + static_cast<uint32_t>(map->jewelsTaken);
}

// Mended: negative or non-finite wealth gives nothing to pledge.
int32_t Funds() {
  float wealth = og_alias_g_fleetTreasureValue;
  if (!std::isfinite(wealth) || wealth <= 0) return 0;
  if (wealth >= 2147483520.0f) return INT32_MAX;
  return static_cast<int32_t>(wealth);
}

void SetSliderRange(OriginalUiRoot* root, uint32_t positions) {
  if (OriginalControlNode* slider = FindOriginalRootControl(root, kSlider))
    SetOriginalSliderRange(slider, positions, static_cast<uint32_t>(g_bribeSliderPosition), 0, kSliderTop);
}

OriginalControlNode* Child(OriginalControlNode* item, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  OriginalControlNode* child = AppendOriginalChildNode(item);
  if (child == nullptr) return nullptr;
  child->left = left, child->top = top, child->right = right, child->bottom = bottom;
  return child;
}

void TextChild(OriginalControlNode* item, int32_t left, int32_t top, int32_t right, int32_t bottom,
               const char* text) {
  OriginalControlNode* child = Child(item, left, top, right, bottom);
  if (child == nullptr) return;
  child->flags = (child->flags & kTextFlagsKept) | kTextFlagsAdded;
  SetOriginalControlText(child, text, 0);
}

void AppendMapItem(OriginalUiRoot* root, const OriginalBuriedTreasureRecord* map, uint32_t index) {
  OriginalControlNode* item = AppendOriginalRootScrollListItem(root, kMapList, nullptr, kItemHeight, 0);
  if (item == nullptr) return;
  SetControlVisualKindAllStates(item, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(item, OriginalBundleFramePayload(g_trialSpriteBundle, kArtEntry, kItemFrame));
  char text[64];
  if (map->site >= 0 && map->site <= kTreasureFirstBeachSite && g_townNames[map->site] != nullptr)
    OriginalSnprintf(text, sizeof text, "%s", g_townNames[map->site]);
  else
    OriginalSnprintf(text, sizeof text, "%s", "A hidden beach");
  TextChild(item, 5, 6, -6, 21, text);
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(Pesos(map)));
  TextChild(item, 50, 35, -25, 50, text);
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(Jewels(map)));
  TextChild(item, 50, 71, -25, 85, text);
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(OriginalTrialMapValue(map)));
  TextChild(item, 55, 103, -25, 123, text);
  TextChild(item, 30, 134, 100, 154, "Sell");
  OriginalControlNode* box = Child(item, -58, 134, -17, 164);
  if (box == nullptr) return;
  box->id = kBribeMapCheckBoxBase + static_cast<int32_t>(index);
  const uint16_t frames[3] = {kCheckFrame, kCheckPressedFrame, kCheckPressedFrame};
  for (int state = 0; state < 3; ++state) {
    box->visualKinds[state] = kVisualSpriteFrame;
    box->visualPayloads[state] = OriginalBundleFramePayload(g_trialSpriteBundle, kArtEntry, frames[state]);
  }
  box->flags |= kCheckBoxFlags;
}

void Activate(OriginalUiRoot* root) {
  memset(g_bribeMapSelectedFlags, 0, sizeof g_bribeMapSelectedFlags);
  g_bribeAvailableFunds = Funds();
  bool maps = og_alias_g_buriedTreasureCount != 0;
  OriginalControlNode* mapsOnly = FindOriginalRootControl(root, kMapsOnly);
  if (maps)
    ShowOriginalControl(mapsOnly);
  else
    HideOriginalControl(mapsOnly);
  if (g_bribeAvailableFunds == 0 && !maps)
    SetOriginalControlTextById(root, kMessage, "You have nothing with which to bribe.", 0);
  g_bribeSliderPosition = 0;
  if (OriginalControlNode* slider = FindOriginalRootControl(root, kSlider)) {
    if (BuildOriginalSliderChildren(slider) && slider->firstChild != nullptr && slider->firstChild->next != nullptr) {
      OriginalControlNode* thumb = slider->firstChild->next;
      SetControlVisualKindAllStates(thumb, kVisualSpriteFrame);
      SetControlVisualPayloadAllStates(thumb, OriginalBundleFramePayload(g_trialSpriteBundle, kArtEntry, kThumbFrame));
    }
    SetSliderRange(root, static_cast<uint32_t>(g_bribeAvailableFunds));
  }
  g_bribePledgedCash = 0;
  g_bribeSelectedMapValue = 0;
  Number(root, kMapValue, 0);
  ShowSums(root);
  SetOriginalControlTextById(root, kMapsCaption, "Treasure Maps", 0);
  SetOriginalControlTextById(root, kWealthCaption, "Personal Wealth", 0);
  if (OriginalControlNode* list = FindOriginalRootControl(root, kMapList)) {
    while (list->firstChild != nullptr) DestroyOriginalControlNode(list->firstChild);
    BuildOriginalScrollList(list);
    ForEachMap([&](const OriginalBuriedTreasureRecord* map, uint32_t i) { AppendMapItem(root, map, i); });
  }
}

void Step(OriginalUiRoot* root, int32_t toPledge) {
  g_bribeSliderPosition += toPledge;
  SetSliderRange(root, static_cast<uint32_t>(g_bribeAvailableFunds + g_bribePledgedCash));
  g_bribeAvailableFunds -= toPledge;
  g_bribePledgedCash += toPledge;
}

void Slide(OriginalControlNode* control) {
  OriginalControlNode* slider = control;
  while (slider != nullptr && slider->id != kSlider) slider = static_cast<OriginalControlNode*>(slider->parent);
  if (slider == nullptr) return;
  uint32_t value = slider->value;
  uint32_t whole = static_cast<uint32_t>(g_bribeAvailableFunds) + static_cast<uint32_t>(g_bribePledgedCash);
  if (value > whole) return;
  g_bribeAvailableFunds = static_cast<int32_t>(whole - value);
  g_bribeSliderPosition = static_cast<int32_t>(value);
  g_bribePledgedCash = static_cast<int32_t>(value);
}

void ToggleMap(OriginalUiRoot* root, OriginalControlNode* box, uint32_t index) {
  box->flags ^= kCheckBoxPressedLook;
  g_bribeMapSelectedFlags[index] ^= 1;
  uint32_t value = 0;
  ForEachMap([&](const OriginalBuriedTreasureRecord* map, uint32_t i) {
    if (i < kBribeMapLimit && g_bribeMapSelectedFlags[i] != 0) value += OriginalTrialMapValue(map);
  });
  g_bribeSelectedMapValue = static_cast<int32_t>(value);
  Number(root, kMapValue, g_bribeSelectedMapValue);
  g_bribeOfferTotal = g_bribePledgedCash + g_bribeSelectedMapValue;
  Number(root, kTotal, g_bribeOfferTotal);
}

void Offer(OriginalUiRoot* root) {
  g_trialBribeAmount = g_bribePledgedCash;
  ForEachMap([&](OriginalBuriedTreasureRecord* map, uint32_t i) {
    if (i >= kBribeMapLimit || g_bribeMapSelectedFlags[i] == 0) return;
    g_trialBribeAmount += static_cast<int32_t>(OriginalTrialMapValue(map));
    OriginalFree(RemoveOriginalBuriedTreasureRecord(map));
  });
  og_alias_g_fleetTreasureValue = static_cast<float>(g_bribeAvailableFunds);
  CloseOriginalControlRoot(root);
  OpenOriginalTrialWindow(g_trialDecisionRoot);
}

void Press(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  OriginalUiRoot* root = event->root;
  int32_t id = event->control->id;
  if (id >= kBribeMapCheckBoxBase) {
    auto index = static_cast<uint32_t>(id - kBribeMapCheckBoxBase);
    if (index < og_alias_g_buriedTreasureCount && index < kBribeMapLimit) ToggleMap(root, event->control, index);
    return;
  }
  switch (id) {
    case kLess:
      if (g_bribePledgedCash > 0) Step(root, -1);
      break;
    case kMore:
      if (g_bribeAvailableFunds > 0) Step(root, 1);
      break;
    case kSlider:
    case kControlIdSliderTrackX:
    case kControlIdSliderThumbX:
    case kControlIdSliderTrackY:
    case kControlIdSliderThumbY: Slide(event->control); break;
    case kOffer: return Offer(root);
    default: return;
  }
  ShowSums(root);
}

}  // namespace

uint32_t OriginalTrialMapValue(const OriginalBuriedTreasureRecord* map) {
  return (Pesos(map) + kJewelWorth * Jewels(map)) / kMapShare;
}

void HandleOriginalTrialBribe(OriginalControlEvent* event) {
  switch (event->code) {
    case kUiEventActivated: return Activate(event->root);
    case kUiEventPressed: return Press(event);
    // Mended: the close box left only the background open with no way on;
    // it now offers nothing and the trial goes on to the decision.
    case kUiEventCloseBox:
      g_trialBribeAmount = 0;
      CloseOriginalControlRoot(event->root);
      OpenOriginalTrialWindow(g_trialDecisionRoot);
      return;
    default: return;
  }
}
