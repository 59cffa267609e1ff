// The cash popup ("CashPopup", g_visitCashPopupRoot): the pesos and jewels
// found in the wreckage and the captured crewmen, of whom three sliders
// press as many as the hold has room for; the rest are killed. With nobody
// to press, or no room for one, the loot is handed over at once.
#include <cstdint>

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/math_entries.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_view.h"
#include "shell/movie_queue.h"
#include "shell/panel_controls.h"
#include "shell/software_cursor.h"
#include "ships/fleet.h"
#include "ships/post_battle_share.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"

float g_victoryCargoValueThreshold = 40.0f;

namespace {

constexpr int32_t kHeading = 1, kPesos = 2, kJewels = 3, kCrewLine = 4, kOk = 20;
constexpr uint16_t kThumbEntry = 12;
constexpr int16_t kSliderTop = 0x7fff;
constexpr uint32_t kPointerCursor = 8;
constexpr double kStoredUnits = 2048.0;
constexpr int32_t kCommodities = 14;
constexpr int32_t kCrewPerShip = 10;
constexpr float kNoSpace = 0.5f;
constexpr const char* kCrewMovie = "gfx/ad/cm/mcrew.smk";
constexpr const char* kNoSpaceMovie = "gfx/ad/qm/qnospace.smk";
constexpr const char* kNoLootMovie = "gfx/ad/cm/mnoloot.smk";
constexpr const char* kOverloadMovie = "gfx/ad/qm/qmack7.smk";

// One kind of crewman on offer and its controls.
struct CrewKind {
  int32_t minus, slider, plus, pressed, killed, caption;
  uint16_t thumb;
  const char* name;
  int32_t* available;
  int32_t* selected;
};
const CrewKind kKinds[] = {
    {8, 9, 10, 11, 21, 5, 27, "Sailors", &g_visitSailorsAvailable, &g_visitSailorsSelected},
    {12, 13, 14, 15, 22, 6, 28, "Marines", &g_visitMarinesAvailable, &g_visitMarinesSelected},
    {16, 17, 18, 19, 23, 7, 29, "Gunners", &g_visitGunnersAvailable, &g_visitGunnersSelected},
};

OriginalUiRoot* Popup() { return g_visitCashPopupRoot; }

OriginalControlNode* Control(int32_t id) { return FindOriginalRootControl(Popup(), id); }

void Text(int32_t id, const char* text) { SetOriginalControlTextById(Popup(), id, text, 0); }

void Number(int32_t id, int32_t value) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", value);
  Text(id, text);
}

// The flagship flies the player's own colours: the tuning tables' entry 0.
int ColoursEntry() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && flagship->header.allegiance == kAllegiancePlayer ? 0 : 1;
}

// Mended: a crewman's weight of 0 (a tuning file's 0) means unlimited room,
// as the cargo rows' slider limits already read it, not a division by 0.
int64_t Room() {
  double weight = og_alias_g_crewUnitCostScalar / kStoredUnits;
  if (weight <= 0.0) return INT64_MAX;
  return static_cast<int64_t>(double{g_victoryCargoWeightAvailable} / weight);
}

void ShareOut(OriginalPostBattleRecord& record) {
  OriginalFunction00421fd0(&record, OriginalPrimaryShip(), kPostBattleAllCategories, 0);
  OriginalFunction004204a0(&record, 0);
  OriginalFunction0041f990(&record);
}

void Queue(const char* path) { RequestOriginalQueuedMovie(path, 0, 1, nullptr, 0); }

uint32_t FleetShips() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr ? CountOriginalFleetValidShips(OriginalFleetLeaderOf(flagship)) : 0;
}

// Nobody to press or no room: the loot goes to the fleet without a word.
void HandOver(OriginalUiRoot* root) {
  if (g_visitCashTotal != 0 || g_visitValuablesTotal != 0.0f) {
    OriginalPostBattleRecord record;
    ConstructOriginalPostBattleRecord(&record);
    record.gold = static_cast<uint32_t>(g_visitCashTotal);
    record.goods[kVictoryCargoJewels] = g_visitValuablesTotal;
    ShareOut(record);
    g_visitCashTotal = 0;
    g_visitValuablesTotal = 0.0f;
  }
  CloseOriginalControlRoot(root);
  if (g_victoryShipCount == 0) ActivateOriginalControlRoot(g_visitNoShipsRoot, kPlaceCentred);
}

// One of each kind per round until the offer fits the room.
void CutToRoom(int64_t room) {
  int32_t s = g_visitSailorsAvailable, m = g_visitMarinesAvailable, g = g_visitGunnersAvailable;
  int64_t total = int64_t{s} + m + g;
  while (total > room) {
    if (s > 0) --s, --total;
    if (m > 0) --m, --total;
    if (g > 0) --g, --total;
  }
  g_visitSailorsSelected = s;
  g_visitMarinesSelected = m;
  g_visitGunnersSelected = g;
}

void SetShaded(OriginalControlNode* control, bool shaded) {
  if (control == nullptr) return;
  if (shaded)
    control->flags |= kControlTranslucent | kControlDisabled;
  else
    control->flags &= ~(kControlTranslucent | kControlDisabled);
}

void OfferKind(const CrewKind& kind) {
  OriginalControlNode* slider = Control(kind.slider);
  if (slider == nullptr) return;
  while (slider->firstChild != nullptr) DestroyOriginalControlNode(slider->firstChild);
  int32_t offered = *kind.selected;
  for (int32_t id : {kind.slider, kind.minus, kind.plus, kind.pressed, kind.killed}) SetShaded(Control(id), offered == 0);
  if (offered == 0) {
    for (int32_t id : {kind.caption, kind.pressed, kind.killed}) Text(id, "");
    return;
  }
  if (BuildOriginalSliderChildren(slider) && slider->firstChild != nullptr && slider->firstChild->next != nullptr) {
    OriginalControlNode* thumb = slider->firstChild->next;
    SetControlVisualKindAllStates(thumb, kVisualSpriteFrame);
    SetControlVisualPayloadAllStates(thumb, OriginalBundleFramePayload(g_victorySprites, kThumbEntry, kind.thumb));
    SetOriginalSliderRange(slider, static_cast<uint32_t>(offered) + 1, 0, 0, kSliderTop);
  }
  Text(kind.caption, kind.name);
  Number(kind.pressed, 0);
  Number(kind.killed, offered);
}

void Activate(OriginalUiRoot* root) {
  int64_t total = int64_t{g_visitSailorsAvailable} + g_visitMarinesAvailable + g_visitGunnersAvailable;
  int64_t room = Room();
  if (total == 0 || room == 0) return HandOver(root);
  CutToRoom(room);
  int64_t offered = int64_t{g_visitSailorsSelected} + g_visitMarinesSelected + g_visitGunnersSelected;
  if (offered > int64_t{kCrewPerShip} * FleetShips()) Queue(kCrewMovie);
  Text(kHeading, "You recover the following from the wreckage:");
  char line[64];
  OriginalSnprintf(line, sizeof line, "%d Pesos", g_visitCashTotal);
  Text(kPesos, line);
  FormatOriginalVictoryJewels(line, sizeof line, g_visitValuablesTotal);
  Text(kJewels, line);
  if (offered != 0)
    OriginalSnprintf(g_visitCrewSummaryText, sizeof g_visitCrewSummaryText,
                     "You have captured %d crewmen.  Select the crewmen you wish to press into your crew.  Any "
                     "remaining will be killed.",
                     static_cast<int32_t>(offered));
  else
    OriginalSnprintf(g_visitCrewSummaryText, sizeof g_visitCrewSummaryText, "%s",
                     "You haven't captured any crewmen.");
  BindOriginalControlText(Control(kCrewLine), g_visitCrewSummaryText);
  for (const CrewKind& kind : kKinds) OfferKind(kind);
  Text(kOk, "OK");
  SuspendOriginalVictoryPanels();
}

void ShowCounts(const CrewKind& kind, const OriginalControlNode* slider) {
  auto value = static_cast<int32_t>(slider->value);
  Number(kind.pressed, value);
  Number(kind.killed, static_cast<int32_t>(slider->visualPayloads[2]) - value - 1);
}

void Press(int32_t id) {
  for (const CrewKind& kind : kKinds) {
    if (id != kind.minus && id != kind.plus && id != kind.slider) continue;
    OriginalControlNode* slider = Control(kind.slider);
    if (slider == nullptr) return;
    uint32_t positions = slider->visualPayloads[2];
    if (id == kind.minus && slider->value != 0) SetOriginalSliderRange(slider, positions, slider->value - 1, 0, kSliderTop);
    if (id == kind.plus) SetOriginalSliderRange(slider, positions, slider->value + 1, 0, kSliderTop);
    ShowCounts(kind, slider);
    return;
  }
}

// What the rows weigh and the goods are worth: the advice after the popup.
void Advise() {
  if (g_victoryShipCount == 0) {
    ActivateOriginalControlRoot(g_visitNoShipsRoot, kPlaceCentred);
    return;
  }
  if (g_victoryCargoWeightAvailable < kNoSpace) return Queue(kNoSpaceMovie);
  int32_t rows = g_victoryCargoRowCount < kVictoryCargoRowSlots ? g_victoryCargoRowCount : kVictoryCargoRowSlots;
  if (rows <= 0) return Queue(kNoLootMovie);
  double weight = 0.0, value = 0.0;
  for (int32_t i = 0; i < rows; ++i) {
    const OriginalVictoryCargoRow& row = g_victoryCargoRows[i];
    weight += GetOriginalVictoryCargoUnitWeight(i) * row.total;
    if (row.kind >= 0 && row.kind < kCommodities) value += double{g_commodityBasePrices[row.kind]} * row.total;
  }
  if (value < g_victoryCargoValueThreshold) return Queue(kNoLootMovie);
  if (weight > g_victoryCargoWeightAvailable) Queue(kOverloadMovie);
}

uint32_t Pressed(const CrewKind& kind) {
  OriginalControlNode* slider = Control(kind.slider);
  return *kind.selected != 0 && slider != nullptr ? slider->value : 0;
}

void Confirm(OriginalUiRoot* root) {
  OriginalPostBattleRecord record;
  ConstructOriginalPostBattleRecord(&record);
  record.sailors += static_cast<int32_t>(Pressed(kKinds[0]));
  record.marines += static_cast<int32_t>(Pressed(kKinds[1]));
  record.gunners += static_cast<int32_t>(Pressed(kKinds[2]));
  record.goods[kVictoryCargoJewels] += g_visitValuablesTotal;
  record.gold += static_cast<uint32_t>(g_visitCashTotal);
  uint32_t pressed = static_cast<uint32_t>(record.sailors + record.marines + record.gunners);
  uint32_t available =
      static_cast<uint32_t>(g_visitSailorsAvailable + g_visitMarinesAvailable + g_visitGunnersAvailable);
  uint32_t killed = available - pressed;
  int entry = ColoursEntry();
  og_alias_g_visitScore += og_alias_g_plunderValueScale[entry] * killed / 4;
  og_alias_g_visitScore += og_alias_g_moraleGainScale[entry] * pressed / 4;
  ShareOut(record);
  ComputeOriginalFleetPlunderTotal();
  CloseOriginalControlRoot(root);
  ResumeOriginalVictoryPanels();
  Advise();
  g_visitCashTotal = 0;
  g_visitValuablesTotal = 0.0f;
  g_visitSailorsAvailable = g_visitMarinesAvailable = g_visitGunnersAvailable = 0;
}

}  // namespace

void FormatOriginalVictoryJewels(char* text, size_t size, float jewels) {
  if (jewels == 1.0f)
    OriginalSnprintf(text, size, "%s", "1 Jewel");
  else
    OriginalSnprintf(text, size, "%d Jewels", OriginalFtolFromX87(jewels));
}

void HandleOriginalVictoryCashPopup(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated: return Activate(event->root);
    case kUiEventEnter: return SelectOriginalCursor(kPointerCursor);
    case kUiEventPressed:
      if (event->control != nullptr) Press(event->control->id);
      return;
    case kUiEventReleased:
      if (event->control != nullptr && event->control->id == kOk) Confirm(event->root);
      return;
    default: return;
  }
}
