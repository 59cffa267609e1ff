#include "entity/action_tree.h"
#include "ships/ship.h"

namespace {

// Action kinds that hold a ship: a new action of another kind is refused
// while one of them is current.
constexpr int32_t kExclusiveKinds[] = {19, 21, 34, 36, 37, 41, 42};

bool HoldsExclusiveKind(OriginalShip* ship, int32_t kind) {
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  if (current == nullptr) return false;
  auto held = static_cast<int32_t>(current->value);
  if (held == kind) return false;
  for (int32_t exclusive : kExclusiveKinds)
    if (held == exclusive) return true;
  return false;
}

}  // namespace

OriginalEntityActionNode* AddOriginalShipCallbackAction(OriginalShip* ship, uint32_t flags, uint32_t depth,
                                                        OriginalEntityActionCallback callback, int32_t kind) {
  if (ship == nullptr || HoldsExclusiveKind(ship, kind)) return nullptr;
  return AddOriginalEntityCallbackAction(&ship->header, flags, depth, callback, kind);
}

int RunOriginalShipAction004c1b50(OriginalEntity*) { return 0; }

// Ships have no panels yet: there is no object UI to destroy beyond the
// empty handle.
void ReleaseOriginalObjectUi(void** handleSlot) {
  if (handleSlot != nullptr) *handleSlot = nullptr;
}
