#include "hires/shadow_renderer.h"

#include "hires/shadow_cache.h"
#include "hires/shadow_switch.h"
#include "platform/shadow.h"

void RegisterShadowRenderer() { SetShadowRendererOps({HiresScale, HiresSurfaceDestroyed, HiresFlip, HiresStartLiveCache, HiresShutdown}); }
