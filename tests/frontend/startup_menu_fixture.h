// The start-up menu's files written into the scratch directory, a display
// context without surfaces (enough for text edits and fonts), the tuning
// defaults, and fades that end at once: the game counts as quitting, so a
// fade's wait returns without a palette worker.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "fixtures/start_year_text_writer.h"
#include "fixtures/startup_menu_files.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/text.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "world/tuning_block.h"

class StartupMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitializeCriticalSection(OriginalUiCriticalSection());
    saved_context_ = g_uiRenderContext;
    memset(&context_, 0, sizeof context_);
    context_.width = 800, context_.height = 600;
    g_uiRenderContext = &context_;
    ASSERT_EQ(mkdir("gfx", 0755) == 0 && mkdir("gfx/su", 0755) == 0, true);
    Put("gfx/su/su.qxt", WriteQxtLayout(DemoStartupLayout()));
    Put("gfx/su/su.spb", WriteSpriteBundle(DemoStartupSprites()));
    Put("gfx/su/fonts.spb", WriteSpriteBundle(DemoStartupFonts()));
    Put("gfx/su/fonts.fst", DemoStartupFontTable());
    for (const StartYearText& entry : DemoStartYearTexts())
      Put("gfx/su/" + std::to_string(entry.year) + ".txt", WriteStartYearText(entry));
    InitializeOriginalGameplayTuningDefaults();
    g_endgameOutcomeState = kCareerStateFirstStart;
    g_presentationFlags = kPresentationQuitting;
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownStartupMenuView) TeardownStartupMenuView(nullptr);
    DestroyAllOriginalControlRoots();
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
    g_endgameOutcomeState = kCareerStateFirstStart;
    ShellTest::TearDown();
  }
  // The menu as its initializer opens it.
  void OpenMenu() {
    UpdateEndGameTransition(nullptr);
    ASSERT_NE(g_mainMenuUiRoot, nullptr);
  }
  static OriginalControlNode* Control(OriginalUiRoot* root, int32_t id) { return FindOriginalRootControl(root, id); }
  static const char* Caption(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = Control(root, id);
    return c != nullptr ? c->caption : "(none)";
  }
  static void Send(OriginalUiRoot* root, uint32_t code, int32_t id) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = Control(root, id);
    ASSERT_NE(event.control, nullptr) << id;
    root->handler(&event);
  }
  static void Click(OriginalUiRoot* root, int32_t id) { Send(root, kUiEventReleased, id); }
  static void Press(OriginalUiRoot* root, int32_t id) { Send(root, kUiEventPressed, id); }
  // The width of the control's caption in its font style.
  int32_t CaptionWidth(const OriginalControlNode* c) const {
    const OriginalFontStyle& style = context_.fontTable->styles[(c->flags >> 24) & 0xf];
    return MeasureOriginalTextWidth(static_cast<const OriginalSpriteEntry*>(style.entry), c->caption,
                                    static_cast<const uint8_t*>(style.rowSpacing));
  }
  // Whether the caption is drawn whole: text starts 2 pixels inside its
  // control and is cut at the control's edges.
  bool CaptionFits(OriginalUiRoot* root, int32_t id) const {
    RECT r{};
    OriginalControlNode* c = Control(root, id);
    return c != nullptr && ResolveOriginalRootControlRectangle(root, id, &r) != 0 &&
           CaptionWidth(c) <= r.right - r.left + 1 - 4;
  }
  static bool IsOpen(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }
  DirectDrawContext context_;
  DirectDrawContext* saved_context_ = nullptr;
};
