// The backdrop, the main menu with the new-game defaults it resets, and
// the panel switch and click sounds every start-up panel uses.
#include <cstring>

#include "audio/image_vars.h"
#include "frontend/new_game_panel.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "os/user_name.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "ships/ship_names.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kClickSoundEntry = 3;
constexpr uint32_t kRefusedSoundEntry = 4;
constexpr uint16_t kVersionEntry = 8, kVersionFrame = 3;
constexpr int32_t kVersionFont = 5;
constexpr RECT kVersionRectangle = {700, 0, 799, 50};

void PlayClickEntry(uint32_t entry) {
  RequestOriginalSound(g_uiClickSounds, static_cast<int32_t>(entry), g_pointerPositionX, g_pointerPositionY, 1, 0, 255,
                       0);
}

void AddVersionText(OriginalUiRoot* root) {
  OriginalControlNode* client = FindOriginalRootControl(root, kControlIdClient);
  OriginalControlNode* text = AppendOriginalChildNode(client);
  if (text == nullptr) return;
  text->left = kVersionRectangle.left, text->top = kVersionRectangle.top;
  text->right = kVersionRectangle.right, text->bottom = kVersionRectangle.bottom;
  text->value = OriginalPayloadOf(kStartupVersionText);
  text->flags |= kControlTextBuffer | static_cast<uint32_t>(kVersionFont) << 24 | kControlCentreX | kControlCentreY;
}

// The user's name through the replay door, so a replay names the captain
// as the recording did; the replayed bytes are cut and cleaned again.
int GetOriginalUserName(char* buffer, uint32_t size) {
  int found = OsGetUserName(buffer, size);
  found = static_cast<int>(ReplayValue("username.ok", static_cast<uint32_t>(found)));
  ReplayBytes("username", buffer, size);
  buffer[size - 1] = 0;
  return found && OsCopyUserName(buffer, buffer, size);
}

void DrawOfficerName(char* buffer, uint32_t size) {
  uint32_t surname = static_cast<uint32_t>(OriginalRand()) % kOfficerSurnameRows;
  uint32_t first = static_cast<uint32_t>(OriginalRand()) % kOfficerFirstNameRows;
  OriginalSnprintf(buffer, size, "%s %s", OriginalOfficerFirstName(first, 0), OriginalOfficerSurname(surname, 0));
}

void CopyName(char* field, uint32_t size, const char* name) {
  OriginalSnprintf(field, size, "%s", name != nullptr ? name : "");
}

}  // namespace

uint32_t StartupFramePayload(uint16_t entryIndex, uint16_t frame) {
  return OriginalBundleFramePayload(g_startupSpriteBundle, entryIndex, frame);
}

void PlayOriginalStartupClick() { PlayClickEntry(kClickSoundEntry); }

void PlayOriginalStartupRefusal() { PlayClickEntry(kRefusedSoundEntry); }

void SwitchOriginalStartupPanel(OriginalUiRoot* panel) {
  CloseOriginalControlRoot(g_activePanelRoot);
  g_activePanelRoot = ActivateOriginalControlRoot(panel, kPlaceLayout);
}

const char* DrawOriginalGenericShipName() {
  return g_shipNamesGeneric[static_cast<uint32_t>(OriginalRand()) & (kStartupShipNameCount - 1)];
}

void ResetOriginalStartupDefaults() {
  StartupDefaultsRecord& d = og_alias_g_startupDefaults;
  memset(&d, 0, sizeof d);
  d.startYear = ClampOriginalStartYear(static_cast<int16_t>(og_alias_g_defaultStartYear));
  d.startTown = og_alias_g_defaultStartPortIndex;
  if (!GetOriginalUserName(d.captainName, sizeof d.captainName)) DrawOfficerName(d.captainName, sizeof d.captainName);
  CopyName(d.flagshipName, sizeof d.flagshipName, DrawOriginalGenericShipName());
  d.flagshipClass = og_alias_g_defaultStartingShipClass;
}

void HandleStartupBackdropEvent(OriginalControlEvent* event) {
  if (event->code != kUiEventActivated) return;
  SetControlVisualPayloadAllStates(FindOriginalRootControl(event->root, 1),
                                   StartupFramePayload(kVersionEntry, kVersionFrame));
  AddVersionText(event->root);
}

void HandleStartupMainMenuEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    const char* captions[] = {"New Game", "Load Game", "Quit", "Options"};
    for (int32_t id = 1; id <= 4; ++id) SetOriginalControlTextById(event->root, id, captions[id - 1], 0);
    ResetOriginalStartupDefaults();
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr) return;
  switch (event->control->id) {
    case 1: PlayOriginalStartupClick(), SwitchOriginalStartupPanel(g_newGameUiRoot); break;
    case 2: PlayOriginalStartupClick(), SwitchOriginalStartupPanel(g_loadGameUiRoot); break;
    case 4: PlayOriginalStartupClick(), SwitchOriginalStartupPanel(g_optionsUiRoot); break;
    case 3:
      // Mended: without the prompt's window Quit did nothing; it quits at once.
      if (g_stdMessageUiRoot == nullptr) {
        QuitOriginalStartupMenu();
        break;
      }
      PlayOriginalStartupClick();
      ActivateOriginalControlRoot(g_stdMessageUiRoot, kPlaceCentred);
      break;
    default: break;
  }
}
