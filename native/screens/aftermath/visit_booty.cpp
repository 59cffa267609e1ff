#include "screens/aftermath/visit_booty.h"

#include <cstdarg>

#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/aftermath/image_vars.h"
#include "shell/panel_controls.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kCaption = 1, kReport = 503;
constexpr float kWholeTon = 1.0f;
constexpr double kStoredUnits = 1.0 / 2048.0;

// The report grows piece by piece. Mended: each piece is formatted bounded
// to what is left of the 4,096 bytes, so no dock can run it past its end.
class Report {
 public:
  Report() { g_townActionReportText[0] = '\0'; }
  void Add(const char* format, ...) {
    if (used_ + 1 >= kTownActionReportBytes) return;
    va_list arguments;
    va_start(arguments, format);
    int n = OriginalVsnprintf(g_townActionReportText + used_, kTownActionReportBytes - used_, format, arguments);
    va_end(arguments);
    if (n > 0) used_ += static_cast<uint32_t>(n);
    if (used_ >= kTownActionReportBytes) used_ = kTownActionReportBytes - 1;
  }

 private:
  uint32_t used_ = 0;
};

void AddGoods(Report& report, const OriginalPostBattleRecord& dock) {
  bool any = false;
  for (float amount : dock.goods) any = any || amount >= kWholeTon;
  if (!any) return;
  report.Add("%s.", "Looted cargo and weapons stored on the dock");
  for (uint32_t c = 0; c < 14; ++c)
    if (dock.goods[c] >= kWholeTon) report.Add("\n%s %4.2f", g_commodityNames[c], static_cast<double>(dock.goods[c]));
  report.Add("\n");
}

void AddArms(Report& report, const OriginalPostBattleRecord& dock) {
  struct Arms {
    int32_t count;
    const char* name;
  };
  const Arms arms[] = {{dock.muskets, "Musket"}, {dock.pistols, "Pistol"}, {dock.grenades, "Grenade"}};
  bool any = false;
  for (const Arms& a : arms) {
    if (a.count == 0) continue;
    report.Add("\n%d %s", a.count, a.name);
    any = true;
  }
  if (dock.shot > 0.0f) {
    report.Add("\n%.1f %s", dock.shot * kStoredUnits, "Gunpowder");
    any = true;
  }
  if (any) report.Add("\n");
}

void AddLosses(Report& report) {
  struct Loss {
    int32_t count;
    const char* who;
  };
  const Loss losses[] = {
      {g_unitLossCountB, "civilians"}, {g_unitLossCountA, "soldiers"}, {g_landPartyLossCount, "of your men"}};
  bool any = false;
  for (const Loss& loss : losses) {
    if (loss.count <= 0) continue;
    report.Add("\n%d %s ", loss.count, loss.who);
    any = true;
  }
  if (any) report.Add("%s.", "Were lost during the battle");
}

}  // namespace

void FormatOriginalVictoryBootyText() {
  const OriginalPostBattleRecord& dock = og_alias_g_dockBattleRecord;
  Report report;
  AddGoods(report, dock);
  AddArms(report, dock);
  AddLosses(report);
}

void HandleOriginalVisitBooty(OriginalControlEvent* event) {
  if (event == nullptr || event->code != kUiEventActivated) return;
  char caption[64];
  OriginalSnprintf(caption, sizeof caption, "%s.", "The town has surrendered to you");
  SetOriginalControlTextById(event->root, kCaption, caption, 0);
  OriginalControlNode* report = FindOriginalRootControl(event->root, kReport);
  if (report == nullptr) return;
  BindOriginalControlText(report, g_townActionReportText);
  FormatOriginalVictoryBootyText();
}
