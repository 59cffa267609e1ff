// The battle's message ticker: messages enter at the right edge, the next
// one waits until its predecessor's tail has cleared the last 32 pixels,
// each moves by message speed x game speed a frame, one that has left on
// the left is released (one a frame), and the saved form round-trips.
#include "screens/battle/battle_ticker.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "battle_update_fixture.h"

namespace {

class BattleTicker : public BattleUpdateTest {
 protected:
  void SetUp() override {
    BattleUpdateTest::SetUp();
    LoadTrees();
    og_alias_g_messageSpeed = 2;
    g_gameSpeedLevel = 4;
  }
  void TearDown() override {
    ReleaseAllOriginalBattleMessages();
    og_alias_g_messageSpeed = 0;
    g_gameSpeedLevel = 0;
    BattleUpdateTest::TearDown();
  }
  static OriginalBattleMessageRecord* Append(const char* text, int32_t width, OriginalEntity* entity = nullptr) {
    OriginalBattleMessageRecord* m = AppendOriginalBattleMessage(text, entity);
    if (m != nullptr) m->textWidth = static_cast<uint32_t>(width);
    return m;
  }
  static void Frame() { DrawOriginalBattleMessageTicker(nullptr, nullptr, &ticker_); }
  static int32_t X(const OriginalBattleMessageRecord* m) { return static_cast<int32_t>(m->x); }

  static constexpr RECT ticker_{demo_battle::kTicker.left, demo_battle::kTicker.top, demo_battle::kTicker.right,
                                demo_battle::kTicker.bottom};
  static constexpr int32_t kEntry = demo_battle::kTicker.right + 1;
};

TEST_F(BattleTicker, AMessageEntersAtTheRightEdgeAndALongTextIsCut) {
  std::string longText(300, 'a');
  OriginalBattleMessageRecord* m = Append(longText.c_str(), 0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(X(m), kEntry);
  EXPECT_EQ(strlen(reinterpret_cast<const char*>(m->text)), 255u);
  EXPECT_EQ(g_battleMessageCount, 1u);
  EXPECT_EQ(g_battleMessageHead, m);
  g_activeViewId = kViewSailing;
  EXPECT_EQ(AppendOriginalBattleMessage("elsewhere", nullptr), nullptr);
  EXPECT_EQ(g_battleMessageCount, 1u);
}

TEST_F(BattleTicker, TheSecondMessageWaitsUntilTheFirstHasCleared32Pixels) {
  OriginalBattleMessageRecord* first = Append("first", 100);
  OriginalBattleMessageRecord* second = Append("second", 50);
  Frame();
  EXPECT_EQ(X(first), kEntry - 8) << "speed 2 at game speed 4";
  EXPECT_EQ(X(second), kEntry);
  // The first's right end (entry + 100 - 8n) reaches right - 32 in frame 17.
  for (int n = 2; n <= 16; ++n) Frame();
  EXPECT_EQ(X(second), kEntry) << "still 8 pixels short after 16 frames";
  Frame();
  EXPECT_EQ(X(first) + 100, kEntry + 100 - 8 * 17);
  EXPECT_LE(X(first) + 100, ticker_.right - 32);
  EXPECT_EQ(X(second), kEntry - 8) << "moves in the frame the first clears the gap";
}

TEST_F(BattleTicker, AMessagePastTheLeftEdgeIsReleasedOneAFrame) {
  OriginalBattleMessageRecord* first = Append("gone", 10);
  OriginalBattleMessageRecord* second = Append("gone too", 10);
  first->x = second->x = static_cast<uint32_t>(ticker_.left - 100);
  Frame();
  EXPECT_EQ(g_battleMessageCount, 1u);
  EXPECT_EQ(g_battleMessageHead, second);
  Frame();
  EXPECT_EQ(g_battleMessageCount, 0u);
  EXPECT_EQ(g_battleMessageHead, nullptr);
  Frame();  // an empty list draws nothing
}

TEST_F(BattleTicker, TheQueryFindsTheMessageCoveringTheX) {
  OriginalBattleMessageRecord* m = Append("here", 40);
  m->x = 100;
  struct {
    int32_t x;
    bool found;
  } const cases[] = {{99, false}, {100, true}, {140, true}, {141, false}};
  for (const auto& c : cases)
    EXPECT_EQ(QueryOriginalBattleMessageByHorizontalPosition(c.x), c.found ? m : nullptr) << c.x;
  ReleaseOriginalBattleMessage(nullptr);
  EXPECT_EQ(g_battleMessageCount, 1u);
  ReleaseOriginalBattleMessage(m);
  EXPECT_EQ(QueryOriginalBattleMessageByHorizontalPosition(120), nullptr);
}

// Appends from another thread while the frames move and release the list:
// every message is shown, passes and is released once.
TEST_F(BattleTicker, AppendsFromAnotherThreadWhileTheFramesRunLoseNothing) {
  constexpr int kMessages = 300;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int n = 0; n < kMessages; ++n) AppendOriginalBattleMessage("Another ship is sinking.", nullptr);
    done = true;
  });
  while (!done) Frame();
  writer.join();
  for (int frames = 0; g_battleMessageHead != nullptr && frames < 200000; ++frames) Frame();
  EXPECT_EQ(g_battleMessageHead, nullptr);
  EXPECT_EQ(g_battleMessageCount, 0u);
}

OriginalEntity* g_savedEntity = nullptr;
int32_t IndexOf(const OriginalEntity* e) { return e == g_savedEntity ? 7 : -1; }
OriginalEntity* EntityAt(int32_t index) { return index == 7 ? g_savedEntity : nullptr; }

TEST_F(BattleTicker, TheSavedFormRoundTripsXTheReservedWordsAndTheEntity) {
  g_savedEntity = &flagship_->header;
  OriginalBattleMessageRecord* m = Append("Revenge is sinking.", 30, g_savedEntity);
  m->x = 321, m->reserved0 = 0x11223344, m->reserved1 = 0x55667788;
  OriginalBattleMessageRecord* none = Append("no one", 30);
  uint8_t saved[2][kBattleMessageFileSize] = {};
  PackOriginalBattleMessageForSave(m, saved[0], IndexOf);
  PackOriginalBattleMessageForSave(none, saved[1], IndexOf);
  int32_t index = 0;
  memcpy(&index, saved[0] + 276, 4);
  EXPECT_EQ(index, 7);
  memcpy(&index, saved[1] + 276, 4);
  EXPECT_EQ(index, -1);
  ReleaseAllOriginalBattleMessages();
  EXPECT_EQ(g_battleMessageCount, 0u);

  OriginalBattleMessageRecord* back = RestoreOriginalBattleMessage(saved[0], kBattleMessageFileSize, EntityAt);
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(back->text), "Revenge is sinking.");
  EXPECT_EQ(back->x, 321u);
  EXPECT_EQ(back->reserved0, 0x11223344u);
  EXPECT_EQ(back->reserved1, 0x55667788u);
  EXPECT_EQ(back->entity, g_savedEntity);
  // An index that names no entity restores the text without one.
  index = 9;
  memcpy(saved[1] + 276, &index, 4);
  OriginalBattleMessageRecord* orphan = RestoreOriginalBattleMessage(saved[1], kBattleMessageFileSize, EntityAt);
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->entity, nullptr);
  EXPECT_EQ(RestoreOriginalBattleMessage(saved[0], kBattleMessageFileSize - 1, EntityAt), nullptr) << "short";
  // Outside the battle view nothing is restored.
  g_activeViewId = kViewSailing;
  EXPECT_EQ(RestoreOriginalBattleMessage(saved[0], kBattleMessageFileSize, EntityAt), nullptr);
  g_activeViewId = kViewBattle;
  g_savedEntity = nullptr;
}

}  // namespace
