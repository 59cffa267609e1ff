// The per-kind update table of the town objects, indexed by kind.
#include "town/class7.h"
#include "town/town_object_kinds.h"

namespace {

template <typename Callback>
void* Kind(Callback callback) {
  return reinterpret_cast<void*>(callback);
}

}  // namespace

void* g_class7KindCallbacks[kClass7KindCount] = {
    Kind(UpdateOriginalClass7SlotRangeFromHeadingScan),
    Kind(UpdateOriginalClass7Kind1Alarm),
    Kind(UpdateOriginalClass7Kind2Alarm),
    nullptr,
    nullptr,
    Kind(UpdateOriginalClass7Kind5Alarm),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,  // 6-13
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,  // 14-19
    Kind(UpdateOriginalClass7Chest),
    nullptr,
    Kind(UpdateOriginalClass7Kind22Lifetime),
};
