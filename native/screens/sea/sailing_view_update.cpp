// The sailing view's step, the chart marker and the modal pause.
#include "audio/audio_streams.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/line.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kKeyRight = 0x27;
constexpr uint32_t kKeyLeft = 0x25;
constexpr uint32_t kKeyDown = 0x8000;
constexpr int32_t kSteeringStep = 16;
constexpr uint32_t kStraightAheadFlags = 0x8;
constexpr int32_t kKindStraightAhead = 0;
constexpr uint32_t kShipSteeringCleared = 0x100 | 0x20000;
constexpr uint32_t kThunderWind = 128;
constexpr int32_t kEffectAttempts = 5;
constexpr int32_t kChartWorldWidth = 245760000;
constexpr int32_t kChartWorldHeight = 163840000;

uint32_t Cadence() { return static_cast<uint32_t>(og_pack_g_currentEntityCadence); }

void Steer(OriginalShip* flagship, int32_t turn) {
  flagship->wantedHeading = static_cast<uint8_t>(flagship->header.heading + turn);
  uint32_t depth = flagship->header.actionRoot.value;
  AddOriginalShipCallbackAction(flagship, kStraightAheadFlags, depth, RunOriginalShipAction004c5cc0,
                                kKindStraightAhead);
  flagship->header.flags = (flagship->header.flags | kShipUnderWay) & ~kShipSteeringCleared;
  ClearOriginalFleetFlag400(flagship);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSailingCourseSet, __ATOMIC_ACQ_REL);
  if (auto* marker = static_cast<OriginalControlNode*>(g_navigationRecords[kHeadingMarkerRecord].control))
    marker->flags &= ~kControlHidden;
}

void ReadSteeringKeys(OriginalShip* flagship) {
  if (flagship == nullptr) return;
  if ((GetAsyncKeyState(kKeyRight) & kKeyDown) != 0)
    Steer(flagship, kSteeringStep);
  else if ((GetAsyncKeyState(kKeyLeft) & kKeyDown) != 0)
    Steer(flagship, -kSteeringStep);
}

void FollowHeading(OriginalShip* flagship) {
  SailingNavigationRecord& heading = g_navigationRecords[kHeadingMarkerRecord];
  if (flagship != nullptr) heading.targetHeading = flagship->header.heading;
  auto* marker = static_cast<const OriginalControlNode*>(heading.control);
  if (marker != nullptr && (marker->flags & kControlHidden) != 0)
    heading.shownHeading = heading.targetHeading = g_navigationRecords[kArrivalCompassRecord].shownHeading;
}

void StartThunder(const OriginalShip* flagship) {
  if (flagship == nullptr || flagship->windStrength <= kThunderWind || Cadence() % 128 != 0) return;
  RequestOriginalSecondaryAudioStream(g_sailAmbientAudioChoices[OriginalRand() % 3], 0);
}

void RunWorld(const OriginalShip* flagship) {
  UpdateOriginalBattleCameraTracking();
  UpdateActiveEntitiesAndAnimations();
  if (Cadence() % 8 == 0) CreateOriginalSailingAnimationEffect();
  for (int32_t i = 0; i < kEffectAttempts; ++i) CreateOriginalSailingPixelEffect();
  if (Cadence() % 32 == 0) RefreshOriginalSailingArrivalControls();
  StartThunder(flagship);
}

void AimArrivalCompass(OriginalShip* flagship) {
  OriginalEntityActionNode* action = flagship != nullptr ? OriginalSailingVoyageAction(flagship) : nullptr;
  if (action == nullptr) return;
  auto x = static_cast<int32_t>(*OriginalActionParameter(action, 0));
  auto y = static_cast<int32_t>(*OriginalActionParameter(action, 1));
  g_navigationRecords[kArrivalCompassRecord].targetHeading =
      CalculateOriginalByteHeading(x >> 4, y >> 4, EntityX(&flagship->header) >> 4, EntityY(&flagship->header) >> 4);
}

}  // namespace

void PlaceOriginalSailingChartMarker() {
  OriginalControlNode* chart = FindOriginalRootControl(g_currentUiRoot, kSailingChartControl);
  OriginalControlNode* marker = FindOriginalRootControl(g_currentUiRoot, kSailingChartMarkerControl);
  if (chart == nullptr || marker == nullptr) return;
  int32_t width = chart->right - chart->left + 1, height = chart->bottom - chart->top + 1;
  int32_t x = chart->left + OriginalMulDiv(g_cameraOriginX, width, kChartWorldWidth);
  int32_t y = chart->top + OriginalMulDiv(g_cameraOriginY, height, kChartWorldHeight);
  auto* frame = EntityFromLink<const OriginalSpriteFrame>(marker->visualPayloads[0]);
  int32_t w = frame != nullptr ? static_cast<int32_t>(frame->width) : 1;
  int32_t h = frame != nullptr ? static_cast<int32_t>(frame->height) : 1;
  marker->left = x - w / 2, marker->top = y - h / 2;
  marker->right = marker->left + w - 1, marker->bottom = marker->top + h - 1;
}

void UpdateSailingView(void*) {
  if (g_currentUiRoot == nullptr) {
    if (g_pendingViewCallback == nullptr) RequestOriginalView(InitializeCaribbeanMapView);
    g_activeSimState = kSimStopped;
    return;
  }
  OriginalShip* flagship = OriginalPrimaryShip();
  ReadSteeringKeys(flagship);
  FollowHeading(flagship);
  if (g_activeSimState == kSimSailing)
    RunWorld(flagship);
  else
    QueueOriginalActiveEntitiesUnchanged(AppendOriginalEntityToDrawQueue);
  AimArrivalCompass(flagship);
  UpdateOriginalSailingNearbyFleets();
  OriginalEntity* selected = g_nearbyEntities[g_selectedNearbyIndex];
  g_sailingFlagRecords[kOtherSignalFlagRecord].ownerEntity = EntityLink(selected);
  PlaceOriginalSailingChartMarker();
  ShowOriginalScoreControls(kSailingFameControl, kSailingInfamyControl, kSailingCashControl);
  RefreshOriginalSailingNavigationTargets();
  UpdateOriginalSailingWeatherControls();
  UpdateOriginalSailingNavigationMarkers();
}

void ShowOriginalScoreControls(int32_t fameId, int32_t infamyId, int32_t hoardId) {
  char text[32];
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(og_alias_g_playerScoreTotal));
  SetOriginalControlTextById(g_currentUiRoot, fameId, text, 0);
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(og_alias_g_visitScore));
  SetOriginalControlTextById(g_currentUiRoot, infamyId, text, 0);
  OriginalSnprintf(text, sizeof text, "$%d", static_cast<int32_t>(og_alias_g_playerCashOnHand));
  SetOriginalControlTextById(g_currentUiRoot, hoardId, text, 0);
}

void SuspendOriginalSailingUpdatesForModal() {
  if (g_activeSimState != kSimSailing) return;
  g_activeSimState = kSimStopped;
  if (g_currentUiRoot != nullptr) g_currentUiRoot->flags |= kRootInputBlocked;
}

void ResumeOriginalSailingUpdatesAfterModal() {
  if (g_activeSimState != kSimStopped) return;
  g_activeSimState = kSimSailing;
  if (g_currentUiRoot != nullptr) g_currentUiRoot->flags &= ~kRootInputBlocked;
}
