#include "pointer_fixture.h"

namespace {

constexpr int32_t kA = 1, kB = 2, kClient = kControlIdClient;

class PointerStateTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    root_ = OpenRoot(0, 100, 100, 399, 299);
    a_ = AddControl(root_, kA, kControlClickable | kControlHoverHighlight, 20, 40, 59, 59);   // 120..159, 140..159
    b_ = AddControl(root_, kB, kControlClickable | kControlHoverHighlight, 70, 40, 109, 59);  // 170..209
    PollAt(10, 10);
    g_events.clear();
  }
  static std::vector<RecordedEvent> Take() {
    std::vector<RecordedEvent> events = g_events;
    g_events.clear();
    return events;
  }
  OriginalUiRoot* root_ = nullptr;
  OriginalControlNode* a_ = nullptr;
  OriginalControlNode* b_ = nullptr;
};

TEST_F(PointerStateTest, EnterAndLeaveFollowThePointer) {
  PollAt(130, 150);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventRootEntered, 0}, {kUiEventEnter, kA}}));
  EXPECT_NE(a_->flags & kControlHover, 0u);
  PollAt(131, 150);
  EXPECT_TRUE(Take().empty());
  PollAt(180, 150);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventLeave, kA}, {kUiEventEnter, kB}}));
  EXPECT_EQ(a_->flags & kControlHover, 0u);
  PollAt(10, 10);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventLeave, kB}}));
  EXPECT_EQ(g_uiCurrentNode, nullptr);
}

TEST_F(PointerStateTest, PressActsOnceAndPressReleaseReleasesOnlyOverTheControl) {
  PollAt(130, 150);
  Take();
  Poll(0, 0, true);
  Poll(0, 0, true);
  Poll(0, 0, false);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventPressed, kA}}));

  a_->flags |= kControlPressRelease;
  Poll(0, 0, true);
  EXPECT_EQ(g_uiPointerState, kPointerTrackingPress);
  EXPECT_NE(a_->flags & kControlPressed, 0u);
  Poll(0, 0, false);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventPressed, kA}, {kUiEventReleased, kA}}));
  EXPECT_EQ(g_uiPointerState, kPointerHover);

  // Released elsewhere: no release, only leave and enter.
  Poll(0, 0, true);
  PollAt(180, 150, true);
  EXPECT_EQ(a_->flags & kControlPressed, 0u);
  PollAt(130, 150, true);
  EXPECT_NE(a_->flags & kControlPressed, 0u);
  PollAt(180, 150, false);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventPressed, kA}, {kUiEventLeave, kA}, {kUiEventEnter, kB}}));
  EXPECT_EQ(g_uiCurrentNode, b_);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
}

TEST_F(PointerStateTest, AutoRepeatActsEvery200Ms) {
  a_->flags |= kControlAutoRepeat;
  PollAt(130, 150);
  Take();
  Poll(0, 0, true);
  int presses[] = {1, 1, 2, 2, 3};
  uint32_t steps[] = {0, 199, 1, 150, 50};
  int count = 0;
  for (int i = 0; i < 5; ++i) {
    Advance(steps[i]);
    Poll(0, 0, true);
    for (const RecordedEvent& e : Take()) count += e.code == kUiEventPressed;
    EXPECT_EQ(count, presses[i]) << i;
  }
}

TEST_F(PointerStateTest, RightPressOnPopupsAndPressesWhilePopupsAreOpen) {
  a_->flags |= kControlRightClick;
  OriginalUiRoot* popup = OpenRoot(kRootPopup, 500, 100, 599, 199);
  OriginalControlNode* item = AddControl(popup, 7, kControlClickable | kControlRightClick, 10, 10, 49, 29);
  (void)item;
  PollAt(520, 120);
  Take();
  Poll(0, 0, false, true);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventRightPressed, 7}, {kUiEventClosed, 0}}));
  EXPECT_EQ(popup->flags & kRootOpen, 0u);
  Poll(0, 0, false, false);

  // A right press in a plain root while a popup is open only closes it.
  ActivateOriginalControlRoot(popup, kPlaceLayout);
  PollAt(130, 150);
  Take();
  Poll(0, 0, false, true);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventClosed, 0}}));
  Poll(0, 0, false, false);
  Poll(0, 0, false, true);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventRightPressed, kA}}));
  Poll(0, 0, false, false);

  // The same for a left press; the next press acts.
  ActivateOriginalControlRoot(popup, kPlaceLayout);
  PollAt(130, 150);
  Take();
  Poll(0, 0, true);
  Poll(0, 0, false);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventClosed, 0}}));
  Poll(0, 0, true);
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventPressed, kA}}));
}

TEST_F(PointerStateTest, TooltipOpensAfter500MsAtRestAndClosesAfter4000) {
  OriginalUiRootDescriptor d{};
  d.flags = kRootKeepOnScreen | kRootPopup;
  d.right = d.bottom = 50;
  g_tooltipWindowRoot = CreateOriginalUiRoot(&d, &g_tooltipWindowRoot);
  ASSERT_NE(g_tooltipWindowRoot, nullptr);
  PollAt(130, 150);
  std::strcpy(g_tooltipTextBuffer, "tip");
  Poll(1, 0);  // the rest starts now
  Advance(500);
  Poll();
  EXPECT_EQ(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  Advance(1);
  Poll();
  EXPECT_NE(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(g_tooltipWindowRoot->top, g_pointerPositionY + 30);
  Advance(4000);
  Poll();
  EXPECT_NE(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  Advance(1);
  Poll();
  EXPECT_EQ(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(g_tooltipTextBuffer[0], 0);

  // Moving onto another control closes an open tooltip at once.
  std::strcpy(g_tooltipTextBuffer, "tip");
  Advance(600);
  Poll();
  ASSERT_NE(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  PollAt(180, 150);
  EXPECT_EQ(g_tooltipWindowRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(g_tooltipTextBuffer[0], 0);
}

// Handlers that destroy what the machine holds: it goes back to hovering
// and never reads the freed records (the sanitizer build checks).
OriginalUiRoot* g_doomed;
void DestroyRootOnEnter(OriginalControlEvent* e) {
  if (e->code == kUiEventEnter) DestroyOriginalControlRoot(g_doomed);
}
void DestroyControlOnPress(OriginalControlEvent* e) {
  if (e->code == kUiEventPressed) DestroyOriginalControlNode(e->control);
}
void DestroyNextOnLeave(OriginalControlEvent* e) {
  if (e->code == kUiEventLeave) DestroyOriginalControlNode(e->control->next);
}

TEST_F(PointerStateTest, HandlersThatDestroyTheirRootOrControl) {
  g_doomed = root_;
  g_eventHook = DestroyRootOnEnter;
  PollAt(130, 150, true);
  EXPECT_EQ(g_uiRootListCount, 0);
  EXPECT_EQ(g_topmostUiRoot, nullptr);
  EXPECT_EQ(g_uiCurrentNode, nullptr);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  Poll(0, 0, false);

  root_ = OpenRoot(0, 100, 100, 399, 299);
  a_ = AddControl(root_, kA, kControlClickable | kControlPressRelease, 20, 40, 59, 59);
  g_eventHook = DestroyControlOnPress;
  PollAt(130, 150);
  Poll(0, 0, true);
  EXPECT_EQ(g_uiCurrentNode, nullptr);
  EXPECT_EQ(g_uiPointerState, kPointerHover);
  Poll(0, 0, false);

  // The leave handler destroys the control the pointer is entering.
  a_ = AddControl(root_, kA, 0, 20, 40, 59, 59);
  b_ = AddControl(root_, kB, 0, 70, 40, 109, 59);
  PollAt(130, 150);
  g_eventHook = DestroyNextOnLeave;
  PollAt(180, 150);
  EXPECT_EQ(g_uiCurrentNode, nullptr);
  g_eventHook = nullptr;
  PollAt(130, 150);
  EXPECT_EQ(g_uiCurrentNode, a_);
}

// With the pointer at rest the poll keeps its last answer; every change to
// the roots, made as the game makes them (under the UI lock, or by a
// handler), gives the fresh one at the next poll. Off A the pointer is over
// the root's client area.
OriginalControlNode* g_hiddenByHandler;
void HideOnPoll(OriginalControlEvent* e) {
  if (e->code == kUiEventPointerPoll && g_hiddenByHandler != nullptr) g_hiddenByHandler->flags |= kControlHidden;
  g_hiddenByHandler = nullptr;
}

TEST_F(PointerStateTest, AtRestTheAnswerAfterAChangeToTheRootsIsTheFreshOne) {
  root_->flags &= ~kUiEventPointerPoll;  // no handler runs on every poll
  PollAt(130, 150);
  ASSERT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventRootEntered, 0}, {kUiEventEnter, kA}}));
  static OriginalUiRoot* root;
  static OriginalUiRoot* over;
  static OriginalControlNode* a;
  static OriginalControlNode* top;
  root = root_;
  a = a_;
  over = nullptr;
  top = nullptr;
  struct Step {
    const char* what;
    void (*change)();
    std::vector<RecordedEvent> events;
  } steps[] = {
      {"nothing", [] {}, {}},
      {"A hidden", [] { a->flags |= kControlHidden; }, {{kUiEventLeave, kA}, {kUiEventEnter, kClient}}},
      {"A shown", [] { a->flags &= ~kControlHidden; }, {{kUiEventLeave, kClient}, {kUiEventEnter, kA}}},
      {"A disabled", [] { a->flags |= kControlDisabled; }, {{kUiEventLeave, kA}}},
      {"A enabled", [] { a->flags &= ~kControlDisabled; }, {{kUiEventEnter, kA}}},
      {"A moved away", [] { a->left += 100, a->right += 100; }, {{kUiEventLeave, kA}, {kUiEventEnter, kClient}}},
      {"A moved back", [] { a->left -= 100, a->right -= 100; }, {{kUiEventLeave, kClient}, {kUiEventEnter, kA}}},
      {"the root moved away", [] { root->left += 300, root->right += 300; }, {{kUiEventLeave, kA}}},
      {"the root moved back",
       [] { root->left -= 300, root->right -= 300; },
       {{kUiEventRootEntered, 0}, {kUiEventEnter, kA}}},
      {"a root opened over it",
       [] { over = OpenRoot(0, 110, 130, 199, 199, kAllEvents & ~kUiEventPointerPoll); },
       {{kUiEventRootLeft, 0}, {kUiEventRootEntered, 0}, {kUiEventLeave, kA}, {kUiEventEnter, kClient}}},
      {"that root closed", [] { CloseOriginalControlRoot(over); }, {{kUiEventRootEntered, 0}, {kUiEventEnter, kA}}},
      {"a control added over A",
       [] {
         top = AppendOriginalRootNode(root);
         top->id = kB;
         top->right = top->bottom = 99;
       },
       {{kUiEventLeave, kA}, {kUiEventEnter, kB}}},
      {"that control destroyed", [] { DestroyOriginalControlNode(top); }, {{kUiEventEnter, kA}}},
      {"the current control forgotten", [] { g_uiCurrentNode = nullptr; }, {{kUiEventEnter, kA}}},
  };
  for (const Step& step : steps) {
    EnterOriginalUiLock();
    step.change();
    LeaveOriginalUiLock();
    Take();
    Poll();
    EXPECT_EQ(Take(), step.events) << step.what;
    Poll();
    EXPECT_TRUE(Take().empty()) << step.what << ", then nothing";
  }
  // A handler changes a control without the lock.
  root_->flags |= kUiEventPointerPoll;
  g_hiddenByHandler = a_;
  g_eventHook = HideOnPoll;
  Poll();
  Take();
  root_->flags &= ~kUiEventPointerPoll;
  Poll();
  EXPECT_EQ(Take(), (std::vector<RecordedEvent>{{kUiEventLeave, kA}, {kUiEventEnter, kClient}}))
      << "hidden by a handler";
}

TEST_F(PointerStateTest, PointerPollReachesEveryOpenRootThatTakesInput) {
  static int polls;
  polls = 0;
  OriginalUiRoot* blocked = OpenRoot(0, 500, 400, 599, 499);
  blocked->flags |= kRootInputBlocked;
  root_->handler = [](OriginalControlEvent* e) { polls += e->code == kUiEventPointerPoll; };
  blocked->handler = root_->handler;
  Poll();
  EXPECT_EQ(polls, 1);
}

}  // namespace
