#include "app/startup.h"

#include <cstring>

#include "app/image_tables.h"
#include "entity/callback_table.h"
#include "extras/button_art.h"
#include "hires/ui_geometry.h"
#include "os/process_info.h"
#include "platform/message_box.h"
#include "platform/replay/replay_start.h"
#include "platform/sdl_window.h"
#include "platform/shadow.h"
#include "platform/view_transition.h"
#include "platform/window.h"
#include "runtime/asset_packs.h"
#include "runtime/crash_report.h"
#include "runtime/hang_watchdog.h"
#include "runtime/image_selftest.h"
#include "runtime/log.h"
#include "shell/main_loop.h"

namespace {

// Returns 0 to go on, or the exit code of a failed verification.
int VerifyGlobalsIfAsked() {
  char value[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_VERIFY_GLOBALS", value, sizeof value);
  if (length == 0 || length >= sizeof value || value[0] != '1') return 0;
  char path[520];
  ResolveOriginalImagePath(path, sizeof path);
  int result = VerifyOriginalGlobals(path);
  if (result != 0) {
    ReferenceLog("fatal: %s=1 and the variables' initial values %s the original; exit code 4",
                 "SALTMARROW_VERIFY_GLOBALS", result < 0 ? "could not be compared with" : "differ from");
    return kExitVerifyFailed;
  }
  ReferenceLog("verify-globals: identical");
  return 0;
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  ConnectRooms();
  _controlfp(_PC_53, _MCW_PC);
  InstallCrashFilter();
  StartLog();
  StartHangWatchdog();

  char message[768];
  message[0] = 0;
  if (!GlobalsImageInitialize(message, sizeof message)) {
    ReferenceLog("fatal: %s", message);
    MessageBoxA(nullptr, message, kProductText, MB_ICONERROR);
    return kExitImageInvalid;
  }
  ReferenceLog("original static data: %lu variables, 0x%08lx..0x%08lx at %p (%lu code symbols), %s layout",
               OriginalGlobalCount(), kOriginalDataImageStart, kOriginalDataImageEnd,
               GlobalsImageAddress(kOriginalDataImageStart), OriginalCodeSymbolCount(),
               kOriginalGlobalsNaturalLayout ? "natural (variables, this build's sizes)" : "image");
  if (!CheckOriginalEntityCallbackTable()) {
    ReferenceLog("fatal: the entity callback table is incomplete (the lines above name its slots)");
    MessageBoxA(nullptr, "The entity callback table is incomplete; the log names its slots.", kProductText,
                MB_ICONERROR);
    return kExitImageInvalid;
  }
  ApplyOriginalNarrowPointers();
  RunImageTranslationSelfTest();
  if (int code = VerifyGlobalsIfAsked(); code != 0) return code;
  if (int code = CheckGameDataFolder(); code != 0) return code;

  ReplayInitialize();
  if (AssetPacksMounted())
    ReferenceLog("asset-packs: %s (read-only opens are resolved against the packs first)", AssetPackList());
  UiGeometryInitialize();
  ButtonArtInitialize();
  ShadowStartLiveCache();

  RunStaticInitializers();
  ReferenceLog("static initializers run; entering RunGameMainLoop");
  int result = ViewTransitionRun(RunGameMainLoop, instance, previousInstance, commandLine, showCommand);
  ReferenceLog("RunGameMainLoop returned %lu", static_cast<uint32_t>(result));

  ShadowShutdown();
  WindowShutdown();
  ReplayShutdown();
  // The game ends quietly when its display cannot open; the window layer has
  // said why on standard error.
  return WindowOpenFailed() ? kExitNoWindow : result;
}
