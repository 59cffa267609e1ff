// The DirectDraw device: one object with an IDirectDraw and an IDirectDraw4
// face, alive until both faces and every surface and palette made through
// it are gone, then taken down exactly once.
#pragma once

#include "platform/ddraw_types.h"

extern const DrawVtable g_draw1Vtable;
extern const DrawVtable g_draw4Vtable;

// A new device's IDirectDraw face in *out (steps after the argument checks).
HRESULT DrawCreateDevice(void** out);
ShimDrawDevice* DrawOf(DrawFace* face);

// The retirement test, DirectDraw lock held: 1 when the device must now be
// taken down (it is then marked retired).
int MarkDrawRetired(ShimDrawDevice* device);
// Takes a device down; called after the DirectDraw lock was left.
void RetireDraw(ShimDrawDevice* device);
