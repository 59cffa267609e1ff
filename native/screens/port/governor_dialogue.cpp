// The current governor's movie variant, the hand-over of the speech to the
// movie player and the dialogue box of the governor window.
#include "screens/port/governor_dialogue.h"

#include <cstring>

#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/scroll_list.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/image_vars.h"
#include "screens/port/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

const char* g_separatorText = "\n";

namespace {

// A text node's font style, flag bits 24-27.
constexpr uint32_t kFontStyleBits = 0x0f000000;

}  // namespace

const OriginalGovernorYearRecord* CurrentOriginalGovernorRecord() {
  int32_t slot = OriginalTownYearSlot(static_cast<uint16_t>(og_alias_g_currentTownIndex), g_currentDate.year);
  return slot < 0 ? nullptr : &g_governorRecords[slot];
}

// Without a current town the empty record stands in: the first variant of
// the first nation.
int SelectOriginalGovernorDialogueVariant() {
  static const OriginalGovernorYearRecord kNone{};
  const OriginalGovernorYearRecord* current = CurrentOriginalGovernorRecord();
  return SelectGovernorDialogueVariantOf(current != nullptr ? *current : kNone);
}

// Mended: a path of 260 characters or more would run past the speech
// buffer; it gives no speech.
void CopyOriginalGovernorAuxiliaryText(const char* path) {
  if (path == nullptr) return;
  size_t length = strnlen(path, kGovernorAuxSoundPathBytes);
  if (length >= kGovernorAuxSoundPathBytes) return;
  GovernorMovieLock lock;
  memcpy(g_governorAuxSoundPath, path, length + 1);
}

namespace {

// The scroll list's one item, built on first use.
OriginalControlNode* DialogueItem(OriginalControlNode* box) {
  if (box->firstChild == nullptr) {
    BuildOriginalScrollList(box);
    return AppendOriginalScrollListItem(box, nullptr, 10, 0);
  }
  OriginalControlNode* client = FindOriginalControl(box->firstChild, box->childCount, kControlIdScrollListClient, 0);
  return client != nullptr ? client->firstChild : nullptr;
}

OriginalControlNode* DialogueTextNode(OriginalControlNode* item) {
  if (item->firstChild != nullptr) return item->firstChild;
  OriginalControlNode* node = AppendOriginalChildNode(item);
  if (node == nullptr) return nullptr;
  node->left = 0;
  node->top = 0;
  node->right = -1;
  node->bottom = -1;
  node->id = kGovernorDialogueTextId;
  node->flags |= kControlTextBuffer | kControlWrapText;
  node->value = OriginalPayloadOf(g_governorBodyText);
  return node;
}

int32_t WrappedHeight(OriginalControlNode* node, const char* text) {
  const DirectDrawContext* context = g_uiRenderContext;
  RECT box{};
  if (context == nullptr || context->fontTable == nullptr || !ResolveOriginalControlRectangle(node, &box)) return 0;
  const OriginalFontStyle& style = context->fontTable->styles[kGovernorDialogueFont];
  return MeasureOriginalWrappedTextHeight(box.right - box.left + 1,
                                          static_cast<const OriginalSpriteEntry*>(style.entry), 0, text, 0,
                                          static_cast<const uint8_t*>(style.rowSpacing));
}

// Appends a line feed while it fits with its NUL.
void AppendLineFeed() {
  size_t length = strnlen(g_governorBodyText, kGovernorBodyTextBytes);
  if (length + 1 >= kGovernorBodyTextBytes) return;
  g_governorBodyText[length] = *g_separatorText;
  g_governorBodyText[length + 1] = '\0';
}

}  // namespace

void SetOriginalGovernorDialogueText(const char* text) {
  OriginalControlNode* box = FindOriginalRootControl(g_frontPortGovernorRoot, kGovernorDialogueControl);
  if (text == nullptr) {
    g_governorBodyText[0] = '\0';
    return;
  }
  if (box == nullptr) return;
  OriginalControlNode* item = DialogueItem(box);
  OriginalControlNode* node = item != nullptr ? DialogueTextNode(item) : nullptr;
  if (node == nullptr) return;
  node->flags = (node->flags & ~kFontStyleBits) | kGovernorDialogueFont << 24;
  item->value = static_cast<uint32_t>(WrappedHeight(node, text));
  RefreshOriginalScrollListLayout(FindOriginalScrollListClient(item));
  if (text != g_governorBodyText) {
    // Mended: the text (mission descriptions among them) is cut so the
    // line feeds still fit and the body stays terminated.
    size_t length = strnlen(text, kGovernorBodyTextBytes - 3);
    memmove(g_governorBodyText, text, length);
    g_governorBodyText[length] = '\0';
    AppendLineFeed();
  }
  if (g_governorResponseCode == 2) AppendLineFeed();
}
