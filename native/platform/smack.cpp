#include "platform/smack.h"

#include <strings.h>
#include <unistd.h>

#include <cstring>

#include "os/process_info.h"
#include "platform/boundary_library.h"
#include "platform/lockstep.h"
#include "platform/movies.h"
#include "platform/smack_player.h"
#include "runtime/asset_packs.h"
#include "runtime/log.h"
#include "runtime/low_place.h"
#include "runtime/replay/boundary_trace.h"
#include "runtime/replay/path_guard.h"
#include "runtime/replay/replay.h"

SmackProxy g_smackProxies[kSmackProxySlots];
int32_t g_smackBackend = kSmackBackendUnset;

namespace {

SmackValueDoor g_smackValueDoor = nullptr;

uint64_t Door(const char* tag, uint64_t value) {
  return g_smackValueDoor != nullptr ? g_smackValueDoor(tag, value) : ReplayValue(tag, value);
}

const char* Shown(const char* path) { return path != nullptr ? path : "(null)"; }

void ReadBackendSetting() {
  char value[16];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_SMACK", value, sizeof value);
  if (length == 0 || length >= sizeof value) return;
  if (strcasecmp(value, "dll") == 0) {
    RuntimeBoundaryLog("runtime: SALTMARROW_SMACK=dll is 32-bit only; using the builtin decoder");
    ReferenceLog("smack: SALTMARROW_SMACK=dll is refused on x64 - SMACKW32.DLL is a 32-bit DLL that no 64-bit "
                 "process can load; using the builtin decoder");
  } else if (strcasecmp(value, "builtin") != 0) {
    RuntimeBoundaryLog("runtime: SALTMARROW_SMACK=%s is neither dll nor builtin; using the default", value);
    ReferenceLog("smack: SALTMARROW_SMACK=%s is neither dll nor builtin; using the default", value);
  }
}

// Refreshes a proxy in use from its real handle, with the counters the game
// acts on passed through the door.
void MirrorProxy(SmackHandle* handle) {
  SmackProxy* proxy = ProxyOf(handle);
  if (proxy == nullptr) return;
  memcpy(&proxy->mirror, &proxy->real->game, sizeof proxy->mirror);
  proxy->mirror.header[kSmackWordFrames] =
      static_cast<uint32_t>(Door("smk.frames", proxy->real->game.header[kSmackWordFrames]));
  proxy->mirror.frameNumber = static_cast<uint32_t>(Door("smk.framenum", proxy->real->game.frameNumber));
}

SmackHandle* WrapHandle(SmackHandle* handle) {
  if (handle == nullptr || ReplayMode() == kReplayOff) return handle;
  for (SmackProxy& proxy : g_smackProxies) {
    if (proxy.real != nullptr) continue;
    proxy.real = handle;
    SmackHandle* wrapped = reinterpret_cast<SmackHandle*>(&proxy);
    MirrorProxy(wrapped);
    return wrapped;
  }
  RuntimeBoundaryLog("replay: more than %d Smack handles open; this one is not replayed", kSmackProxySlots);
  return handle;
}

// The live outcome against the recorded one; null when the recording had
// no movie here.
SmackHandle* MatchRecordedOpen(SmackHandle* handle, const char* path) {
  uint64_t live = handle != nullptr ? 1 : 0;
  uint64_t recorded = Door("smk.open", live);
  if (ReplayMode() != kReplayReplay || (recorded != 0) == (live != 0)) return handle;
  if (recorded != 0) {
    RuntimeBoundaryLog("replay: SmackOpen(%s) failed but succeeded in the recording; exiting (3)", Shown(path));
    _exit(3);
  }
  SmackBuiltinClose(handle);
  return nullptr;
}

}  // namespace

int32_t SmackBackend() {
  if (g_smackBackend != kSmackBackendUnset) return g_smackBackend;
  ReadBackendSetting();
  g_smackBackend = kSmackBackendBuiltin;
  SmackBuiltinSetLogger(SmackBuiltinLogSink);
  SmackBuiltinSetHandleAllocator(SmackHandleAllocateLow, RuntimeLowFree);
  // The start line is news for the log only: standard error keeps the
  // player's faults, which the sink sends to both.
  ReferenceLog("smack: builtin decoder: the smk adapter over %s", SmkAdapterVersion());
  return g_smackBackend;
}

SmackProxy* ProxyOf(SmackHandle* handle) {
  if (handle == nullptr) return nullptr;
  for (SmackProxy& proxy : g_smackProxies)
    if (reinterpret_cast<SmackHandle*>(&proxy) == handle && proxy.real != nullptr) return &proxy;
  return nullptr;
}

SmackHandle* RealHandle(SmackHandle* handle) {
  SmackProxy* proxy = ProxyOf(handle);
  return proxy != nullptr ? proxy->real : handle;
}

SmackHandle* SmackOpen(const char* path, uint32_t flags, uint32_t extra) {
  SmackBackend();
  BoundaryPathGuard("SmackOpen", path, __builtin_return_address(0));
  char replacement[kAssetPathSize];
  const char* opened = path;
  if (path != nullptr && strlen(path) < kAssetPathSize && AssetPackResolve(path, replacement, sizeof replacement))
    opened = replacement;
  SmackHandle* handle = SmackBuiltinOpen(opened, flags, extra);
  BoundaryTrace("SmackOpen %s flags=%08x extra=%u -> %s", Shown(path), flags, extra, handle ? "ok" : "NULL");
  handle = WrapHandle(MatchRecordedOpen(handle, path));
  if (handle != nullptr) RuntimeLowCheck(handle, kSmackGameViewSize, "Smack handle");
  MoviesOpened(handle, path);
  return handle;
}

void SmackClose(SmackHandle* handle) {
  SmackBackend();
  MoviesClosed(handle);
  SmackProxy* proxy = ProxyOf(handle);
  SmackBuiltinClose(RealHandle(handle));
  if (proxy != nullptr) proxy->real = nullptr;
}

uint32_t SmackWait(SmackHandle* handle) {
  SmackBackend();
  LockstepYield();
  return static_cast<uint32_t>(Door("smk.wait", SmackBuiltinWait(RealHandle(handle))));
}

void SmackToBuffer(SmackHandle* handle, uint32_t x, uint32_t y, uint32_t pitch, uint32_t height, void* buffer,
                   uint32_t flags) {
  SmackBackend();
  SmackBuiltinToBuffer(RealHandle(handle), x, y, pitch, height, buffer, flags);
  MoviesToBuffer(handle, x, y, pitch, height, buffer);
}

uint32_t SmackDoFrame(SmackHandle* handle) {
  SmackBackend();
  SmackHandle* real = RealHandle(handle);
  Door("smk.frame", SmackBuiltinDoFrame(real));
  MirrorProxy(handle);
  return MoviesFrameDecoded(handle, real);
}

void SmackNextFrame(SmackHandle* handle) {
  SmackBackend();
  SmackBuiltinNextFrame(RealHandle(handle));
  Door("smk.next", 0);
  MirrorProxy(handle);
}

uint32_t SmackSoundInTrack(SmackHandle* handle, uint32_t mask) {
  SmackBackend();
  return static_cast<uint32_t>(Door("smk.intrack", SmackBuiltinSoundInTrack(RealHandle(handle), mask)));
}

uint32_t SmackVolumePan(SmackHandle* handle, uint32_t mask, uint32_t volume, uint32_t pan) {
  SmackBackend();
  SmackBuiltinVolumePan(RealHandle(handle), mask, volume, pan);
  return 0;
}

uint32_t SmackSoundUseDirectSound(void* directSound) {
  SmackBackend();
  SmackBuiltinUseDirectSound(directSound);
  return 1;
}

uint32_t SmackSoundSetDirectSoundHWND(void*) {
  SmackBackend();
  return 1;
}

uint32_t SmackUseMMX(uint32_t) {
  SmackBackend();
  return 1;
}

void SmackUseValueDoorForTest(SmackValueDoor door) { g_smackValueDoor = door; }
void SmackResetBackendForTest() { g_smackBackend = kSmackBackendUnset; }
