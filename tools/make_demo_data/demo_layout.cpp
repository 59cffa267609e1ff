#include "demo_layout.h"

#include "demo_file.h"
#include "demo_loading.h"


#include "fixtures/anb_writer.h"
#include "fixtures/byte_writer.h"
#include "fixtures/qxt_writer.h"

namespace fs = std::filesystem;

namespace {

QxtControl Piece(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
  QxtControl c;
  c.id = id;
  c.left = left, c.top = top, c.right = right, c.bottom = bottom;
  for (int i = 0; i < 4; ++i) c.kinds[i] = 5, c.refs[i] = colour;
  c.flags = 0x2000;
  return c;
}

// The scrollbar windows scroll lists take their parts from: an arrow at
// each end and a track between them.
QxtLayout CustomControls() {
  QxtLayout layout;
  layout.windows.push_back({"VScroll", "", 0, 0, 0, 17, 199, 18, 200, 0, 3});
  layout.windows.push_back({"HScroll", "", 0, 0, 0, 199, 17, 200, 18, 3, 3});
  layout.pool = {Piece(1, 0, 0, -1, 17, 7), Piece(2, 0, 18, -1, -19, 8), Piece(3, 0, -18, -1, -1, 7),
                 Piece(1, 0, 0, 17, -1, 7), Piece(2, 18, 0, -19, -1, 8), Piece(3, -18, 0, -1, -1, 7)};
  layout.pool[1].caption = "100%%";
  AddDemoWindowBorderTemplate(&layout);
  return layout;
}

// A looping two-step blink of the components' first frames.
std::vector<uint8_t> Blink() {
  AnbAnimation blink;
  blink.flags = 0x2;
  blink.multiplier = 4;
  blink.steps = {{2, 0, {{0, 0, 0, 0, 0}}}, {2, 0, {{0, 1, 0, 0, 0}}}};
  return WriteAnimationBundle(LayOutAnimations({blink}), 1);
}

}  // namespace

bool WriteDemoLayout(const fs::path& root) {
  return WriteDemoFile(root / "data" / "CustomControls.qxt", WriteQxtLayout(CustomControls())) &&
         WriteDemoFile(root / "data" / "Blink.ANB", Blink());
}
