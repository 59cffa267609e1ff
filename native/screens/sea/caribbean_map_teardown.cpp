// The map's teardown and its restore after a surface loss.
#include <cstring>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "ships/image_vars.h"
#include "world/letters_of_marque.h"

namespace {

constexpr int32_t kMusicFadeStep = 100;

void ReleaseMapFonts(DirectDrawContext* context) {
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
}

}  // namespace

void SetOriginalActiveShipsNewFlag(int set) {
  auto* ship = static_cast<OriginalEntity*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; ship != nullptr && i < og_alias_g_activeShipCount;
       ++i, ship = static_cast<OriginalEntity*>(ship->classNext))
    ship->flags = set != 0 ? ship->flags | kEntityNew : ship->flags & ~kEntityNew;
}

void TeardownOriginalCaribbeanMapView(void*) {
  DrawOriginalLoadingScreen();
  StopOriginalFourAudioChannels();
  ReleaseOriginalSoundTable(g_caribbeanMapSoundTable);
  ReleaseOriginalEntitiesByClassMask(kMapMarkerClassMask);
  DestroyAllOriginalControlRoots();
  g_currentUiRoot = nullptr;
  ResetAllOriginalEntityViewAnimations();
  memset(g_mapFlagAnimations, 0, sizeof g_mapFlagAnimations);
  ReleaseAnimationBundleHandle(&g_mapAnimationBundle);
  ReleaseSpriteBundleHandle(&g_mapAnimationSprites);
  ReleaseSpriteBundleHandle(&g_caribbeanMapSprites);
  SetOriginalActiveShipsNewFlag(0);
  if (g_audioEnabled != 0 && g_primaryAudioStreamActive != 0) FadeOriginalPrimaryAudioLevel(kMusicFadeStep);
  g_sailAmbientPlayed = 0;
  UpdateOriginalLoyaltyScore();
  if (DirectDrawContext* context = g_uiRenderContext) ReleaseMapFonts(context);
}

int RestoreOriginalCaribbeanMapView(void*) {
  RestoreOriginalSpriteBundleSurfaces(g_mapAnimationSprites);
  return 1;
}
