// The drags of the pointer state machine, one poll each: moving and
// resizing the current root, dragging a scroll thumb or a slider thumb.
#pragma once

// Back to hovering with the pointer free on the whole display.
void EndOriginalPointerDrag();
void MoveRootStep();
void ResizeRootStep();
void ThumbDragStep();
void SliderDragStep();
