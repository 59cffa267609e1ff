// The map's update step and its hand-over to the sailing view.
#include "audio/audio_streams.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "extras/map_pins.h"
#include "gfx/animation_player.h"
#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "ships/ship.h"
#include "world/calendar.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"

namespace {

constexpr const char* kSailsSound = "Audio/Ambient/Sails3.wav";

void WriteDate() {
  char date[64];
  FormatOriginalCalendarDate(date, &g_currentDate);
  SetOriginalControlTextById(g_currentUiRoot, kMapDateControl, date, 0);
}

void AdvanceFlags() {
  for (AnimationInstance& flag : g_mapFlagAnimations) AdvanceAnimationInstance(&flag);
}

void StartSailsSound() {
  if ((g_worldMapFlags & kWorldMapVoyage) == 0 || g_sailAmbientPlayed != 0) return;
  RequestOriginalAmbientStream(nullptr, kSailsSound, nullptr, 0, 1);
  g_sailAmbientPlayed = 1;
}

bool NoAdviserMovie() { return g_currentMovie == nullptr && g_movieQueueHead == nullptr; }

void RequestSailingView() {
  if (g_currentUiRoot != nullptr) g_currentUiRoot->handler = MapPinsHandleOriginalCaribbeanMapScreen;
  g_pendingViewCallback = InitializeSailingView;
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}

}  // namespace

void QueueOriginalMapMarkers(int recompute) {
  auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[kSceneryClass].head);
  uint32_t count = g_entityClassSlots[kSceneryClass].count;
  for (uint32_t i = 0; i < count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->classNext)) {
    int queued = AppendOriginalEntityToDrawQueue(&og_ext_g_interactiveDrawQueue, e);
    if (!recompute)
      e->depthKey = e->y;
    else if (queued)
      UpdateOriginalEntityDepthKey(e);
  }
  if (OriginalShip* flagship = OriginalPrimaryShip())
    AppendOriginalEntityToDrawQueue(&og_ext_g_interactiveDrawQueue, &flagship->header);
}

void UpdateOriginalCaribbeanMapView(void*) {
  if (g_activeSimState == kSimWorld) {
    UpdateActiveEntitiesAndAnimations();
    RefreshOriginalCaribbeanTownProximityControl();
  } else {
    QueueOriginalMapMarkers(0);
  }
  AdvanceFlags();
  UpdateOriginalLoyaltyScore();
  StartSailsSound();
  RunOriginalMapAdviserRules();
  WriteDate();
}

// Asked again every step until the switch happens: only one view can be
// pending at a time.
void UpdateOriginalCaribbeanMapSailingTransition(void*) {
  if (g_activeSimState == kSimWorld)
    UpdateActiveEntitiesAndAnimations();
  else
    QueueOriginalMapMarkers(1);
  AdvanceFlags();
  if (NoAdviserMovie()) RequestSailingView();
  WriteDate();
}
