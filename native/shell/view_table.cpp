// The views' initializers by id, filled by the wiring at start-up.
#include <cstdint>

#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "shell/view.h"

namespace {

constexpr int kViewSlots = 12;  // one per bit of the view ids

struct ViewEntry {
  uint32_t id;
  const char* name;
};
constexpr ViewEntry kViewNames[] = {
    {kViewCaribbeanMap, "Caribbean map"},
    {kViewSailing, "sailing"},
    {kViewBattle, "battle"},
    {kViewLogBook, "log book"},
    {kViewFrontPort, "front port"},
    {kViewCredits, "credits"},
    {kViewVictory, "victory"},
    {kViewTrial, "trial"},
    {kViewStartupMenu, "start-up menu"},
    {kViewEndgame, "end game"},
    {kViewVoyage, "voyage"},
};

OriginalViewCallback* g_viewInitializers[kViewSlots];

// The slot of a one-hot id, or -1 for any other value.
int Slot(uint32_t viewId) {
  if (viewId == 0 || (viewId & (viewId - 1)) != 0) return -1;
  int slot = 0;
  while ((viewId >>= 1) != 0) ++slot;
  return slot < kViewSlots ? slot : -1;
}

const char* NameOfView(uint32_t viewId) {
  for (const ViewEntry& view : kViewNames)
    if (view.id == viewId) return view.name;
  return "unknown";
}

OriginalViewCallback* Registered(uint32_t viewId) {
  OriginalViewCallback* initializer = OriginalViewInitializer(viewId);
  if (initializer == nullptr)
    ReferenceLog("view: no view 0x%lx (%s) is registered; the request is refused and the current view stays",
                 static_cast<unsigned long>(viewId), NameOfView(viewId));
  return initializer;
}

}  // namespace

void RegisterOriginalView(uint32_t viewId, OriginalViewCallback* initializer) {
  int slot = Slot(viewId);
  if (slot < 0) {
    ReferenceLog("view: 0x%lx is no view id; its initializer is not registered", static_cast<unsigned long>(viewId));
    return;
  }
  g_viewInitializers[slot] = initializer;
}

OriginalViewCallback* OriginalViewInitializer(uint32_t viewId) {
  int slot = Slot(viewId);
  return slot < 0 ? nullptr : g_viewInitializers[slot];
}

int RequestOriginalViewById(uint32_t viewId) {
  OriginalViewCallback* initializer = Registered(viewId);
  if (initializer == nullptr) return 0;
  RequestOriginalView(initializer);
  return 1;
}

int SetOriginalPendingView(uint32_t viewId) {
  OriginalViewCallback* initializer = Registered(viewId);
  if (initializer == nullptr) return 0;
  g_pendingViewCallback = initializer;
  return 1;
}

bool OriginalViewIsPending(uint32_t viewId) {
  OriginalViewCallback* initializer = OriginalViewInitializer(viewId);
  return initializer != nullptr && g_pendingViewCallback == initializer;
}
