// The six town filters: a button per group with its choice list, the
// button's look by the chosen value, and the bit of g_mapFilterMask.
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"

namespace {

constexpr int32_t kWealthButton = 50;
constexpr int32_t kTopWealthTier = 2;

// button, choices, list flag, value, mask bit, sprite entries A and B
const MapFilterGroup kGroups[] = {
    {10, 11, 23, kWorldMapImportListOpen, &g_mapFilterMajorImport, 0x02, 7, 14},
    {30, 31, 43, kWorldMapExportListOpen, &g_mapFilterMajorExport, 0x04, 6, 13},
    {50, 51, 52, kWorldMapWealthListOpen, &g_mapFilterWealthButtonIndex, 0x08, 8, 16},
    {60, 61, 62, kWorldMapAttitudeListOpen, &g_mapFilterAttitudeTier, 0x10, 9, 15},
    {70, 71, 72, kWorldMapPopulationListOpen, &g_mapFilterPopulationTier, 0x20, 10, 17},
    {80, 81, 85, kWorldMapNationListOpen, &g_mapFilterNation, 0x40, 11, 12},
};

uint32_t FramePayload(uint32_t entry, uint32_t frame) {
  return OriginalPayloadOf(OriginalMapSpriteFrame(entry, frame));
}

// State 0 shows a, states 1 and 2 b, state 3 nothing.
void SetLook(OriginalControlNode* button, uint32_t a, uint32_t b) {
  for (int s = 0; s < 3; ++s) button->visualKinds[s] = kVisualSpriteFrame;
  button->visualKinds[3] = kVisualNone;
  button->visualPayloads[0] = a;
  button->visualPayloads[1] = button->visualPayloads[2] = b;
  button->visualPayloads[3] = 0;
}

uint32_t ValueFrame(const MapFilterGroup& g) { return *g.value < 0 ? 0 : static_cast<uint32_t>(*g.value); }

void GiveValueLook(const MapFilterGroup& g, OriginalControlNode* button) {
  uint32_t v = ValueFrame(g);
  SetLook(button, FramePayload(g.entryA, v), FramePayload(g.entryB, v));
}

// The open look: state 0 frame 0 of A, states 1 and 2 frame 0 of B.
void GiveOpenLook(const MapFilterGroup& g, OriginalControlNode* button) {
  SetLook(button, FramePayload(g.entryA, 0), FramePayload(g.entryB, 0));
}

void TakeValue(const MapFilterGroup& g, int32_t id) {
  int32_t v = id == g.button ? 0 : id - g.button;
  *g.value = static_cast<int8_t>(v);
  if (g.button == kWealthButton) g_mapFilterWealthTier = static_cast<uint8_t>(kTopWealthTier - v);
}

}  // namespace

const MapFilterGroup* FindOriginalMapFilterGroup(int32_t id) {
  for (const MapFilterGroup& g : kGroups)
    if (id == g.button || (id >= g.firstChoice && id <= g.lastChoice)) return &g;
  return nullptr;
}

void PressOriginalMapFilter(const MapFilterGroup* group, int32_t id) {
  const MapFilterGroup& g = *group;
  OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, g.button);
  if (button == nullptr) return;
  if ((button->flags & kControlPressed) == 0) {
    if ((g_worldMapFlags & g.listFlag) != 0) {
      TakeValue(g, id);
      HideOriginalCaribbeanControlRange(g_currentUiRoot, g.firstChoice, g.lastChoice);
      g_worldMapFlags &= ~g.listFlag;
    }
    GiveValueLook(g, button);
    SetOriginalControlFlag2(button);
    g_mapFilterMask |= g.bit;
    return;
  }
  // Kept: turning a filter off keeps its value for the next press.
  SetControlVisualKindAllStates(button, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(button, FramePayload(g.entryA, ValueFrame(g)));
  ClearOriginalControlFlag2(button);
  g_mapFilterMask &= static_cast<uint16_t>(~g.bit);
}

void RightPressOriginalMapFilter(const MapFilterGroup* group) {
  const MapFilterGroup& g = *group;
  if ((g_worldMapFlags & g.listFlag) == 0) {
    ShowOriginalCaribbeanControlRange(g_currentUiRoot, g.firstChoice, g.lastChoice);
    OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, g.button);
    if (button != nullptr) {
      GiveOpenLook(g, button);
      ClearOriginalControlFlag2(button);
    }
    g_worldMapFlags |= g.listFlag;
  } else {
    HideOriginalCaribbeanControlRange(g_currentUiRoot, g.firstChoice, g.lastChoice);
    g_worldMapFlags &= ~g.listFlag;
  }
}

void PressOriginalSetMapFilters() {
  for (const MapFilterGroup& g : kGroups) {
    OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, g.button);
    if (*g.value == -1 || button == nullptr || (button->flags & kControlPressed) != 0) continue;
    GiveValueLook(g, button);
    SetOriginalControlFlag2(button);
  }
}

void HideOriginalMapFilterLists() {
  for (const MapFilterGroup& g : kGroups)
    HideOriginalCaribbeanControlRange(g_currentUiRoot, g.firstChoice, g.lastChoice);
}
