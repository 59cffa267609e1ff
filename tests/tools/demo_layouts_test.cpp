// The demo tree's layouts give every id a handler fills to one control of
// its window: a lookup by id finds the first in the tree, so a second
// control with that id (a panel's backdrop, say) takes the text, the slider
// or the picture meant for the other and leaves that one empty.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/battle_files.h"
#include "fixtures/endgame_files.h"
#include "fixtures/logbook_files.h"
#include "fixtures/map_files.h"
#include "fixtures/sailing_view_files.h"
#include "fixtures/startup_menu_files.h"
#include "fixtures/victory_files.h"

namespace {

void CountIds(const QxtLayout& layout, uint32_t first, uint32_t count, std::map<int32_t, int>* ids) {
  for (uint32_t i = first; i < first + count && i < layout.pool.size(); ++i) {
    const QxtControl& c = layout.pool[i];
    ++(*ids)[c.id];
    CountIds(layout, c.firstChild, c.childCount, ids);
  }
}

void ExpectIdsOnce(const char* file, const QxtLayout& layout) {
  for (const QxtWindow& w : layout.windows) {
    std::map<int32_t, int> ids;
    CountIds(layout, w.firstControl, w.controlCount, &ids);
    for (const auto& [id, count] : ids) EXPECT_EQ(count, 1) << file << " window " << w.name << " id " << id;
  }
}

TEST(DemoLayouts, NoTwoControlsOfAWindowShareAnId) {
  ExpectIdsOnce("su.qxt", DemoStartupLayout());
  ExpectIdsOnce("Credit.qxt", DemoCreditsLayout());
  ExpectIdsOnce("lb.qxt", DemoLogBookLayout());
  ExpectIdsOnce("eg.qxt", DemoEndgameLayout());
  ExpectIdsOnce("ms2.qxt", DemoMapLayout());
  ExpectIdsOnce("ss.qxt", DemoSailingLayout());
  ExpectIdsOnce("bs.qxt", DemoBattleLayout());
  ExpectIdsOnce("vs.qxt", DemoVictoryLayout());
}

}  // namespace
