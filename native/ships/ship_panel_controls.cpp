// The per-control updates of the ship panels' templates: captions, the
// panel and pennant animations, and the enable state of the options.
#include <cstring>

#include "entity/object_panels.h"
#include "gfx/animation_player.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/format_entries.h"
#include "runtime/math_entries.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_panels.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_visual.h"

namespace {

constexpr uint32_t kPanelOverlay = 2, kPennantOverlay = 3;
constexpr uint8_t kAnimationVisual = 4;
constexpr uint32_t kAnimationControlFlags = 0x20 | 0x80;
constexpr uint32_t kOptionsMuted = 0x1000;
constexpr uint8_t kPennantAllegiances = 6;
constexpr uint32_t kOwnerPennant = 12, kPartnerPennant = 4;
constexpr int32_t kHiddenControl = 5099;

OriginalShip* AsShip(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }
OriginalShip* Partner(OriginalShip* ship) { return static_cast<OriginalShip*>(ship->panelPartner); }
int32_t Local(const OriginalControlNode* control) { return control->id - kObjectUiRootId; }

void Caption(OriginalControlNode* control, int64_t value) {
  char text[32];
  OriginalSprintf(text, "%d", static_cast<int32_t>(value));
  SetOriginalControlText(control, text, 0);
}

float Jewels(const OriginalShip* ship) { return ship->cargoAmounts[kCommodityJewels]; }
float TransferJewels(const OriginalShip* ship) {
  float tons = 0.0f;
  std::memcpy(&tons, &ship->transferAmounts[4], sizeof tons);
  return tons;
}
int32_t Tons(double tons) { return OriginalFtolFromX87(tons); }
int32_t Amount(const OriginalShip* ship, int index) { return static_cast<int32_t>(ship->transferAmounts[index]); }

void Play(OriginalShipOverlayRecord* overlay, AnimationBundle* bundle, uint32_t index, int32_t step, bool atStep) {
  AnimationInstance a = OriginalOverlayInstance(*overlay);
  if (atStep)
    SelectAnimationDirectionAtStep(&a, bundle, index, step);
  else
    SelectAnimationDirection(&a, bundle, index);
  StoreOriginalOverlayInstance(overlay, a);
}

void Advance(OriginalShipOverlayRecord* overlay) {
  AnimationInstance a = OriginalOverlayInstance(*overlay);
  AdvanceAnimationInstance(&a);
  StoreOriginalOverlayInstance(overlay, a);
}

// The control shows the overlay's animation in all four states.
void Show(OriginalShip* ship, int32_t id, OriginalShipOverlayRecord* overlay) {
  OriginalControlNode* control = FindOriginalShipPanelControl(ship, id);
  if (control == nullptr) return;
  SetControlVisualKindAllStates(control, kAnimationVisual);
  SetControlVisualPayloadAllStates(control, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(overlay)));
}

void ShowPlaying(OriginalShip* ship, int32_t id, uint32_t kPanelSelection) {
  Show(ship, id, &ship->overlayRecords[kPanelOverlay]);
  Play(&ship->overlayRecords[kPanelOverlay], g_shipUiAnimationBundle, kPanelSelection, 0, false);
}

void ShowPennant(OriginalShip* ship, OriginalShip* owner, int32_t id, uint32_t selection) {
  auto step = static_cast<int32_t>(OriginalRand() & 7);
  Show(ship, id, &owner->overlayRecords[kPennantOverlay]);
  Play(&owner->overlayRecords[kPennantOverlay], g_pennantFlagBundles, selection, step, true);
}

void BoardingRoot(OriginalShip* ship) {
  ShowPlaying(ship, 5002, 0);
  if (OriginalControlNode* fight = FindOriginalShipPanelControl(ship, 5002)) fight->flags |= kAnimationControlFlags;
  if (ship->header.allegiance < kPennantAllegiances)
    ShowPennant(ship, ship, 5004, ship->header.allegiance * 16u + kOwnerPennant);
  OriginalShip* partner = Partner(ship);
  if (partner != nullptr && partner->header.allegiance < kPennantAllegiances)
    ShowPennant(ship, partner, 5005, partner->header.allegiance * 16u + kPartnerPennant);
}

// The search panels' animation: transfer (6, 13), fouled (7), chest (10).
int SearchControls(OriginalShip* ship, OriginalControlNode* control, uint32_t selection, bool hide) {
  if (Local(control) == 0) {
    ShowPlaying(ship, 5001, selection);
    if (hide) HideOriginalControl(FindOriginalShipPanelControl(ship, kHiddenControl));
  } else if (Local(control) == 1) {
    Advance(&ship->overlayRecords[kPanelOverlay]);
  }
  return 0;
}

}  // namespace

int UpdateOriginalShipTemplate0Controls(OriginalEntity* entity, OriginalControlNode* control) {
  OriginalShip* ship = AsShip(entity);
  OriginalShip* partner = Partner(ship);
  switch (Local(control)) {
    case 0: BoardingRoot(ship); break;
    case 1: Caption(control, ship->marineCount); break;
    case 2: Advance(&ship->overlayRecords[kPanelOverlay]); break;
    case 3:
      if (partner != nullptr)
        Caption(control, int64_t{partner->sailorCount} + partner->gunnerCount + partner->marineCount);
      break;
    case 4: Advance(&ship->overlayRecords[kPennantOverlay]); break;
    case 5:
      if (partner != nullptr) Advance(&partner->overlayRecords[kPennantOverlay]);
      break;
    default: break;
  }
  return 0;
}

int UpdateOriginalShipTemplate2Controls(OriginalEntity* entity, OriginalControlNode* control) {
  OriginalShip* ship = AsShip(entity);
  OriginalShip* partner = Partner(ship);
  switch (Local(control)) {
    case 0: ShowPlaying(ship, 5002, 9); break;
    case 1:
      if (partner != nullptr) Caption(control, partner->shipGold);
      break;
    case 2: Advance(&ship->overlayRecords[kPanelOverlay]); break;
    case 3:
      if (partner != nullptr) Caption(control, Tons(Jewels(partner)));
      break;
    default: break;
  }
  return 0;
}

int UpdateOriginalShipTemplate3Controls(OriginalEntity* entity, OriginalControlNode* control) {
  OriginalShip* ship = AsShip(entity);
  if (Local(control) != 2) return 0;
  OriginalShip* partner = Partner(ship);
  bool open = (partner != nullptr && partner->header.allegiance == ship->header.allegiance) || ship->marineCount != 0;
  if (open) {
    control->flags &= ~kOptionsMuted;
    ClearOriginalControlFlag4(control);
  } else {
    control->flags |= kOptionsMuted;
    SetOriginalControlFlag4(control);
  }
  return 0;
}

int UpdateOriginalShipTemplate5Controls(OriginalEntity* entity, OriginalControlNode* control) {
  OriginalShip* ship = AsShip(entity);
  switch (Local(control)) {
    case 0: RefreshShipSingleTransferSliders(control); break;
    case 20: Caption(control, int64_t{ship->sailorCount} - Amount(ship, 0)); break;
    case 24: Caption(control, Amount(ship, 0)); break;
    case 25: Caption(control, int64_t{ship->marineCount} - Amount(ship, 2)); break;
    case 29: Caption(control, Amount(ship, 2)); break;
    case 30: Caption(control, int64_t{ship->gunnerCount} - Amount(ship, 1)); break;
    case 34: Caption(control, Amount(ship, 1)); break;
    default: break;
  }
  return 0;
}

int UpdateOriginalShipTemplate6Controls(OriginalEntity* entity, OriginalControlNode* control) {
  return SearchControls(AsShip(entity), control, 5, true);
}

int UpdateOriginalShipTemplate7Controls(OriginalEntity* entity, OriginalControlNode* control) {
  return SearchControls(AsShip(entity), control, 4, false);
}

int UpdateOriginalShipTemplate10Controls(OriginalEntity* entity, OriginalControlNode* control) {
  return SearchControls(AsShip(entity), control, 2, true);
}

int UpdateOriginalShipTemplate11Controls(OriginalEntity* entity, OriginalControlNode* control) {
  OriginalShip* ship = AsShip(entity);
  if (Local(control) == 0) {
    RefreshShipPairedTransferSliders(control);
    return 0;
  }
  OriginalShip* p = Partner(ship);
  if (p == nullptr) return 0;
  switch (Local(control)) {
    case 20: Caption(control, int64_t{ship->sailorCount} - Amount(ship, 0)); break;
    case 24: Caption(control, int64_t{p->sailorCount} + Amount(ship, 0)); break;
    case 25: Caption(control, int64_t{ship->marineCount} - Amount(ship, 2)); break;
    case 29: Caption(control, int64_t{p->marineCount} + Amount(ship, 2)); break;
    case 30: Caption(control, int64_t{ship->gunnerCount} - Amount(ship, 1)); break;
    case 34: Caption(control, int64_t{p->gunnerCount} + Amount(ship, 1)); break;
    case 35: Caption(control, int64_t{ship->shipGold} - Amount(ship, 3)); break;
    case 39: Caption(control, int64_t{p->shipGold} + Amount(ship, 3)); break;
    case 40: Caption(control, Tons(double{Jewels(ship)} - TransferJewels(ship))); break;
    case 44: Caption(control, Tons(double{TransferJewels(ship)} + Jewels(p))); break;
    default: break;
  }
  return 0;
}
