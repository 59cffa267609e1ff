#include "screens/battle/battle_ticker.h"

#include <cstring>
#include <mutex>

#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/shadow_draw.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "save/save_blocks.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

// Mended: the list has a lock of its own, so that an append from the game
// fiber never links a record while the draw walks or frees the list.
std::mutex& MessageListLock() {
  static std::mutex lock;
  return lock;
}
struct MessageLock {
  MessageLock() { MessageListLock().lock(); }
  ~MessageLock() { MessageListLock().unlock(); }
  MessageLock(const MessageLock&) = delete;
  MessageLock& operator=(const MessageLock&) = delete;
};

constexpr uint32_t kEntityOffset = 276;

OriginalBattleMessageRecord* Next(const OriginalBattleMessageRecord* record) {
  return static_cast<OriginalBattleMessageRecord*>(record->next);
}

int32_t Left(const OriginalBattleMessageRecord* m) { return static_cast<int32_t>(m->x); }
int32_t RightEnd(const OriginalBattleMessageRecord* m) { return Left(m) + static_cast<int32_t>(m->textWidth); }

const OriginalFontStyle* TickerFont() {
  const DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || context->fontTable == nullptr) return nullptr;
  return &context->fontTable->styles[0];
}

int32_t TextWidth(const char* text) {
  const OriginalFontStyle* style = TickerFont();
  if (style == nullptr) return 0;
  return MeasureOriginalTextWidth(static_cast<const OriginalSpriteEntry*>(style->entry), text,
                                  static_cast<const uint8_t*>(style->rowSpacing));
}

// The ticker's right edge + 1, where a message enters; 0 without it.
int32_t EntryX() {
  OriginalControlNode* ticker = FindOriginalRootControl(g_currentUiRoot, kBattleTickerControl);
  RECT r{};
  if (ticker == nullptr || !ResolveOriginalControlRectangle(ticker, &r)) return 0;
  return r.right + 1;
}

void Unlink(OriginalBattleMessageRecord* record) {
  if (g_battleMessageHead == record) {
    g_battleMessageHead = Next(record);
  } else {
    OriginalBattleMessageRecord* before = g_battleMessageHead;
    while (before != nullptr && Next(before) != record) before = Next(before);
    if (before == nullptr) return;  // not a message of the list
    before->next = record->next;
  }
  OriginalFree(record);
  --g_battleMessageCount;
}

void DrawText(const OriginalBattleMessageRecord* m, const RECT* clip, int32_t y) {
  DirectDrawContext* context = g_uiRenderContext;
  const OriginalFontStyle* style = TickerFont();
  if (style == nullptr || context->backBuffer == nullptr) return;
  ShadowDrawOriginalText(context->backBuffer, clip != nullptr ? clip : &context->clipRect,
                         static_cast<OriginalSpriteEntry*>(style->entry), Left(m), y, style->flags | kTextCentreY,
                         reinterpret_cast<const char*>(m->text), style->params, context->blendTable,
                         static_cast<const uint8_t*>(style->rowSpacing));
}

}  // namespace

OriginalBattleMessageRecord* AppendOriginalBattleMessage(const char* text, OriginalEntity* entity) {
  if (g_activeViewId != kViewBattle || text == nullptr) return nullptr;
  int32_t x = EntryX();
  auto* record = static_cast<OriginalBattleMessageRecord*>(OriginalMalloc(sizeof(OriginalBattleMessageRecord)));
  if (record == nullptr) return nullptr;
  memset(record, 0, sizeof *record);
  record->entity = entity;
  size_t length = strnlen(text, kBattleMessageTextLength);
  memcpy(record->text, text, length);
  record->textWidth = static_cast<uint32_t>(TextWidth(reinterpret_cast<const char*>(record->text)));
  record->x = static_cast<uint32_t>(x);
  MessageLock lock;
  OriginalBattleMessageRecord** tail = &g_battleMessageHead;
  while (*tail != nullptr) tail = reinterpret_cast<OriginalBattleMessageRecord**>(&(*tail)->next);
  *tail = record;
  ++g_battleMessageCount;
  return record;
}

void DrawOriginalBattleMessageTicker(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  if (rectangle == nullptr) return;
  MessageLock lock;
  if (g_battleMessageHead == nullptr) return;
  int32_t step = static_cast<int32_t>(og_alias_g_messageSpeed * g_gameSpeedLevel);
  int32_t y = (rectangle->top + rectangle->bottom) / 2;
  // Kept: a message moves only once its predecessor's tail has cleared the
  // last 32 pixels, so the waiting ones stay at their entry point.
  for (OriginalBattleMessageRecord* m = g_battleMessageHead; m != nullptr; m = Next(m)) {
    DrawText(m, clip, y);
    m->x = static_cast<uint32_t>(Left(m) - step);
    if (RightEnd(m) > rectangle->right - kBattleMessageGap) break;
  }
  if (RightEnd(g_battleMessageHead) < rectangle->left) Unlink(g_battleMessageHead);
}

OriginalBattleMessageRecord* QueryOriginalBattleMessageByHorizontalPosition(int32_t x) {
  MessageLock lock;
  for (OriginalBattleMessageRecord* m = g_battleMessageHead; m != nullptr; m = Next(m))
    if (Left(m) <= x && x <= RightEnd(m)) return m;
  return nullptr;
}

void ReleaseOriginalBattleMessage(OriginalBattleMessageRecord* record) {
  if (record == nullptr) return;
  MessageLock lock;
  Unlink(record);
}

void ReleaseAllOriginalBattleMessages() {
  MessageLock lock;
  while (g_battleMessageHead != nullptr) Unlink(g_battleMessageHead);
}

void PackOriginalBattleMessageForSave(const OriginalBattleMessageRecord* record, uint8_t* out,
                                      BattleMessageSaveIndex indexOf) {
  OriginalBattleMessageRecord copy = *record;
  // No address goes into a saved game: the link is the ticker's own again
  // on load.
  copy.next = nullptr;
  copy.entity = nullptr;
  Pack_OriginalBattleMessageRecord(out, &copy);
  const auto* entity = static_cast<const OriginalEntity*>(record->entity);
  int32_t index = entity != nullptr && indexOf != nullptr ? indexOf(entity) : -1;
  memcpy(out + kEntityOffset, &index, sizeof index);
}

OriginalBattleMessageRecord* RestoreOriginalBattleMessage(const uint8_t* in, uint32_t length,
                                                          BattleMessageEntityAt entityAt) {
  if (in == nullptr || length < kBattleMessageFileSize) return nullptr;
  OriginalBattleMessageRecord saved{};
  Unpack_OriginalBattleMessageRecord(&saved, in);
  int32_t index = -1;
  memcpy(&index, in + kEntityOffset, sizeof index);
  OriginalEntity* entity = index >= 0 && entityAt != nullptr ? entityAt(index) : nullptr;
  // Mended: the saved text need not end inside its 256 bytes.
  saved.text[kBattleMessageTextLength] = 0;
  OriginalBattleMessageRecord* record = AppendOriginalBattleMessage(reinterpret_cast<const char*>(saved.text), entity);
  if (record == nullptr) return nullptr;
  MessageLock lock;
  record->reserved0 = saved.reserved0;
  record->x = saved.x;
  record->reserved1 = saved.reserved1;
  return record;
}

uint32_t PackOriginalBattleMessagesForSave(uint8_t* out, uint32_t capacity, BattleMessageSaveIndex indexOf) {
  MessageLock lock;
  uint32_t packed = 0;
  for (OriginalBattleMessageRecord* m = g_battleMessageHead; m != nullptr && packed < capacity; m = Next(m), ++packed)
    PackOriginalBattleMessageForSave(m, out + packed * kBattleMessageFileSize, indexOf);
  return packed;
}

void RegisterOriginalBattleMessageSaveForm() {
  // The count is read under the list's lock: appends come from other threads.
  SetOriginalSaveBattleMessageForm({[] {
                                      MessageLock lock;
                                      return g_battleMessageCount;
                                    },
                                    PackOriginalBattleMessagesForSave,
                                    [](const uint8_t* in, uint32_t length, BattleMessageEntityAt entityAt) {
                                      return RestoreOriginalBattleMessage(in, length, entityAt) != nullptr ? 1 : 0;
                                    }});
}
