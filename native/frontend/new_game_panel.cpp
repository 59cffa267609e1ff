#include "frontend/new_game_panel.h"

#include <cstring>

#include "frontend/new_game.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/text_edit.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

// Control ids of the panel.
constexpr int32_t kCaptainLabel = 2, kCaptainName = 3, kFlagshipLabel = 5, kFlagshipName = 6;
constexpr int32_t kEarlierYear = 8, kYearLabel = 9, kLaterYear = 10, kTownLabel = 12;
constexpr int32_t kMainMenu = 14, kBegin = 15, kDescription = 16;
constexpr int16_t kPortRoyalFromYear = 1660, kNassauFromYear = 1691;
constexpr float kAmmunitionUnit = 2048.0f;

StartupDefaultsRecord& Defaults() { return og_alias_g_startupDefaults; }

void SetText(OriginalUiRoot* root, int32_t id, const char* text) { SetOriginalControlTextById(root, id, text, 0); }

void SetNumber(OriginalUiRoot* root, int32_t id, const char* format, double value, bool real) {
  char text[32];
  if (real)
    OriginalSnprintf(text, sizeof text, format, value);
  else
    OriginalSnprintf(text, sizeof text, format, static_cast<int32_t>(value));
  SetText(root, id, text);
}

void EditName(OriginalUiRoot* root, int32_t id) {
  BeginOriginalControlTextEdit(FindOriginalRootControl(root, id),
                               id == kCaptainName ? kCaptainNameCapacity : kFlagshipNameCapacity);
}

// A name into its record field; the rest of the field stays zero, as the
// main menu's reset leaves it, so the saved block carries no stale bytes.
void StoreName(char* field, size_t size, const char* name) {
  memset(field, 0, size);
  OriginalSnprintf(field, size, "%s", name);
}

// The caption of a name control into a record field.
void TakeName(OriginalUiRoot* root, int32_t id, char* field, size_t size) {
  OriginalControlNode* control = FindOriginalRootControl(root, id);
  if (control != nullptr) StoreName(field, size, control->caption);
}

void ShowStartTown(OriginalUiRoot* root) {
  Defaults().startTown = OriginalStartTownOfYear(Defaults().startYear);
  SetText(root, kTownLabel, g_townNames[Defaults().startTown]);
}

void UpdateDescription(OriginalUiRoot* root) {
  ReleaseOriginalStartupDescription();
  char path[32];
  OriginalSnprintf(path, sizeof path, kStartYearDescriptionFormat, static_cast<int32_t>(Defaults().startYear));
  g_startupDescriptionText = LoadOriginalStartupDescriptionFile(path);
  BindOriginalControlText(FindOriginalRootControl(root, kDescription), g_startupDescriptionText);
}

void UpdateYear(OriginalUiRoot* root) {
  SetNumber(root, kYearLabel, "%d", Defaults().startYear, false);
  UpdateDescription(root);
  ShowStartTown(root);
}

void FillCrewAndStores(OriginalUiRoot* root) {
  struct Figure {
    int32_t label;
    const char* caption;
    int32_t value;
  } figures[] = {{51, "Sailors", og_alias_g_startingSailorsCount},
                 {55, "Gunners", og_alias_g_startingGunnersCount},
                 {59, "Marines", og_alias_g_startingMarinesCount},
                 {57, "Cannons", og_alias_g_startingCannonsCount}};
  for (const Figure& f : figures) {
    SetText(root, f.label, f.caption);
    SetNumber(root, f.label + 1, "%d", f.value, false);
  }
  SetText(root, 53, "Food");
  SetText(root, 54, "12.0");
  SetText(root, 61, "Ammunition");
  SetNumber(root, 62, "%.1f", static_cast<float>(og_alias_g_startingAmmunitionUnits) / kAmmunitionUnit, true);
}

void Activate(OriginalUiRoot* root) {
  ShowStartTown(root);
  SetText(root, 1, "Enter your name");
  SetText(root, kCaptainName, Defaults().captainName);
  SetText(root, 4, "Name your flagship");
  SetText(root, kFlagshipName, Defaults().flagshipName);
  SetText(root, 7, "Select a start year");
  SetNumber(root, kYearLabel, "%d", Defaults().startYear, false);
  SetText(root, 11, "You will start in");
  SetText(root, kMainMenu, "Main Menu");
  SetText(root, kBegin, "Begin");
  FillCrewAndStores(root);
  UpdateDescription(root);
  EditName(root, kCaptainName);
}

void StepYear(OriginalUiRoot* root, int16_t step) {
  int16_t year = static_cast<int16_t>(Defaults().startYear);
  if (step < 0 ? year <= kFirstStartYear : year >= kLastStartYear) {
    PlayOriginalStartupRefusal();
    return;
  }
  PlayOriginalStartupClick();
  Defaults().startYear = static_cast<uint16_t>(year + step);
  UpdateYear(root);
}

void Pressed(OriginalUiRoot* root, int32_t id) {
  switch (id) {
    case kCaptainLabel:
    case kCaptainName: PlayOriginalStartupClick(), EditName(root, kCaptainName); break;
    case kFlagshipLabel:
    case kFlagshipName: PlayOriginalStartupClick(), EditName(root, kFlagshipName); break;
    case kEarlierYear: StepYear(root, -kStartYearStep); break;
    case kLaterYear: StepYear(root, kStartYearStep); break;
    default: break;
  }
}

void Begin(OriginalUiRoot* root) {
  PlayOriginalStartupClick();
  TakeName(root, kCaptainName, Defaults().captainName, sizeof Defaults().captainName);
  TakeName(root, kFlagshipName, Defaults().flagshipName, sizeof Defaults().flagshipName);
  if (Defaults().flagshipName[0] == 0)
    StoreName(Defaults().flagshipName, sizeof Defaults().flagshipName, DrawOriginalGenericShipName());
  RequestOriginalView(InitializeOriginalNewGameTransition);
}

void Released(OriginalUiRoot* root, int32_t id) {
  switch (id) {
    case kCaptainName:
      TakeName(root, kCaptainName, Defaults().captainName, sizeof Defaults().captainName);
      EditName(root, kFlagshipName);
      break;
    case kFlagshipName:
      TakeName(root, kFlagshipName, Defaults().flagshipName, sizeof Defaults().flagshipName);
      EditName(root, kCaptainName);
      break;
    case kMainMenu:
      PlayOriginalStartupClick();
      // Mended: the name edit ends with the panel; left running, it took the
      // keys of the main menu and its quit prompt.
      EndOriginalControlTextEdit();
      SwitchOriginalStartupPanel(g_mainMenuUiRoot);
      break;
    case kBegin: Begin(root); break;
    default: break;
  }
}

}  // namespace

uint16_t ClampOriginalStartYear(int32_t year) {
  if (year < kFirstStartYear) return kFirstStartYear;
  if (year > kLastStartYear) return kLastStartYear;
  return static_cast<uint16_t>(year);
}

uint8_t OriginalStartTownOfYear(int32_t year) {
  if (year < kPortRoyalFromYear) return kStartTownTortuga;
  return year < kNassauFromYear ? kStartTownPortRoyal : kStartTownNassau;
}

void HandleStartupNewGameEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    Activate(event->root);
    return;
  }
  if (event->control == nullptr) return;
  if (event->code == kUiEventPressed) Pressed(event->root, event->control->id);
  if (event->code == kUiEventReleased) Released(event->root, event->control->id);
}
