// The pause box: "Game Paused" in a small root in the middle of the
// display, and the suspension of the palette and movie worker while it
// shows.
#include <algorithm>
#include <cstring>

#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/lockstep.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_worker.h"
#include "shell/shortcuts.h"

namespace {

constexpr char kPausedText[] = "Game Paused";
constexpr int32_t kDefaultTextControl = -19;
constexpr uint32_t kPauseRootFlags = 0x4000;
constexpr uint32_t kFontStyleShift = 24;
constexpr uint32_t kFontStyleMask = 0xfu << kFontStyleShift;
constexpr uint32_t kPauseControlFlags = 0x20 | 0x80;
// What the box adds around the text, across and down.
constexpr int32_t kPadWidth = 56, kPadHeight = 20;

void SizeToText(OriginalUiRoot* root, OriginalControlNode* text) {
  const DirectDrawContext* context = g_uiRenderContext;
  int32_t textWidth = 6, glyphHeight = 0;
  if (context != nullptr && context->fontTable != nullptr) {
    const OriginalFontStyle& style = context->fontTable->styles[g_tooltipFontStyle & 0xf];
    auto* entry = static_cast<const OriginalSpriteEntry*>(style.entry);
    textWidth += MeasureOriginalTextWidth(entry, kPausedText, static_cast<const uint8_t*>(style.rowSpacing));
    glyphHeight = GlyphLineHeight(entry);
  }
  // The control's edges count back from the root's right and bottom, so
  // its width and height as they stand are the frame around it, negated:
  // the text area comes out the text's size plus the padding.
  int32_t controlWidth = text->right - text->left + 1, controlHeight = text->bottom - text->top + 1;
  root->left = root->top = 0;
  root->width = textWidth + kPadWidth - controlWidth;
  root->height = glyphHeight + kPadHeight - controlHeight;
  root->right = root->width - 1;
  root->bottom = root->height - 1;
  root->maxWidth = root->width + 1;
  root->maxHeight = root->height + 1;
  // The 50 x 50 content would cut a wider text.
  root->contentWidth = std::max(root->contentWidth, root->width);
  root->contentHeight = std::max(root->contentHeight, root->height);
}

void CreatePauseBox() {
  OriginalUiRootDescriptor description{};
  description.contentWidth = description.contentHeight = 50;
  description.right = description.bottom = 50;
  description.flags = kPauseRootFlags;
  OriginalUiRoot* root = CreateOriginalUiRoot(&description, &g_pausedMessageRoot);
  if (root == nullptr) return;
  g_pausedMessageRoot = root;
  OriginalControlNode* text = FindOriginalRootControl(root, kDefaultTextControl);
  if (text == nullptr) return;
  text->flags = (text->flags & ~kFontStyleMask) | ((g_tooltipFontStyle & 0xf) << kFontStyleShift);
  SetOriginalControlText(text, kPausedText, 0);
  SizeToText(root, text);
  text->flags |= kPauseControlFlags;
}

void Enter(uint8_t* section) { EnterCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(section)); }
void Leave(uint8_t* section) { LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(section)); }

}  // namespace

void ShowOriginalPausedRootAndSuspendMovieWorker() {
  if (g_pausedMessageRoot == nullptr) CreatePauseBox();
  ActivateOriginalControlRoot(g_pausedMessageRoot, kPlaceCentred);
  // The worker must not stop while it holds one of these.
  Enter(g_adviserMovieCriticalSection);
  Enter(g_governorMovieCriticalSection);
  EnterOriginalSurfaceLock();
  SuspendThread(g_movieWorkerHandle);
  LeaveOriginalSurfaceLock();
  Leave(g_governorMovieCriticalSection);
  Leave(g_adviserMovieCriticalSection);
}

void HideOriginalPausedRootAndResumeMovieWorker() {
  DestroyOriginalControlRoot(g_pausedMessageRoot);
  g_pausedMessageRoot = nullptr;
  ResumeOriginalPaletteWorker();
}
