#include "entity/callback_table.h"

#include "entity/image_vars.h"
#include "runtime/log.h"

namespace {

constexpr const char* kSlotNames[kEntityCallbackSlotCount] = {
#define ORIGINAL_ENTITY_CALLBACK_SLOT_NAME(number, name) #name,
    ORIGINAL_ENTITY_CALLBACK_SLOTS(ORIGINAL_ENTITY_CALLBACK_SLOT_NAME)
#undef ORIGINAL_ENTITY_CALLBACK_SLOT_NAME
};

// Per slot: registered (with a callback or reserved), and refused once.
uint8_t g_entityCallbackRegistered[kEntityCallbackSlotCount];
uint8_t g_entityCallbackRefused[kEntityCallbackSlotCount];
// A refusal of a slot outside 0-109 has no slot to mark.
int32_t g_entityCallbackRefusedOutside;

int Register(int32_t slot, void* callback) {
  if (slot < 0 || slot >= kEntityCallbackSlotsNumbered) {
    ++g_entityCallbackRefusedOutside;
    ReferenceLog("entity: callback slot %ld is not one a saved game numbers; the registration is refused",
                 static_cast<long>(slot));
    return 0;
  }
  if (g_entityCallbackRegistered[slot] != 0) {
    g_entityCallbackRefused[slot] = 1;
    ReferenceLog("entity: callback slot %ld (%s) is registered twice; the second registration is refused",
                 static_cast<long>(slot), kSlotNames[slot]);
    return 0;
  }
  g_entityCallbackRegistered[slot] = 1;
  g_entityActionCallbacks[slot] = callback;
  return 1;
}

}  // namespace

// Filled by the owners' registrations at start-up (names in callback_table.h).
void* g_entityActionCallbacks[kEntityCallbackSlotCount];

int RegisterOriginalEntityCallbackAddress(int32_t slot, void* callback) { return Register(slot, callback); }

int ReserveOriginalEntityCallback(int32_t slot) { return Register(slot, nullptr); }

int CheckOriginalEntityCallbackTable() {
  int whole = g_entityCallbackRefusedOutside == 0;
  for (int32_t slot = 0; slot < kEntityCallbackSlotsNumbered; ++slot) {
    if (g_entityCallbackRefused[slot] != 0) {
      ReferenceLog("entity: callback slot %ld (%s) was registered more than once", static_cast<long>(slot),
                   kSlotNames[slot]);
      whole = 0;
    } else if (g_entityCallbackRegistered[slot] == 0) {
      ReferenceLog("entity: callback slot %ld (%s) was registered by no room", static_cast<long>(slot),
                   kSlotNames[slot]);
      whole = 0;
    }
  }
  return whole;
}

void ResetOriginalEntityCallbackTable() {
  for (int32_t slot = 0; slot < kEntityCallbackSlotCount; ++slot) {
    g_entityActionCallbacks[slot] = nullptr;
    g_entityCallbackRegistered[slot] = 0;
    g_entityCallbackRefused[slot] = 0;
  }
  g_entityCallbackRefusedOutside = 0;
}

// The table holds empty slots (not built yet, and 110-111), so the search
// runs over every slot rather than stopping at the first empty one.
int32_t QueryOriginalActionCallbackTableIndex(const void* callback) {
  if (callback == nullptr) return -1;
  for (int32_t slot = 0; slot < kEntityCallbackSlotCount; ++slot)
    if (g_entityActionCallbacks[slot] == callback) return slot;
  return -1;
}

void* OriginalEntityCallbackAtSlot(int32_t slot) {
  if (slot < 0 || slot >= kEntityCallbackSlotCount) return nullptr;
  return g_entityActionCallbacks[slot];
}

const char* OriginalEntityCallbackSlotName(int32_t slot) {
  if (slot < 0 || slot >= kEntityCallbackSlotCount) return "none";
  return kSlotNames[slot];
}
