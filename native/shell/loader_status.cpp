#include "shell/loader_status.h"

#include <cstring>

#include "platform/window_messages.h"
#include "shell/image_vars.h"

namespace {

constexpr UINT kLoaderStatusMessage = 0x401;

}  // namespace

void SendOriginalLoaderStatus(const char* text) {
  if (g_loaderStatusWindow == nullptr || g_loaderStatusText == nullptr || g_loaderStatusEnabled == 0) return;
  memcpy(g_loaderStatusText, text, strlen(text) + 1);
  SendMessageA(g_loaderStatusWindow, kLoaderStatusMessage, 0, 0);
}
