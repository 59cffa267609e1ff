// The log book's missions panel: the town, the date and the description of
// the mission a governor gave, wrapped inside control 1.
#include "entity/entity.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "world/calendar.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kMissionText = 1;
// g_overlayListSeparatorText, g_separatorText.
constexpr const char kListSeparator[] = ":";
constexpr const char kLineBreak[] = "\n";

// The date record followed by the day byte the date format reads: the
// grant time lies behind the player record, not inside it.
struct GrantedDate {
  OriginalCalendarDate date;
  OriginalClockTime time;
};

// Mended: a town index from saved data outside the names reads no name.
const char* MissionTownName() {
  int32_t town = og_alias_g_missionEntity.town;
  return town >= 0 && static_cast<uint32_t>(town) <= kEuropeNameIndex ? g_townNames[town] : "";
}

const char* MissionDescription() {
  const char* text = EntityFromLink<const char>(og_alias_g_missionEntity.briefText);
  return text != nullptr ? text : "";
}

// Mended: the composed text is cut to its 4,096-byte buffer.
void ComposeMissionText() {
  GrantedDate granted{};
  granted.date.year = static_cast<int16_t>(og_alias_g_missionGrantedDate);
  granted.date.month = og_alias_g_missionGrantedMonth;
  granted.date.weekday = og_alias_g_missionGrantedWeekday;
  granted.time = og_alias_g_missionGrantedTime;
  char date[64];
  FormatOriginalCalendarDate(date, &granted.date);
  OriginalSnprintf(g_missionOverlayText, sizeof g_missionOverlayText, "%s%s%s%s%s%s", MissionTownName(), kListSeparator,
                   kLineBreak, date, kLineBreak, MissionDescription());
}

}  // namespace

void HandleMissionsOverlayEvent(OriginalControlEvent* event) {
  if (event->code != kUiEventActivated || og_alias_g_missionEntity.active == 0) return;
  ComposeMissionText();
  OriginalControlNode* text = FindOriginalRootControl(event->root, kMissionText);
  if (text == nullptr) return;
  BindOriginalControlText(text, nullptr);
  BindOriginalControlText(text, g_missionOverlayText);
  text->flags |= kControlWrapText;
}
