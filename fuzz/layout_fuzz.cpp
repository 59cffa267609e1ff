// The layout reader on arbitrary bytes: every window the file names is
// built as a root (with and without a sprite bundle), then all are destroyed.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/qxt_writer.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/layout.h"
#include "gfx/sprite_bundle.h"
#include "os/critical_section.h"

namespace {

// The names in the first window records, bounded to what the bytes hold.
std::vector<std::string> WindowNames(const uint8_t* data, size_t size) {
  std::vector<std::string> names;
  for (size_t at = 8; at + 64 <= size && names.size() < 8; at += 164)
    names.emplace_back(reinterpret_cast<const char*>(data + at), strnlen(reinterpret_cast<const char*>(data + at), 64));
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    InitializeCriticalSection(OriginalUiCriticalSection());
    return true;
  }();
  (void)ready;
  static OriginalSpriteFrame frames[2];
  static OriginalSpriteEntry entries[2] = {};
  entries[1].frames = frames;
  entries[1].frameCount = 2;
  SpriteBundle bundle{nullptr, nullptr, entries, 2};
  if (size > 1 << 20) return 0;
  for (const std::string& name : WindowNames(data, size)) {
    CreateOriginalControlTreeSized(data, static_cast<uint32_t>(size), name.c_str(), nullptr, &bundle, nullptr);
    CreateOriginalControlTreeSized(data, static_cast<uint32_t>(size), name.c_str(), nullptr, nullptr, nullptr);
  }
  DestroyAllOriginalControlRoots();
  return 0;
}

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  QxtLayout layout;
  layout.windows.push_back({"Main", "Title", 0x36, 0, 0, 199, 149, 300, 200, 0, 2});
  layout.windows.push_back({"Empty", "", 0, 0, 0, 9, 9, 10, 10, 0, 0});
  QxtControl parent;
  parent.firstChild = 2, parent.childCount = 1, parent.caption = "50%%";
  parent.kinds[0] = 1, parent.refs[0] = QxtFrameRef(1, 1);
  QxtControl leaf;
  leaf.kinds[0] = 2, leaf.refs[0] = 1;
  QxtControl colour;
  colour.kinds[0] = 5, colour.refs[0] = 9;
  layout.pool = {parent, colour, leaf};
  ByteWriter writer;
  std::vector<uint8_t> bytes = WriteQxtLayout(layout);
  writer.Bytes(bytes.data(), bytes.size());
  writer.WriteFile(std::string(directory) + "/seed0.qxt");
}
