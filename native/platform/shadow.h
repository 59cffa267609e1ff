// The high-resolution overlay renderer. This edition mounts no asset pack,
// so it stays off and its draw wrappers only pass through.
#pragma once

int ShadowScale();
int ShadowEnabled();
void ShadowTraceAll(int on);
void ShadowStartLiveCache();
void ShadowShutdown();
