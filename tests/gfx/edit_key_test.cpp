// Text editing as key sequences, and keys without an edit reaching the
// roots from the top down, then the shortcuts.
#include <cstring>
#include <string>
#include <vector>

#include "gfx/control_destroy.h"
#include "gfx/text_edit.h"
#include "gfx/ui_root_window.h"
#include "platform/window_state.h"
#include "ui_fixture.h"

namespace {

std::vector<std::pair<OriginalUiRoot*, uint32_t>> g_keyEvents;
void RecordKey(OriginalControlEvent* event) { g_keyEvents.push_back({event->root, event->code}); }

class EditKeys : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_uiRenderContext = &context_;
    g_keyEvents.clear();
    memset(g_keyDown, 0, sizeof g_keyDown);
    root_ = MakeRoot(kUiEventReleased);
    root_->handler = RecordKey;
    field_ = AppendOriginalChildToControlId(root_, kControlIdClient);
    ASSERT_NE(field_, nullptr);
  }
  void TearDown() override {
    EndOriginalControlTextEdit();
    memset(g_keyDown, 0, sizeof g_keyDown);
    UiTest::TearDown();
  }
  void Begin(const char* text, uint32_t capacity = 63) {
    strcpy(field_->caption, text);
    BeginOriginalControlTextEdit(field_, capacity);
  }
  void Keys(std::initializer_list<uint32_t> keys, bool shift = false) {
    g_keyDown[0x10] = shift ? 0x80 : 0;
    for (uint32_t key : keys) HandleOriginalControlKey(key, 0);
    g_keyDown[0x10] = 0;
  }
  void Expect(const char* text, uint32_t caret) {
    EXPECT_STREQ(field_->caption, text);
    EXPECT_EQ(context_.editCaret, caret) << text;
    EXPECT_EQ(context_.editLength, strlen(text) + 1) << text;
  }
  DirectDrawContext context_{};
  OriginalUiRoot* root_ = nullptr;
  OriginalControlNode* field_ = nullptr;
};

TEST_F(EditKeys, EditingKeysMoveTheCaretAndChangeTheText) {
  Begin("abcd");
  Expect("abcd", 4);
  Keys({0x08});  // Backspace
  Expect("abc", 3);
  Keys({0x24, 0x2e});  // Home, Delete
  Expect("bc", 0);
  Keys({0x27, 0x27, 0x27});  // Right stops at the end
  Expect("bc", 2);
  Keys({0x25, 0x45});  // Left, 'e'
  Expect("bec", 2);
  Keys({0x23});  // End
  Expect("bec", 3);
  Keys({0x2e});  // Delete at the end: nothing
  Expect("bec", 3);
  Keys({0x26, 0x70});  // arrow up, F1: no character
  Expect("bec", 3);
}

TEST_F(EditKeys, ShiftedDeleteCutsAndShiftedBackspaceDropsTheHead) {
  Begin("abcd");
  Keys({0x24, 0x27});
  Keys({0x2e}, true);  // Shift+Delete at caret 1
  Expect("a", 1);
  Keys({0x5a});
  Expect("az", 2);
  Begin("abcd");
  Keys({0x25, 0x25});
  Keys({0x08}, true);  // Shift+Backspace at caret 2
  Expect("cd", 0);
  Keys({0x08});  // caret 0: nothing
  Expect("cd", 0);
}

TEST_F(EditKeys, TypingStopsTwoShortOfTheCapacity) {
  Begin("");
  for (int i = 0; i < 70; ++i) Keys({0x41});
  EXPECT_EQ(strlen(field_->caption), 61u);  // the 62nd character is refused
  EXPECT_EQ(context_.editLength, 62u);
}

TEST_F(EditKeys, ABufferOutsideTheArenaIsReadOnly) {
  static char buffer[16] = "xy";
  field_->flags |= kControlTextBuffer;
  field_->value = OriginalPayloadOf(buffer);
  BeginOriginalControlTextEdit(field_, 63);
  EXPECT_EQ(context_.editBuffer, buffer);
  EXPECT_EQ(context_.editCapacity, 0u);
  Keys({0x41, 0x42});
  EXPECT_STREQ(buffer, "xy");
  Keys({0x08});  // shortening still works
  EXPECT_STREQ(buffer, "x");
}

TEST_F(EditKeys, EndKeysFinishTheEditWithAReleasedEvent) {
  for (uint32_t key : {0x09u, 0x0du, 0x1bu}) {
    g_keyEvents.clear();
    Begin("ab");
    Keys({0x43, key});
    EXPECT_STREQ(field_->caption, "abc") << key;  // the text stays as typed
    EXPECT_EQ(context_.editBuffer, nullptr);
    EXPECT_EQ(context_.editControl, nullptr);
    ASSERT_EQ(g_keyEvents.size(), 1u) << key;
    EXPECT_EQ(g_keyEvents[0].first, root_);
    EXPECT_EQ(g_keyEvents[0].second, kUiEventReleased);
  }
}

TEST_F(EditKeys, DestroyingTheEditedControlsAncestorEndsTheEdit) {
  OriginalControlNode* inner = AppendOriginalChildNode(field_);
  strcpy(inner->caption, "zz");
  BeginOriginalControlTextEdit(inner, 63);
  DestroyOriginalControlNode(field_);
  EXPECT_EQ(context_.editBuffer, nullptr);
  EXPECT_EQ(context_.editControl, nullptr);
  EXPECT_TRUE(g_keyEvents.empty());
}

TEST_F(EditKeys, KeysReachOpenRootsFromTheTopDown) {
  OriginalUiRoot* lower = MakeRoot(kUiEventKey);
  OriginalUiRoot* upper = MakeRoot(0);  // no key bit: passes it on
  lower->handler = upper->handler = RecordKey;
  lower->flags |= kUiEventKey;
  upper->flags &= ~kUiEventKey;
  ActivateOriginalControlRoot(lower, 0);
  ActivateOriginalControlRoot(upper, 0);
  g_keyEvents.clear();
  HandleOriginalControlKey(0x41, 0);
  ASSERT_EQ(g_keyEvents.size(), 1u);
  EXPECT_EQ(g_keyEvents[0].first, lower);
  EXPECT_EQ(g_keyEvents[0].second, kUiEventKey);
  CloseOriginalControlRoot(upper);  // a closed root at the top ends the walk
  g_keyEvents.clear();
  RaiseOriginalControlRoot(upper);
  HandleOriginalControlKey(0x41, 0);
  EXPECT_TRUE(g_keyEvents.empty());
}

}  // namespace
