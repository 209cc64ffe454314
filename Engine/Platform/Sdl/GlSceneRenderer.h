#pragma once

#include "Engine/Platform/Sdl/FrameStats.h"
#include "Engine/Platform/Sdl/GlLabelRenderer.h"
#include "Engine/Platform/Sdl/GlMeshCache.h"
#include "Engine/Platform/Sdl/GlParticleRenderer.h"
#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/GlTextureCache.h"
#include "Engine/Platform/Sdl/SceneTarget.h"
#include "Engine/Render/RenderList.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RenderSettings;
class World;
}  // namespace engine

namespace engine::sdl {

class GlProgramCache;

// Forward renderer: sky gradient, sun shadow map with filtered lookups, lit instanced meshes with ambient
// light and fog, see-through meshes, particles, then 3D labels; multisampled where the driver allows. On a
// software rasteriser it trades detail for speed (reduced scene size, no multisampling, smaller shadow map).
class GlSceneRenderer {
public:
    explicit GlSceneRenderer(int msaaSamples = 4, int shadowMapSize = 2048);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Programs come from `programs` (may be null) when it keeps them.
    bool Init(std::string& error, const GlProgramCache* programs = nullptr);
    // Draws the world's main camera view into the window's back buffer.
    void Render(World& world, int width, int height);
    const FrameStats& Stats() const { return _stats; }
    bool SoftwareRasteriser() const { return _software; }

    // Quality the settings choose; 0 in a field goes back to the machine's default. A scene render scale
    // in RenderSettings, when set, wins over the one chosen here.
    void SetRenderScale(float scale) { _chosen.renderScale = scale; }
    void SetShadowUpdateInterval(int frames) { _chosen.shadowUpdateInterval = frames; }
    void SetMsaaSamples(int samples);
    // What is in force: the chosen values over the machine's defaults.
    RenderQuality Quality() const;
    // The default for a rasteriser (software or not) with this many cores to itself.
    static RenderQuality DefaultQuality(bool software, int cores);

    // Compiles one more of the scene's programs by drawing a hidden box with it in the state the frame
    // uses (software rasterisers compile at the first draw); true once all are ready. Meant for the frames
    // of a splash, so that the first frame of a 3D view does not wait for them.
    bool WarmUpStep(World& world, int width, int height);

    // Waits for each pass to finish and records its time in Stats() (measurements only: it stalls).
    void SetPassTiming(bool on) { _passTiming = on; }
    // Marks the end of a pass drawn outside the renderer (interface, swap) in this frame's stats.
    void EndPass(FramePass pass);

private:
    using Clock = std::chrono::steady_clock;
    float RenderScale(const RenderSettings& settings) const;
    // True when the last picture can stand for this frame: unchanged view, or a redraw not yet due.
    bool CanReuseScene(const RenderSettings& settings, const Mat4& viewProjection, int width, int height);
    void BeginPasses();
    void Upload(const std::vector<const std::vector<DrawBatch>*>& lists);
    enum class BatchPass {
        Lit,               // each batch in the lit program that fits its texture (or lack of one)
        SunView,           // depth only, both faces
        SunViewFrontFaces  // depth only, the back faces of closed shapes culled
    };
    void DrawBatches(const std::vector<DrawBatch>& batches, std::size_t& offset, BatchPass pass);
    // Draws `count` of the uploaded instances from `first` with the bound mesh and program.
    void DrawInstances(const GlMesh& mesh, std::size_t first, std::size_t count);
    void HandOverToRasteriser();
    void DrawSky(const RenderSettings& settings, const Mat4& viewProjection, const Vec3& cameraPosition);
    bool DrawShadows(const std::vector<DrawBatch>& casters, const Mat4& lightViewProjection);
    void SetOpaqueState();
    void SetLitUniforms(const RenderSettings& settings, const Mat4& viewProjection,
                        const Mat4& lightViewProjection, const Vec3& cameraPosition, bool shadows);

    GlShader _lit;
    GlShader _litPlain;
    GlShader _shadow;
    GlShader _sky;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    SceneTarget _target;
    ShadowMap _shadowMap;
    GlParticleRenderer _particles;
    GlLabelRenderer _labels;
    RenderList _list;
    std::vector<ParticleInstance> _particleScratch;
    std::vector<InstanceData> _instanceScratch;
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    GLuint _emptyVertexArray = 0;
    FrameStats _stats;
    long long _frames = 0;
    long long _sceneRedraws = 0;
    bool _software = false;
    bool _depthClamp = false;           // the driver can clamp depth instead of clipping at the near plane
    std::size_t _pendingTriangles = 0;  // drawn since a software rasteriser was last handed its work
    int _cores = 1;
    RenderQuality _chosen;
    int _requestedSamples = 4;
    bool _passTiming = false;
    Clock::time_point _passStart{};
    Clock::time_point _lastSceneDraw{};
    std::uint64_t _sceneSignature = 0;
    bool _sceneHeld = false;
    int _warmUpStep = 0;
    std::shared_ptr<const Mesh> _warmUpMesh;  // the target holds a picture drawn at the current size
    bool _shadowsValid = false;  // the shadow map holds the sun's view through _lightViewProjection
    Mat4 _lightViewProjection{1.f};
    int _shadowCasters = 0;
};

}  // namespace engine::sdl
