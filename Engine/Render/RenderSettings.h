#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Subsystem.h"

#include <set>

namespace engine {

class World;

enum class FogMode { None, Linear, Exponential };

// The scene's light, sky and fog. Colours are in display (sRGB) space, 0..1.
class RenderSettings : public Subsystem {
public:
    explicit RenderSettings(World&) {}

    // Direction the sunlight travels (towards the ground); normalised when drawn.
    Vec3 SunDirection{0.45f, -0.8f, 0.4f};
    Vec3 SunColor{1.f, 0.94f, 0.82f};
    float SunIntensity = 1.15f;
    // Ambient light from above and from below, mixed by the surface's facing.
    Vec3 AmbientSkyColor{0.50f, 0.58f, 0.70f};
    Vec3 AmbientGroundColor{0.34f, 0.30f, 0.26f};

    FogMode Fog = FogMode::Linear;
    Vec3 FogColor{0.72f, 0.78f, 0.84f};
    float FogStart = 25.f;
    float FogEnd = 110.f;
    float FogDensity = 0.02f;  // exponential fog

    Vec3 SkyTopColor{0.32f, 0.52f, 0.82f};
    Vec3 SkyHorizonColor{0.74f, 0.80f, 0.86f};
    Vec3 SkyGroundColor{0.42f, 0.42f, 0.42f};

    // 0: shadows invisible, 1: shadowed ground gets ambient light only.
    float ShadowStrength = 0.7f;
    // Shadows are cast within this distance of the camera.
    float ShadowDistance = 45.f;
    bool ShadowsEnabled = true;

    // Share of the window's width and height the 3D scene is drawn at before it is stretched to the
    // window (interface and labels stay sharp). 0 lets the renderer choose: full size on graphics hardware,
    // less on a software rasteriser.
    float RenderScale = 0.f;
    // The sun's shadow map is drawn again every this many frames and reused in between. 0 lets the
    // renderer choose (every frame on graphics hardware, every other one on a software rasteriser).
    int ShadowUpdateInterval = 0;
    // Samples per pixel of the scene; 0 keeps the renderer's own choice. Ignored on a software rasteriser
    // and capped at what the driver allows.
    int MsaaSamples = 0;

    // How much of the fog a point at `distance` from the camera takes (0 none, 1 all).
    float FogFactor(float distance) const;

    // Screens over a near-still view (menus) hold a limit on how many times a second the 3D scene is
    // redrawn; in between the last picture is shown again. The lowest limit held counts; 0: none held.
    void HoldSceneFrameRate(int framesPerSecond);
    void ReleaseSceneFrameRate(int framesPerSecond);
    int SceneFrameRateLimit() const { return _sceneRateHolds.empty() ? 0 : *_sceneRateHolds.begin(); }
    // The same for whole frames (interface included): the window shows at most the lowest limit held.
    void HoldFrameRate(int framesPerSecond);
    void ReleaseFrameRate(int framesPerSecond);
    int FrameRateLimit() const { return _frameRateHolds.empty() ? 0 : *_frameRateHolds.begin(); }

private:
    std::multiset<int> _sceneRateHolds;
    std::multiset<int> _frameRateHolds;
};

}  // namespace engine
