#pragma once

#include "Engine/Platform/Sdl/GlLabelRenderer.h"
#include "Engine/Platform/Sdl/GlMeshCache.h"
#include "Engine/Platform/Sdl/GlParticleRenderer.h"
#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/GlTextureCache.h"
#include "Engine/Platform/Sdl/SceneTarget.h"
#include "Engine/Render/RenderList.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class RenderSettings;
class World;
}  // namespace engine

namespace engine::sdl {

struct FrameStats {
    int drawCalls = 0;
    int visibleRenderers = 0;
    int shadowCasters = 0;
    int particles = 0;
    int labels = 0;
    int msaaSamples = 0;
    int sceneWidth = 0;  // size the 3D scene was drawn at before it was stretched to the window
    int sceneHeight = 0;
};

// Forward renderer: sky gradient, sun shadow map with filtered lookups, lit instanced meshes with ambient
// light and fog, see-through meshes, particles, then 3D labels; multisampled where the driver allows. On a
// software rasteriser it trades detail for speed (reduced scene size, no multisampling, smaller shadow map).
class GlSceneRenderer {
public:
    explicit GlSceneRenderer(int msaaSamples = 4, int shadowMapSize = 2048);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    bool Init(std::string& error);
    // Draws the world's main camera view into the window's back buffer.
    void Render(World& world, int width, int height);
    const FrameStats& Stats() const { return _stats; }
    bool SoftwareRasteriser() const { return _software; }

private:
    float RenderScale(const RenderSettings& settings) const;
    void Upload(const std::vector<const std::vector<DrawBatch>*>& lists);
    void DrawBatches(const std::vector<DrawBatch>& batches, std::size_t& offset, bool textured);
    void DrawSky(const RenderSettings& settings, const Mat4& viewProjection, const Vec3& cameraPosition);
    bool DrawShadows(const RenderSettings& settings, const Mat4& lightViewProjection);
    void SetLitUniforms(const RenderSettings& settings, const Mat4& viewProjection,
                        const Mat4& lightViewProjection, const Vec3& cameraPosition, bool shadows);

    GlShader _lit;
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
    bool _software = false;
    bool _shadowsValid = false;  // the shadow map holds the sun's view through _lightViewProjection
    Mat4 _lightViewProjection{1.f};
    int _shadowCasters = 0;
};

}  // namespace engine::sdl
