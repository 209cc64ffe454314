#include "Engine/Platform/Sdl/GlSceneRenderer.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/ShaderSources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/RenderSettings.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::sdl {

namespace {
constexpr int SHADOW_TEXTURE_UNIT = 1;
constexpr long long SWEEP_INTERVAL_FRAMES = 600;
// A software rasteriser pays for every pixel on the CPU: it draws the scene at a reduced size without
// multisampling, with a smaller shadow map.
constexpr float SOFTWARE_RENDER_SCALE = 0.5f;
constexpr int SOFTWARE_MAX_SHADOW_MAP_SIZE = 1024;
constexpr float MIN_CASTER_TEXELS = 2.f;

bool IsSoftwareRasteriser(const char* renderer) {
    if (renderer == nullptr) return false;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (std::strstr(renderer, name) != nullptr) return true;
    return false;
}

Vec3 ToLinear(const Vec3& c) {
    return glm::pow(glm::max(c, Vec3(0.f)), Vec3(2.2f));
}

Vec3 ToSun(const RenderSettings& s) {
    return glm::length(s.SunDirection) > 1e-5f ? -glm::normalize(s.SunDirection) : math::Up;
}

// Sun colour with its intensity folded in so that the shader's linear conversion scales it linearly.
Vec3 SunColor(const RenderSettings& s) {
    return s.SunColor * std::pow(std::max(0.f, s.SunIntensity), 1.f / 2.2f);
}

Vec4 FogUniform(const RenderSettings& s) {
    const float mode = s.Fog == FogMode::Linear ? 1.f : (s.Fog == FogMode::Exponential ? 2.f : 0.f);
    return {mode, s.FogStart, s.FogEnd, s.FogDensity};
}
}  // namespace

GlSceneRenderer::GlSceneRenderer(int msaaSamples, int shadowMapSize)
    : _target(msaaSamples), _shadowMap(shadowMapSize) {}

GlSceneRenderer::~GlSceneRenderer() {
    if (_instanceBuffer != 0) glDeleteBuffers(1, &_instanceBuffer);
    if (_emptyVertexArray != 0) glDeleteVertexArrays(1, &_emptyVertexArray);
}

bool GlSceneRenderer::Init(std::string& error) {
    _software = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (_software) {
        _target.SetSamples(1);
        _shadowMap.SetSize(std::min(_shadowMap.Size(), SOFTWARE_MAX_SHADOW_MAP_SIZE));
    }
    if (!_lit.Build("lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT,
                    _software ? shaders::LIT_SINGLE_SHADOW_TAP : "") ||
        !_shadow.Build("shadow", shaders::SHADOW_VERTEX, shaders::SHADOW_FRAGMENT) ||
        !_sky.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT)) {
        error = !_lit.Error().empty() ? _lit.Error()
                                      : (!_shadow.Error().empty() ? _shadow.Error() : _sky.Error());
        return false;
    }
    if (!_particles.Init(error)) return false;
    if (!_labels.Init(error)) return false;
    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_emptyVertexArray);
    _lit.Use();
    _lit.Set("uTexture", 0);
    _lit.Set("uShadowMap", SHADOW_TEXTURE_UNIT);
    return true;
}

void GlSceneRenderer::Upload(const std::vector<const std::vector<DrawBatch>*>& lists) {
    _instanceScratch.clear();
    for (const auto* list : lists)
        for (const DrawBatch& batch : *list)
            _instanceScratch.insert(_instanceScratch.end(), batch.instances.begin(), batch.instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _instanceScratch.size() * sizeof(InstanceData);
    if (bytes > _instanceCapacity) {
        _instanceCapacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan last frame's contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceScratch.data());
}

void GlSceneRenderer::DrawBatches(const std::vector<DrawBatch>& batches, std::size_t& offset, bool textured) {
    for (const DrawBatch& batch : batches) {
        if (batch.instances.empty()) continue;
        const GlMesh& mesh = _meshes.Get(batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        GlMeshCache::BindInstanceAttributes(offset * sizeof(InstanceData));
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _textures.Get(batch.texture));
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        offset += batch.instances.size();
        ++_stats.drawCalls;
    }
    glBindVertexArray(0);
}

void GlSceneRenderer::DrawSky(const RenderSettings& settings, const Mat4& viewProjection,
                              const Vec3& cameraPosition) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _sky.Use();
    _sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
    _sky.Set("uCameraPosition", cameraPosition);
    _sky.Set("uTop", settings.SkyTopColor);
    _sky.Set("uHorizon", settings.SkyHorizonColor);
    _sky.Set("uGround", settings.SkyGroundColor);
    _sky.Set("uFogColor", settings.Fog == FogMode::None ? settings.SkyHorizonColor : settings.FogColor);
    _sky.Set("uToSun", ToSun(settings));
    _sky.Set("uSunColor", settings.SunColor);
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

float GlSceneRenderer::RenderScale(const RenderSettings& settings) const {
    if (settings.RenderScale > 0.f) return std::min(settings.RenderScale, 1.f);
    return _software ? SOFTWARE_RENDER_SCALE : 1.f;
}

bool GlSceneRenderer::DrawShadows(const RenderSettings&, const Mat4& lightViewProjection) {
    if (!_shadowMap.Begin()) return false;
    _shadow.Use();
    _shadow.Set("uLightViewProjection", lightViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    std::size_t offset = 0;
    DrawBatches(_list.ShadowCasters(), offset, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void GlSceneRenderer::SetLitUniforms(const RenderSettings& settings, const Mat4& viewProjection,
                                     const Mat4& lightViewProjection, const Vec3& cameraPosition,
                                     bool shadows) {
    _lit.Use();
    _lit.Set("uViewProjection", viewProjection);
    _lit.Set("uLightViewProjection", lightViewProjection);
    _lit.Set("uToSun", ToSun(settings));
    _lit.Set("uSunColor", ToLinear(SunColor(settings)));
    _lit.Set("uAmbientSky", ToLinear(settings.AmbientSkyColor));
    _lit.Set("uAmbientGround", ToLinear(settings.AmbientGroundColor));
    _lit.Set("uFogColor", ToLinear(settings.FogColor));
    _lit.Set("uFog", FogUniform(settings));
    _lit.Set("uCameraPosition", cameraPosition);
    _lit.Set("uShadowStrength", shadows ? std::clamp(settings.ShadowStrength, 0.f, 1.f) : 0.f);
    _lit.Set("uShadowTexel", 1.f / static_cast<float>(_shadowMap.Size()));
    glActiveTexture(GL_TEXTURE0 + SHADOW_TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadowMap.Texture() : 0);
}

void GlSceneRenderer::Render(World& world, int width, int height) {
    _stats = {};
    if (++_frames % SWEEP_INTERVAL_FRAMES == 0) {
        _meshes.Sweep();
        _textures.Sweep();
    }
    const RenderSettings& settings = world.Service<RenderSettings>();
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    const Camera* camera = Camera::Main(world);
    width = std::max(1, width);
    height = std::max(1, height);
    if (camera == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(settings.SkyHorizonColor.r, settings.SkyHorizonColor.g, settings.SkyHorizonColor.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const Transform& eye = camera->transform();
    const Vec3 cameraPosition = eye.Position();
    const Mat4 cameraToWorld = glm::translate(Mat4(1.f), cameraPosition) * glm::mat4_cast(eye.Rotation());
    const Mat4 viewProjection =
        camera->ViewProjection(static_cast<float>(width) / static_cast<float>(height));
    _list.Build(registry, Frustum(viewProjection), cameraPosition);

    const bool wantShadows = settings.ShadowsEnabled && settings.ShadowStrength > 0.f;
    // A software rasteriser redraws the sun's view every other frame and reuses it in between.
    const bool redrawShadows = wantShadows && (!_software || !_shadowsValid || _frames % 2 == 0);
    if (redrawShadows) {
        const float radius = settings.ShadowDistance * 0.6f;
        const Vec3 focus = cameraPosition + eye.Forward() * (settings.ShadowDistance * 0.5f);
        _lightViewProjection =
            DirectionalShadowMatrix(settings.SunDirection, focus, radius, _shadowMap.Size());
        // Parts smaller than about a texel of the map leave no shadow worth drawing.
        const float texel = 2.f * radius / static_cast<float>(_shadowMap.Size());
        _list.BuildShadowCasters(registry, Frustum(_lightViewProjection), texel * MIN_CASTER_TEXELS);
    } else {
        _list.ClearShadowCasters();
    }
    Upload({&_list.ShadowCasters(), &_list.Opaque(), &_list.Transparent()});
    if (redrawShadows) {
        _shadowsValid = DrawShadows(settings, _lightViewProjection);
        _shadowCasters = 0;
        for (const DrawBatch& b : _list.ShadowCasters())
            _shadowCasters += static_cast<int>(b.instances.size());
    } else if (!wantShadows) {
        _shadowsValid = false;
        _shadowCasters = 0;
    }
    const bool shadows = wantShadows && _shadowsValid;
    const Mat4& lightViewProjection = _lightViewProjection;
    std::size_t offset = 0;  // the main pass's instances follow the shadow casters'
    for (const DrawBatch& b : _list.ShadowCasters()) offset += b.instances.size();

    _target.Begin(width, height, RenderScale(settings));
    _stats.msaaSamples = _target.Samples();
    _stats.sceneWidth = _target.SceneSize().x;
    _stats.sceneHeight = _target.SceneSize().y;
    glClearColor(settings.FogColor.r, settings.FogColor.g, settings.FogColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(settings, viewProjection, cameraPosition);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    SetLitUniforms(settings, viewProjection, lightViewProjection, cameraPosition, shadows);
    DrawBatches(_list.Opaque(), offset, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(_list.Transparent(), offset, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    RenderList::CollectParticles(registry, cameraPosition, _particleScratch);
    _stats.drawCalls += _particles.Draw(_particleScratch, viewProjection, cameraToWorld, settings);
    _stats.labels = _labels.Draw(registry, *camera, viewProjection, Vec2(_target.SceneSize()));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    _target.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);

    _stats.visibleRenderers = static_cast<int>(_list.VisibleCount());
    _stats.shadowCasters = _shadowCasters;
    _stats.particles = static_cast<int>(_particleScratch.size());
}

}  // namespace engine::sdl
