#include <cctype>

#include "frontend/hall_of_fame.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "gfx/control.h"
#include "runtime/format.h"
#include "shell/image_vars.h"

namespace {

constexpr int32_t kOk = 99, kInfamyHeading = 6;

void SetText(OriginalUiRoot* root, int32_t id, const char* text) { SetOriginalControlTextById(root, id, text, 0); }

void SetNumber(OriginalUiRoot* root, int32_t id, uint32_t value) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", static_cast<int32_t>(value));
  SetText(root, id, text);
}

// The heading is kept in capitals and shown as a word: "INFAMY" -> "Infamy".
void SetInfamyHeading(OriginalUiRoot* root, int32_t id) {
  char heading[] = "INFAMY";
  for (char* c = heading; *c != 0; ++c) *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));
  heading[0] = static_cast<char>(toupper(static_cast<unsigned char>(heading[0])));
  SetText(root, id, heading);
}

const char* EndLabel(uint32_t code) {
  if (code < kCareerEndRetired || code > kCareerEndHanged) return "";
  const char* label = g_sharedLabelStrings[code];
  return label != nullptr ? label : "";
}

// The panel's title and headings, 1 to 7.
constexpr int32_t kPanelHeadingIds[kHallOfFameHeadingCount] = {1, 2, 3, 4, 5, kInfamyHeading, 7};

void Activate(OriginalUiRoot* root) {
  EnterOriginalCareerInHallOfFame();
  ShowOriginalHallOfFameRows(root, g_hallOfFameRows, kPanelHeadingIds);
  SetText(root, kOk, "OK");
}

}  // namespace

void ShowOriginalHallOfFameRows(OriginalUiRoot* root, const HallOfFameRow* rows, const int32_t* headingIds) {
  SetText(root, headingIds[0], "Dadedar Hall Of Fame");
  SetText(root, headingIds[1], "Name");
  SetText(root, headingIds[2], "Career");
  SetText(root, headingIds[3], "Flagship");
  SetText(root, headingIds[4], "Fame");
  SetInfamyHeading(root, headingIds[5]);
  SetText(root, headingIds[6], "End");
  for (uint32_t r = 0; r < kHallOfFameRowCount; ++r) {
    const HallOfFameRow& row = rows[r];
    int32_t id = static_cast<int32_t>(10 * (r + 1));
    SetText(root, id, row.name);
    SetText(root, id + 1, row.career);
    SetText(root, id + 2, row.flagship);
    SetNumber(root, id + 3, row.fame);
    SetNumber(root, id + 4, row.infamy);
    SetText(root, id + 5, EndLabel(row.endCode));
  }
}

void HandleStartupHallOfFameEvent(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    Activate(event->root);
    return;
  }
  if (event->code != kUiEventReleased || event->control == nullptr || event->control->id != kOk) return;
  PlayOriginalStartupClick();
  SwitchOriginalStartupPanel(g_creditsUiRoot);
  WriteOriginalHallOfFame();
}
