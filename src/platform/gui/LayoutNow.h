#pragma once
// Lays out at once the root canvas that holds root (its rectangle and every layout group below
// it), for code that must read positions right after building instead of after the next frame's
// layout phase. Without a canvas above it, the layout groups below root are applied.
namespace platform {

class GameObject;

void LayoutNow(GameObject* root);

}  // namespace platform
