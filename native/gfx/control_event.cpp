#include "gfx/control_event.h"

#include "gfx/image_vars.h"
#include "gfx/pointer_lookup.h"
#include "gfx/ui_root_window.h"

int DispatchOriginalControlEvent(OriginalUiRoot* root, OriginalControlNode* control, uint32_t code,
                                 uint32_t parameter) {
  if (root == nullptr) return 0;
  if (root->handler == nullptr || (code & root->flags) == 0) {
    if (code == kUiEventCloseBox) CloseOriginalControlRoot(root);
    return 0;
  }
  OriginalControlEvent event{};
  event.code = code;
  event.root = root;
  event.control = control;
  event.pointerX = g_pointerPositionX;
  event.pointerY = g_pointerPositionY;
  event.parameter = parameter;
  event.edges = g_pointerEdges;
  event.buttons = g_pointerButtons;
  NoteOriginalUiChange();  // a handler may change any control
  root->handler(&event);
  return 1;
}
