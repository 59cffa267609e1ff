#include "platform/shadow.h"

namespace {
int g_traceAll;
}

// The scale is honoured only with a mounted asset pack, and none is ever
// mounted.
int ShadowScale() { return 1; }
int ShadowEnabled() { return ShadowScale() > 1 ? 1 : 0; }
void ShadowTraceAll(int on) { g_traceAll = on; }
void ShadowStartLiveCache() {}
void ShadowShutdown() {}
