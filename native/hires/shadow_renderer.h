// Hands the renderer's operations to the platform's entry points
// (platform/shadow.h, shadow_notify.h); called once by the wiring at
// start-up.
#pragma once

void RegisterShadowRenderer();
