// Draws whole frames: every camera, then the overlay.
#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

// Draws over the cameras' picture, for which it first calls `drawCameras`, unless it would hide all of it. Before and
// after that call the target is bound, the viewport set to `size` with y up, premultiplied blending on, and depth,
// culling and scissor off. There is one overlay, and it lasts until the run ends.
using Overlay = std::function<void(Vec2i size, const std::function<void()>& drawCameras)>;
void SetOverlay(Overlay draw);

// Samples looks best. Filter smooths the finished picture instead, at about half the cost in software.
enum class Smoothing { Samples, Filter };
// Unless this is called, DrawFrame uses Filter in software and Samples on a graphics card. It also goes over to Filter
// by itself when frames keep coming late.
void SetSmoothing(Smoothing smoothing);

// Into the window's back buffer, at the screen's size. The host swaps. New art may take a few frames to appear.
void DrawFrame();
// Draws the same picture off screen, complete. Opens a hidden graphics context if there is no window.
Bitmap CaptureFrame();

// Draws one camera, running or not, into its target texture now.
void DrawIntoTarget(const Camera& camera);
// Of the last frame drawn or captured, the overlay's included.
int DrawCallCount();

}  // namespace engine
