// A clean root list, the UI lock ready and no display context, so roots are
// built from the templates without pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root.h"
#include "os/critical_section.h"
#include "runtime/arena.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_context_ = g_uiRenderContext;
    g_uiRenderContext = nullptr;
    InitializeCriticalSection(OriginalUiCriticalSection());
  }
  void TearDown() override {
    DestroyAllOriginalControlRoots();
    EXPECT_EQ(g_uiRootListCount, 0);
    EXPECT_EQ(g_uiRootListHead, nullptr);
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
  }
  static OriginalUiRoot* MakeRoot(uint32_t flags, int32_t left = 0, int32_t top = 0, int32_t right = 199,
                                  int32_t bottom = 149, int32_t contentWidth = 400, int32_t contentHeight = 300) {
    OriginalUiRootDescriptor d{};
    d.flags = flags;
    d.left = left, d.top = top, d.right = right, d.bottom = bottom;
    d.contentWidth = contentWidth, d.contentHeight = contentHeight;
    return CreateOriginalUiRoot(&d, nullptr);
  }
  static std::vector<int32_t> Ids(OriginalControlNode* first, int32_t count) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count && first != nullptr; ++i, first = first->next) ids.push_back(first->id);
    return ids;
  }
  DirectDrawContext* saved_context_ = nullptr;
};
