// The Smacker player interface the game calls. Each call forwards to the
// built-in player (smack_player.h) and passes the results the game acts on
// through the record-and-replay door; under record or replay the game holds
// a proxy whose frame counters come from the stream.
#pragma once

#include <cstdint>

#include "platform/smack_handle.h"

constexpr int kSmackProxySlots = 8;
enum SmackBackendValue { kSmackBackendUnset = 0, kSmackBackendDll = 1, kSmackBackendBuiltin = 2 };

// A mirror of a real handle's game view; in use while real is set.
struct SmackProxy {
  SmackGameView mirror;
  SmackHandle* real;
};
static_assert(sizeof(SmackProxy) == 896);

extern SmackProxy g_smackProxies[kSmackProxySlots];
extern int32_t g_smackBackend;

SmackHandle* SmackOpen(const char* path, uint32_t flags, uint32_t extra);
void SmackClose(SmackHandle* handle);
// 0: show the current frame now; 1: not yet.
uint32_t SmackWait(SmackHandle* handle);
void SmackToBuffer(SmackHandle* handle, uint32_t x, uint32_t y, uint32_t pitch, uint32_t height, void* buffer,
                   uint32_t flags);
uint32_t SmackDoFrame(SmackHandle* handle);
void SmackNextFrame(SmackHandle* handle);
uint32_t SmackSoundInTrack(SmackHandle* handle, uint32_t mask);
uint32_t SmackVolumePan(SmackHandle* handle, uint32_t mask, uint32_t volume, uint32_t pan);
uint32_t SmackSoundUseDirectSound(void* directSound);
uint32_t SmackSoundSetDirectSoundHWND(void* window);
uint32_t SmackUseMMX(uint32_t flag);

// Chosen once, on the first Smack call.
int32_t SmackBackend();
// The real handle behind a proxy in use, else the handle itself.
SmackHandle* RealHandle(SmackHandle* handle);
// The proxy in use that is this handle, or null.
SmackProxy* ProxyOf(SmackHandle* handle);

// Tests only: the door the interface's values pass (null: the replay door),
// and a fresh backend choice.
using SmackValueDoor = uint64_t (*)(const char* tag, uint64_t value);
void SmackUseValueDoorForTest(SmackValueDoor door);
void SmackResetBackendForTest();
