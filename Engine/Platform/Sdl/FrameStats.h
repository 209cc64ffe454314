#pragma once

#include <array>

namespace engine::sdl {

// Passes of a frame whose cost can be measured (pass timing).
enum class FramePass { Shadow, Sky, Opaque, Transparent, Particles, Resolve, Interface, Swap, Count };
inline constexpr std::array<const char*, static_cast<int>(FramePass::Count)> FRAME_PASS_NAMES{
    "shadow", "sky", "opaque", "transparent", "particles", "resolve", "interface", "swap"};

struct FrameStats {
    int drawCalls = 0;
    long long sceneTriangles = 0;   // drawn in the camera's view
    long long shadowTriangles = 0;  // drawn in the sun's view
    int visibleRenderers = 0;
    int shadowCasters = 0;
    int particles = 0;
    int labels = 0;
    int msaaSamples = 0;
    int sceneWidth = 0;  // size the 3D scene was drawn at before it was stretched to the window
    int sceneHeight = 0;
    bool sceneRedrawn = false;  // false: the last picture of the scene was shown again
    // Milliseconds each pass took to finish, when pass timing is on.
    std::array<double, static_cast<int>(FramePass::Count)> passMilliseconds{};
};

// How the scene is drawn; every value 0 lets the renderer choose for the machine (see
// GlSceneRenderer::DefaultQuality).
struct RenderQuality {
    float renderScale = 0.f;       // share of the window's width and height the scene is drawn at
    int shadowUpdateInterval = 0;  // the sun's view is redrawn every this many frames
    int msaaSamples = 0;           // samples per pixel (1: none)
};

}  // namespace engine::sdl
