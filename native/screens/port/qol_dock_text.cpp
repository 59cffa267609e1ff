#include "screens/port/qol_dock_text.h"

#include <cstdarg>

#include "runtime/format.h"
#include "world/image_vars.h"

namespace {

// Shot is stored in 2,048ths of a unit.
constexpr double kStoredUnits = 2048.0;

// Appends to a bounded text: a result cut at the end stays cut, and the
// position never passes the last byte.
struct BoundedText {
  char* buffer;
  size_t size;
  size_t length;
};

void Append(BoundedText* text, const char* format, ...) {
  if (text->length + 1 >= text->size) return;
  va_list arguments;
  va_start(arguments, format);
  int wanted = OriginalVsnprintf(text->buffer + text->length, text->size - text->length, format, arguments);
  va_end(arguments);
  if (wanted < 0) return;
  size_t room = text->size - text->length - 1;
  text->length += static_cast<size_t>(wanted) < room ? static_cast<size_t>(wanted) : room;
}

const char* Separator(const BoundedText& text) { return text.length == 0 ? "" : ", "; }

void AppendCount(BoundedText* text, int32_t count, const char* what) {
  if (count != 0) Append(text, "%s%d %s", Separator(*text), count, what);
}

}  // namespace

size_t QolDockSummary(char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  buffer[0] = '\0';
  BoundedText text{buffer, size, 0};
  const OriginalPostBattleRecord& dock = og_alias_g_dockBattleRecord;
  double tons = 0.0;
  for (float goods : dock.goods) tons += static_cast<double>(goods);
  if (tons != 0.0) Append(&text, "%.2f tons of cargo", tons);
  AppendCount(&text, dock.cannons, "cannons");
  AppendCount(&text, dock.muskets, "muskets");
  AppendCount(&text, dock.pistols, "pistols");
  AppendCount(&text, dock.grenades, "grenades");
  if (dock.shot != 0.0f) Append(&text, "%s%.2f ammunition", Separator(text), static_cast<double>(dock.shot) / kStoredUnits);
  return text.length;
}

const char* QolDestroyDockText() {
  static char text[kQolDestroyDockTextSize];
  static const char kLead[] = "Destroy everything on the dock except men and pesos";
  char summary[kQolDestroyDockTextSize];
  if (QolDockSummary(summary, sizeof summary) == 0)
    OriginalSnprintf(text, sizeof text, "%s?", kLead);
  else
    OriginalSnprintf(text, sizeof text, "%s: %s?", kLead, summary);
  return text;
}
