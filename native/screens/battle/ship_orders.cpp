#include "screens/battle/ship_orders.h"

#include <iterator>

#include "audio/image_vars.h"
#include "audio/sound_table.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/object_panels.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/tooltip.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "runtime/strings.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/software_cursor.h"
#include "ships/image_vars.h"
#include "ships/impact_carriers.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_fire.h"
#include "ships/ship_firing.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSteeringFlags = 0x20100;
constexpr uint32_t kChestPanelTemplate = 10;
constexpr int32_t kClickSound = 3;
constexpr uint32_t kCursorZone = 20, kCursorPanel = 8;
constexpr uint32_t kStraightAheadFlags = 0x8, kPatrolBackFlags = 0x6000000, kAnchorFlags = 0x1000008;
constexpr int32_t kCircleKind = 4, kPatrolKind = 3, kAnchorKind = kShipKindPopupOrder;
constexpr uint32_t kPursuitFlags = 0x8;
constexpr uint32_t kAimSails = 7, kAimDeck = 8, kAimHull = 112, kAimWholeShip = 127;
constexpr int32_t kKindSails = 14, kKindDeck = 15, kKindHull = 16;
// A fire ship burns on all six sides at once.
constexpr uint32_t kFireShipSides = 0x3f;
constexpr uint8_t kMusketsOnly = 255;
constexpr uint32_t kDisabledLook = kControlTranslucent | kControlDisabled;
// With the second held key an own ship is attacked as an enemy.
constexpr uint32_t kSecondHeldKey = 0x2;

constexpr const char* kAimMovies[] = {"gfx/ad/cm/maim.smk",  "gfx/ad/cm/mblast.smk",    "gfx/ad/cm/mblow.smk",
                                      "gfx/ad/cm/mdj.smk",   "gfx/ad/cm/mfirewill.smk", "gfx/ad/cm/mmercy.smk",
                                      "gfx/ad/cm/mprep.smk", "gfx/ad/cm/mquart.smk"};
constexpr char kLoadMovie[] = "gfx/ad/cm/mload.smk";

int32_t IdOf(const OriginalControlEvent* event) { return event->control != nullptr ? event->control->id : 0; }
bool InRange(int32_t id, int32_t low, int32_t high) { return id >= low && id <= high; }

void Tooltip(const char* text) { PublishOriginalControlText(text, 0, 0, g_tooltipFontStyle); }
void Queue(const char* movie) { RequestOriginalQueuedMovie(movie, 0, 1, nullptr, 0); }

// Mended: the target may have been released since the press; a released
// target takes no order.
OriginalShip* TargetShip() {
  OriginalShip* ship = AsBattleShip(g_battleTarget);
  return ship != nullptr && (ship->header.flags & kEntityReleased) == 0 ? ship : nullptr;
}

template <typename Order>
void ForEachSelectedShip(Order order) {
  ForEachSelected([&](OriginalEntity* e) {
    if (OriginalShip* ship = AsBattleShip(e)) order(ship);
  });
}

// The selected ships, or the target alone when nothing is selected.
template <typename Order>
void ForSelectionOrTarget(Order order) {
  if (FirstSelectedEntity() != nullptr) return ForEachSelectedShip(order);
  if (OriginalShip* target = TargetShip()) order(target);
}

void SetText(OriginalUiRoot* root, int32_t id, const char* text) { SetOriginalControlTextById(root, id, text, 0); }

void SetLook(OriginalUiRoot* root, int32_t id, uint32_t flags, bool on) {
  OriginalControlNode* control = FindOriginalRootControl(root, id);
  if (control == nullptr) return;
  control->flags = on ? control->flags | flags : control->flags & ~flags;
}

// ---- ShipMove ----

// button, tooltip
constexpr const char* kMoveTooltips[] = {"Continue on Current Facing", "Circle Point", "Patrol Between Two Points",
                                         "Anchor at Point."};
constexpr int32_t kMoveContinue = 1, kMoveCircle = 2, kMovePatrol = 3, kMoveAnchor = 4;

void MoveShip(OriginalShip* ship, int32_t order) {
  OriginalEntity& h = ship->header;
  int32_t x = g_pendingWaypointX, y = g_pendingWaypointY;
  switch (order) {
    case kMoveContinue:
      AddOriginalShipCallbackAction(ship, kStraightAheadFlags, h.actionRoot.depth,
                                    RunOriginalShipAction004c5cc0 /* straight ahead */, kShipKindSailAhead);
      // The heading from the ship toward the point, in 16-unit steps.
      ship->wantedHeading = CalculateOriginalByteHeading(x >> 4, y >> 4, EntityX(&h) >> 4, EntityY(&h) >> 4);
      ReleaseOriginalShipSteering(ship);
      ship->statusMode = kOrderContinue;
      return;
    case kMoveCircle:
      ScheduleOriginalShipPointAction(ship, x, y, 0, 0, kCircleKind, 0);
      ship->statusMode = kOrderCircle;
      return;
    case kMovePatrol:
      ScheduleOriginalShipPointAction(ship, x, y, 0, 0, kPatrolKind, 0);
      ScheduleOriginalShipPointAction(ship, EntityX(&h), EntityY(&h), kPatrolBackFlags, 0, kPatrolKind, 0);
      ship->statusMode = kOrderPatrol;
      return;
    default: AnchorOriginalShipAtPoint(ship, x, y, kAnchorKind);
  }
}

// ---- attack panels ----

void AnnounceTarget(OriginalShip* target) {
  if (target == nullptr) return;
  // Mended: the name is read within its field.
  char name[sizeof target->shipName + 1];
  CopyFieldText(name, sizeof name, target->shipName, sizeof target->shipName);
  char text[kBattleMessageTextLength + 1];
  OriginalSnprintf(text, sizeof text, "Targeting %s.", name);
  AppendOriginalBattleMessage(text, &target->header);
}

// Every selected ship aims at the target's part; the ticker and the adviser
// answer even when no ship was selected.
void Aim(OriginalShip* target, uint32_t aim, int32_t kind) {
  if (target != nullptr)
    ForEachSelectedShip([&](OriginalShip* ship) {
      OriginalEntity* e = &ship->header;
      RegisterOriginalShipCallbackAndReleaseUi(e, &target->header, aim, 0, e->actionRoot.depth, kind);
      ship->statusMode = kOrderTargeting;
    });
  AnnounceTarget(target);
}

// The zone under the pointer's y: above control 5 the sails, on it
// (edges included) the deck, below it the hull.
int32_t ZoneAt(OriginalUiRoot* root, int32_t y) {
  RECT deck{};
  if (ResolveOriginalControlRectangle(FindOriginalRootControl(root, kAttackDeck), &deck) == 0) return kAttackDeck;
  if (y < deck.top) return kAttackSails;
  return y > deck.bottom ? kAttackHull : kAttackDeck;
}

void LightZone(OriginalUiRoot* root, int32_t zone) {
  constexpr const char* kZoneNames[] = {"Target Sails", "Target Deck", "Target Hull"};
  for (int32_t id = kAttackSails; id <= kAttackHull; ++id) SetLook(root, id, kControlHover, id == zone);
  SetText(root, kAttackZoneName, kZoneNames[zone - kAttackSails]);
}

void AimAtZone(OriginalControlEvent* event) {
  struct ZoneAim {
    uint32_t aim;
    int32_t kind;
    const char* movie;
  };
  // zone (sails, deck, hull): aim, action kind, adviser movie
  constexpr ZoneAim kZoneAims[] = {{kAimSails, kKindSails, "gfx/ad/cm/maimhigh.smk"},
                                   {kAimDeck, kKindDeck, "gfx/ad/cm/mcon.smk"},
                                   {kAimHull, kKindHull, "gfx/ad/cm/maimlow.smk"}};
  const ZoneAim& z = kZoneAims[ZoneAt(event->root, event->pointerY) - kAttackSails];
  Aim(TargetShip(), z.aim, z.kind);
  Queue(z.movie);
}

// Ram (pursue, kind 43) and grapple (group pursuit, kind 40), each with the
// target in the action's first word.
void Pursue(OriginalShip* target, bool grapple) {
  if (target == nullptr) return;
  ForEachSelectedShip([&](OriginalShip* ship) {
    OriginalEntityActionNode* node =
        grapple ? AddOriginalShipCallbackAction(ship, kPursuitFlags, ship->header.actionRoot.depth,
                                                RunOriginalShipAction004c4b70 /* group pursuit */, kShipKindBoard)
                : AddOriginalShipCallbackAction(ship, kPursuitFlags, ship->header.actionRoot.depth,
                                                RunOriginalShipAction004c46d0 /* pursue */, kShipKindPanelPursuit);
    if (node != nullptr) {
      *OriginalActionParameter(node, 0) = EntityLink(&target->header);
      node->flags |= kActionTargetEntityLink;
    }
    ReleaseOriginalShipSteering(ship);
    ship->statusMode = grapple ? kOrderGrapple : kOrderRam;
    if (grapple && ship->panelPartner != target) Queue("gfx/ad/sm/smboard.smk");
  });
  if (!grapple) Queue("gfx/ad/sm/smram.smk");
}

void AttackEntered(OriginalControlEvent* event) {
  int32_t id = IdOf(event);
  if (id == kAttackRam) return Tooltip("Ram Ship");
  if (id == kAttackGrapple) return Tooltip("Grapple and Board Ship.");
  if (id == kAttackWhole) {
    for (int32_t zone = kAttackSails; zone <= kAttackHull; ++zone) SetLook(event->root, zone, kControlHover, true);
    return;
  }
  if (InRange(id, kAttackSails, kAttackPicture)) {
    event->root->flags |= kUiEventPointerPoll;
    SelectOriginalCursor(kCursorZone);
  }
}

void AttackLeft(OriginalControlEvent* event) {
  int32_t id = IdOf(event);
  if (InRange(id, kAttackSails, kAttackPicture)) {
    event->root->flags &= ~kUiEventPointerPoll;
    SelectOriginalCursor(kCursorPanel);
  }
  if (InRange(id, kAttackWhole, kAttackPicture))
    for (int32_t zone = kAttackSails; zone <= kAttackHull; ++zone) SetLook(event->root, zone, kControlHover, false);
  SetText(event->root, kAttackZoneName, "");
}

void AttackReleased(OriginalControlEvent* event) {
  OriginalShip* target = TargetShip();
  switch (IdOf(event)) {
    case kAttackRam: Pursue(target, false); break;
    case kAttackGrapple: Pursue(target, true); break;
    case kAttackWhole:
      Aim(target, kAimWholeShip, kShipKindAttack);
      Queue(kAimMovies[OriginalRand() & 7]);
      break;
    default: return;
  }
  CloseOriginalControlRoot(event->root);
}

// ---- friendly ship orders ----

// button 1-15, tooltip (2 and 8 have a second text, chosen by the ship)
constexpr const char* kFriendlyTooltips[] = {
    "Abandon Ship", "Launch Rowing Boats", "Return to Flagship", "Surrender",         "Puncture Hull",
    "Blow Up Ship", "Create Fire Ship",    "Hold Cannon Fire",   "Round Shot",        "Chain Shot",
    "Grape Shot",   "Double Shot",         "Fire Muskets Only",  "Show More Information", "Dock with this ship"};

void FriendlyEntered(OriginalControlEvent* event) {
  int32_t id = IdOf(event);
  if (!InRange(id, kFriendlyAbandon, kFriendlyDock)) return;
  OriginalShip* target = TargetShip();
  bool needsShip = id == kFriendlyBoats || id == kFriendlyHoldFire || id == kFriendlyMuskets;
  if (needsShip && target == nullptr) return;
  if (id == kFriendlyBoats && target->shipType == kShipTypeRowingBoat) return Tooltip("Return to ship");
  if (id == kFriendlyHoldFire && (target->header.flags & kShipCannonFireOn) != 0) return Tooltip("Resume Cannon Fire");
  Tooltip(kFriendlyTooltips[id - 1]);
}

void FriendlyActivated(OriginalControlEvent* event) {
  OriginalShip* target = TargetShip();
  for (int32_t id = kFriendlyRoundShot; id <= kFriendlyDoubleShot; ++id)
    SetLook(event->root, id, kControlPressed, target != nullptr && id == kFriendlyRoundShot + target->shotKind);
  SetLook(event->root, kFriendlyBoats, kDisabledLook, target == nullptr || target->boatCount == 0);
}

void ReturnBoats(OriginalShip* target) {
  if (FirstSelectedEntity() == nullptr) {
    if (target != nullptr) ResolveOriginalShipOwnerAndScheduleAction(target);
    return;
  }
  ForEachSelectedShip([](OriginalShip* boat) { ResolveOriginalShipOwnerAndScheduleAction(boat); });
}

void ReturnToFlagship(OriginalShip* ship) {
  if ((ship->header.flags & kShipFleetLeader) != 0) return;
  AddOriginalShipCallbackAction(ship, 0, 1, RunOriginalShipAction004c5890 /* follow the leader */, kShipKindFollow);
  ReleaseOriginalShipSteering(ship);
  ship->statusMode = kOrderToFlagship;
}

void FriendlyPressed(OriginalControlEvent* event) {
  OriginalShip* target = TargetShip();
  int32_t id = IdOf(event);
  switch (id) {
    case kFriendlyAbandon:
      Queue("gfx/ad/sm/abandon2.smk");
      if (target == nullptr) break;
      AddOriginalEntityCallbackAction(&target->header, 0, 1, RunOriginalShipAction004c44f0 /* adrift */, 0);
      target->statusMode = kOrderAbandoned;
      break;
    case kFriendlyBoats:
      if (target != nullptr && target->shipType == kShipTypeRowingBoat) {
        ReturnBoats(target);
      } else if (target != nullptr && g_rowingBoatDeployRoot != nullptr) {
        ActivateOriginalControlRoot(g_rowingBoatDeployRoot, kPlaceLayout);
      }
      break;
    case kFriendlyToFlagship: ForSelectionOrTarget(ReturnToFlagship); break;
    case kFriendlySurrender:
      if (target != nullptr) ApplyOriginalShipFlag40Transition(target);
      break;
    case kFriendlyPuncture:
      Queue("gfx/ad/sm/smscupper.smk");
      if (target == nullptr) break;
      LowerOriginalShipConditionIndicator(target, og_alias_g_shipScupperThresholds[target->shipType % 7]);
      target->statusMode = kOrderPunctured;
      break;
    case kFriendlyBlowUp:
      if (target != nullptr) EmitOriginalSecondaryImpacts(target);
      break;
    case kFriendlyFireShip:
      if (target == nullptr) break;
      target->header.flags |= kShipFireShip;
      target->burningParts |= kFireShipSides;
      target->statusMode = kOrderFireShip;
      break;
    case kFriendlyMuskets:
      ForSelectionOrTarget([](OriginalShip* ship) {
        SelectOriginalShipStatusMode(ship, kMusketsOnly);
        Queue("gfx/ad/cm/mholdfire.smk");
      });
      break;
    default:
      // Kept: the hold-fire button's press only closes the panel.
      if (!InRange(id, kFriendlyRoundShot, kFriendlyDoubleShot)) break;
      ForSelectionOrTarget([id](OriginalShip* ship) {
        if (SelectOriginalShipStatusMode(ship, static_cast<uint8_t>(id - kFriendlyRoundShot))) Queue(kLoadMovie);
      });
  }
  CloseOriginalControlRoot(event->root);
}

// Every selected ship but the target keeps station on it.
void Escort(OriginalControlEvent* event) {
  OriginalShip* target = TargetShip();
  if (target != nullptr)
    ForEachSelectedShip([&](OriginalShip* ship) {
      if (ship == target) return;
      OriginalEntityActionNode* node =
          AddOriginalShipCallbackAction(ship, kPursuitFlags, ship->header.actionRoot.depth,
                                        RunOriginalShipAction004c4380 /* steer to a target */, kShipKindEscort);
      if (node != nullptr) {
        *OriginalActionParameter(node, 0) = EntityLink(&target->header);
        node->flags |= kActionTargetEntityLink;
      }
      ReleaseOriginalShipSteering(ship);
    });
  CloseOriginalControlRoot(event->root);
}

OriginalUiRoot* AttackPanelOf(uint8_t shipType) {
  OriginalUiRoot* const panels[] = {g_galleonAttackRoot, g_frigateAttackRoot, g_fluyteAttackRoot,    g_brigAttackRoot,
                                    g_pinnaceAttackRoot, g_sloopAttackRoot,   g_rowingBoatAttackRoot};
  return shipType < std::size(panels) ? panels[shipType] : nullptr;
}

void OpenOnPointer(OriginalUiRoot* root) {
  if (root != nullptr) ActivateOriginalControlRoot(root, kPlaceOnPointer);
}

}  // namespace

void OpenOriginalShipOrderPanel(OriginalShip* ship) {
  OriginalEntity& h = ship->header;
  bool own = h.allegiance == kAllegiancePlayer && (g_heldShortcutKeys & kSecondHeldKey) == 0 &&
             (h.flags & kShipStruck) == 0;
  if (!own) {
    if (!SelectionHoldsClass(kShipClass)) return;
    g_battleTarget = &h;
    return OpenOnPointer(AttackPanelOf(ship->shipType));
  }
  g_battleTarget = &h;
  if (ship->shipType == kShipTypeRowingBoat) return OpenOnPointer(g_rowingBoatOrdersRoot);
  if ((h.flags & kEntitySelected) == 0 && SelectionHoldsClass(kShipClass)) return OpenOnPointer(g_dockShipWindowRoot);
  OpenOnPointer(g_friendlyShipOrdersRoot);
}

void ReleaseOriginalShipSteering(OriginalShip* ship) {
  ship->header.flags = (ship->header.flags & ~kSteeringFlags) | kShipUnderWay;
  if (g_activeViewId == kViewBattle && ship->objectUi != nullptr &&
      GetOriginalObjectUiTemplateIndex(ship->objectUi) == kChestPanelTemplate)
    ReleaseOriginalObjectUi(&ship->objectUi);
}

void AnchorOriginalShipAtPoint(OriginalShip* ship, int32_t x, int32_t y, int32_t kind) {
  uint32_t depth = ship->header.actionRoot.depth;
  AddOriginalShipCallbackAction(ship, 0, depth, RunOriginalShipAction004c5840 /* hold */, kind);
  AddOriginalShipCallbackAction(ship, 0, depth, RunOriginalShipAction004c4c70 /* stop */, kind);
  ScheduleOriginalShipPointAction(ship, x, y, kAnchorFlags, 0, kind, 0);
  ship->statusMode = kOrderAnchor;
}

void HandleOriginalShipMovePanel(OriginalControlEvent* event) {
  if (event == nullptr) return;
  int32_t id = IdOf(event);
  switch (event->code) {
    case kUiEventEnter:
      if (InRange(id, kMoveContinue, kMoveAnchor)) Tooltip(kMoveTooltips[id - 1]);
      return;
    case kUiEventReleased:
      if (InRange(id, kMoveContinue, kMoveAnchor)) {
        RequestOriginalSound(g_uiClickSounds, kClickSound, event->pointerX, event->pointerY, 1, 0, 255, 0);
        ForEachSelectedShip([id](OriginalShip* ship) { MoveShip(ship, id); });
      }
      CloseOriginalControlRoot(event->root);
      return;
    case kUiEventCloseBox: CloseOriginalControlRoot(event->root); return;
    default: return;
  }
}

void HandleOriginalShipAttackPanel(OriginalControlEvent* event) {
  if (event == nullptr) return;
  int32_t id = IdOf(event);
  switch (event->code) {
    case kUiEventActivated: {
      OriginalShip* target = TargetShip();
      SetText(event->root, kAttackWhole, target != nullptr && target->shipType < kShipTypeRowingBoat ? "WHOLE" : "");
      return;
    }
    case kUiEventEnter: return AttackEntered(event);
    case kUiEventLeave: return AttackLeft(event);
    case kUiEventPointerPoll:
      if (InRange(id, kAttackSails, kAttackPicture)) LightZone(event->root, ZoneAt(event->root, event->pointerY));
      return;
    case kUiEventPressed:
      if (!InRange(id, kAttackSails, kAttackPicture)) return;
      AimAtZone(event);
      CloseOriginalControlRoot(event->root);
      return;
    case kUiEventReleased: return AttackReleased(event);
    case kUiEventCloseBox: CloseOriginalControlRoot(event->root); return;
    default: return;
  }
}

void HandleOriginalFriendlyShipOrders(OriginalControlEvent* event) {
  if (event == nullptr) return;
  switch (event->code) {
    case kUiEventActivated: return FriendlyActivated(event);
    case kUiEventEnter: return FriendlyEntered(event);
    case kUiEventPressed:
      // More information answers its completed click.
      if (event->control != nullptr && IdOf(event) != kFriendlyInfo) FriendlyPressed(event);
      return;
    case kUiEventReleased:
      if (IdOf(event) == kFriendlyInfo) Escort(event);
      return;
    case kUiEventCloseBox: CloseOriginalControlRoot(event->root); return;
    default: return;
  }
}
