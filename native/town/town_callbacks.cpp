// The town scene's callbacks in the entity callback table: the town
// objects and the land units; the slots of the units' effects, buildings
// and waypoints wait for their callbacks.
#include "town/town_callbacks.h"

#include "entity/callback_table.h"
#include "entity/entity.h"
#include "town/town_objects.h"
#include "town/unit_release.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_scene.h"
#include "town/town_scene_links.h"
#include "town/unit_update.h"

void RegisterOriginalTownCallbacks() {
  SetOriginalEntityClassCleanup(4, CleanUpOriginalUnit);
  SetOriginalEntityReleaseWatcher(ClearOriginalUnitLinksTo);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalClass7Entity, UpdateOriginalClass7Entity);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalType21Effect, UpdateOriginalType21Effect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalClass7Kind20, DrawOriginalClass7Kind20);
  RegisterOriginalEntityCallback(kSlotDrawOriginalUnit, DrawOriginalUnit);
  RegisterOriginalEntityCallback(kSlotCompleteOriginalUnitEffect, CompleteOriginalUnitEffect);
  RegisterOriginalEntityCallback(kSlotRunOriginalUnitMotionAction, RunOriginalUnitMotionAction);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalType19Unit, UpdateOriginalType19Unit);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalUnitDispatch, UpdateOriginalUnitDispatch);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalType24Effect);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalShipSourceType24Effect);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalType20Effect);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalType28ChildEffect);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalType30Effect);
  ReserveOriginalEntityCallback(kSlotUpdateOriginalType22Effect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalBuilding, UpdateOriginalBuilding);
  RegisterOriginalEntityCallback(kSlotDrawOriginalBuilding, DrawOriginalBuilding);
  ReserveOriginalEntityCallback(kSlotRunOriginalUnitWaypointAction);
}
