#include "screens/aftermath/visit_occupy.h"

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/aftermath/image_vars.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship_roster.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

enum OccupyControl : int32_t {
  kChosenPortrait = 201,
  kUp = 202,
  kFirstPortrait = 203,
  kDown = 207,
  kChosenName = 208,
  kFirstName = 209,
  kFirstSkill = 213,
  kFirstLabel = 233,
  kFirstNumber = 240,
  kConfirm = 266,
};
constexpr int32_t kRows = 4, kSkills = 5;
// The sidebar's torture and destroy tabs.
constexpr int32_t kTortureTab = 12, kDestroyTab = 13;
constexpr uint8_t kOfficerA = 16, kOfficerB = 17;
constexpr int kPortraitByte = 6;
constexpr uint8_t kTownOwnShips = 1, kOccupiedStance = 5;
constexpr uint32_t kCentred = kControlCentreX | kControlCentreY;
constexpr const char* kBlank = " ";
const char* const kLabels[] = {"Who do you want to install", "as Governor of this town?", "Gunnery", "Leadership",
                               "Land combat", "Seamanship", "Loyalty"};

OriginalControlNode* Control(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }

OriginalUnit* Officer(uint32_t slot) { return VisitOccupyOfficerAvailable(slot) ? g_officers[slot] : nullptr; }

// The officer's portrait, loaded when its entry is not yet; 0 for none.
// Mended: a portrait index outside the bundle shows no picture.
uint32_t Portrait(const OriginalUnit* officer) {
  SpriteBundle* bundle = g_officerPortraitSprites;
  uint8_t index = officer->profileBytes[kPortraitByte];
  if (bundle == nullptr || bundle->entries == nullptr || index >= bundle->entryCount) return 0;
  OriginalSpriteEntry* entry = bundle->entries + index;
  if (!LoadExternalSpriteEntry(entry) || entry->frames == nullptr || entry->frameCount == 0) return 0;
  return OriginalPayloadOf(entry->frames);
}

void ShowPortrait(OriginalControlNode* control, const OriginalUnit* officer) {
  if (control == nullptr) return;
  uint32_t payload = officer != nullptr ? Portrait(officer) : 0;
  if (payload == 0) {
    SetControlVisualKindAllStates(control, kVisualNone);
    ClearOriginalControlVisualPayload(control);
    return;
  }
  SetControlVisualKindAllStates(control, kVisualSpriteFrame);
  SetControlVisualPayloadAllStates(control, payload);
  control->flags |= kCentred;
}

void Number(OriginalUiRoot* root, int32_t id, int32_t value) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", value);
  SetOriginalControlTextById(root, id, text, 0);
}

struct Name {
  char text[80];
};

Name NameOf(const OriginalUnit* officer) {
  Name name{};
  OriginalSnprintf(name.text, sizeof name.text, "%.63s", reinterpret_cast<const char*>(officer->unitName));
  return name;
}

void BlankNames(OriginalUiRoot* root) {
  for (int32_t r = 0; r < kRows; ++r) SetOriginalControlTextById(root, kFirstName + r, kBlank, 0);
}

void Open(OriginalControlEvent* event) {
  if ((g_presentationFlags & kPresentationLogBookOpen) != 0) return;
  g_visitOfficerScrollIndex = 0;
  g_visitOccupyUnitCount = 0;
  g_visitOccupySelectionMade = 0;
  CollectOriginalVisitOfficers();
  for (int32_t i = 0; i < 7; ++i) SetOriginalControlTextById(event->root, kFirstLabel + i, kLabels[i], 0);
  if (g_officerPortraitSprites == nullptr) g_officerPortraitSprites = LoadSpriteBundle(kOfficerPortraitBundlePath, 0);
  for (uint32_t slot = 0; slot < kVisitOfficerSlots; ++slot) {
    if (OriginalUnit* officer = Officer(slot)) {
      Portrait(officer);
      ++g_visitOccupyUnitCount;
    }
  }
  RefreshOriginalVisitOfficerRows(event, 0);
  if (g_visitOccupyConfirmed != 0) BlankNames(event->root);
}

// The town's own ships stand down toward the occupier.
void StandDownTheTownsShips() {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; i < og_alias_g_activeShipCount && ship != nullptr; ++i) {
    if (ship->fleetRole == kTownOwnShips && ship->homeTown == og_alias_g_currentTownIndex) {
      ship->fleetStance[0] = kOccupiedStance;
      ship->relationBytes[0] = ship->relationBytes[1] = 0;
    }
    ship = static_cast<OriginalShip*>(ship->header.classNext);
  }
}

void Confirm(OriginalControlEvent* event) {
  if (g_visitOccupySelectionMade == 0 || Officer(g_visitOccupyOfficerIndex) == nullptr) return;
  g_visitOccupyConfirmed = 1;
  g_modalDialogActive = 1;
  BlankNames(event->root);
  g_visitTortureTabVisible = 0;
  g_visitDestroyTabVisible = 0;
  for (int32_t id : {kTortureTab, kDestroyTab})
    if (OriginalControlNode* tab = FindOriginalRootControl(g_currentUiRoot, id)) HideOriginalControl(tab);
  StandDownTheTownsShips();
}

void Press(OriginalControlEvent* event) {
  if (g_visitOccupyConfirmed != 0) return;
  int32_t id = event->control->id;
  if (id == kUp) {
    if (g_visitOfficerScrollIndex > 0) {
      --g_visitOfficerScrollIndex;
      RefreshOriginalVisitOfficerRows(event, 0);
    }
  } else if (id >= kFirstPortrait && id < kFirstPortrait + kRows) {
    uint32_t slot = g_visitOfficerScrollIndex + static_cast<uint32_t>(id - kFirstPortrait);
    if (Officer(slot) == nullptr) return;
    SelectOriginalVisitOfficer(event, slot);
    g_visitOccupyOfficerIndex = static_cast<uint16_t>(slot);
    g_visitOccupySelectionMade = 1;
  } else if (id == kDown) {
    if (g_visitOccupyUnitCount >= kRows && g_visitOfficerScrollIndex < g_visitOccupyUnitCount - kRows) {
      ++g_visitOfficerScrollIndex;
      RefreshOriginalVisitOfficerRows(event, 0);
    }
  } else if (id == kConfirm) {
    Confirm(event);
  }
}

}  // namespace

bool VisitOccupyOfficerAvailable(uint32_t slot) { return slot < kVisitOfficerSlots && g_officers[slot] != nullptr; }

void CollectOriginalVisitOfficers() {
  for (OriginalUnit*& slot : g_officers) slot = nullptr;
  uint32_t next = 0;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    FindOriginalRosterUnit(ship, [&](OriginalUnit* unit) {
      bool spare = (unit->unitType == kOfficerA || unit->unitType == kOfficerB) &&
                   (unit->header.flags & kUnitCaptain) == 0;
      // Mended: the table holds 60; officers past that are not listed.
      if (spare && next < kVisitOfficerSlots) g_officers[next++] = unit;
      return false;
    });
  });
}

void RefreshOriginalVisitOfficerRows(OriginalControlEvent* event, int clear) {
  if (event == nullptr) return;
  OriginalUiRoot* root = event->root;
  for (int32_t r = 0; r < kRows; ++r) {
    uint32_t slot = g_visitOfficerScrollIndex + static_cast<uint32_t>(r);
    OriginalUnit* officer = clear ? nullptr : Officer(slot);
    ShowPortrait(Control(root, kFirstPortrait + r), g_officerPortraitSprites != nullptr ? officer : nullptr);
    if (officer == nullptr) continue;
    if (g_officerPortraitSprites != nullptr) Number(root, kFirstNumber + r, static_cast<int32_t>(slot) + 1);
    SetOriginalControlTextById(root, kFirstName + r, NameOf(officer).text, 0);
    for (int32_t k = 0; k < kSkills; ++k)
      Number(root, kFirstSkill + kSkills * r + k, OriginalUnitSkill(officer, 1 + k));
  }
}

void SelectOriginalVisitOfficer(OriginalControlEvent* event, uint32_t slot) {
  if (event == nullptr) return;
  OriginalUnit* officer = Officer(slot);
  ShowPortrait(Control(event->root, kChosenPortrait), g_officerPortraitSprites != nullptr ? officer : nullptr);
  if (officer == nullptr) {
    SetOriginalControlTextById(event->root, kChosenName, kBlank, 0);
    return;
  }
  SetOriginalControlTextById(event->root, kChosenName, NameOf(officer).text, 0);
}

void HandleOriginalVisitOccupy(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) return Open(event);
  if (event->code == kUiEventPressed && event->control != nullptr) Press(event);
}
