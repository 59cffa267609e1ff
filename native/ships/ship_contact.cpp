#include "ships/ship.h"

// The template of the ship's panel in the form the orders compare: -1 for none.
int32_t OriginalObjectUiTemplateId(const void* objectUi) {
  uint32_t id = GetOriginalObjectUiTemplateIndex(objectUi);
  return id == kObjectUiNone ? -1 : static_cast<int32_t>(id);
}
