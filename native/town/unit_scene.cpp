#include "town/unit_scene.h"

#include "entity/action_tree.h"
#include "entity/entity.h"

int UpdateOriginalType21Effect(OriginalEntity*) { return 1; }

int CompleteOriginalUnitEffect(OriginalEntity* unit) {
  ReleaseOriginalEntity(unit);
  return kActionEntityGone;
}

int RunOriginalUnitMotionAction(OriginalEntity*) { return kActionComplete; }
