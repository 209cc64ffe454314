/*
 * Draws a world's camera view in passes: sun shadow map, opaque meshes, sky, see-through meshes,
 * particles and labels, then the resolve to the window. Render builds the draw lists first and
 * ends early when there is no camera or when CanReuseScene lets the held picture stand. Upload
 * puts the casters', opaque and see-through instances back to back in one buffer, and the passes
 * walk it with a running offset, so they must draw in that order. Init must succeed before Render;
 * it detects a software rasteriser and its cores, from which the default quality follows.
 */
#include "Engine/Platform/Sdl/GlSceneRenderer.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/GlRendererName.h"
#include "Engine/Platform/Sdl/ShaderSources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/RenderSettings.h"

#include <sched.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <thread>

namespace engine::sdl {

namespace {
// Unit 0 is left to the mesh textures, which change between batches, while the shadow map stays
// bound here for the whole lit pass.
constexpr int SHADOW_TEXTURE_UNIT = 1;
constexpr long long SWEEP_INTERVAL_FRAMES = 600;
constexpr int SOFTWARE_MAX_SHADOW_MAP_SIZE = 1024;
// On two cores or fewer the sun's view is drawn into a quarter of the pixels.
constexpr int FEW_CORES_MAX_SHADOW_MAP_SIZE = 512;
constexpr float MIN_CASTER_TEXELS = 2.f;
// Triangles drawn before a software rasteriser is handed them (a few thousand: its threads then start early
// in a pass, and each hand-over's reload of the target stays small).
constexpr std::size_t SOFTWARE_HAND_OVER_TRIANGLES = 6000;

// Cores this process may run on (its affinity), which a software rasteriser's threads share.
int UsableCores() {
#ifndef __EMSCRIPTEN__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// FNV-1a over raw bytes: a cheap fingerprint of what a frame would draw.
class Fingerprint {
public:
    void Add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) _value = (_value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the object's raw bytes, so T must be a plain value without padding, whose contents
    // could differ between equal values.
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof value);
    }
    // Takes the object's identity, not its contents.
    void AddAddress(const void* pointer) { AddValue(reinterpret_cast<std::uintptr_t>(pointer)); }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

// Looks for the name anywhere in the string, since drivers put further details around it; the
// match is case-sensitive.
bool IsSoftwareRasteriser(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos) return true;
    return false;
}

Vec3 ToLinear(const Vec3& c) {
    return glm::pow(glm::max(c, Vec3(0.f)), Vec3(2.2f));
}

// SunDirection is the way the light travels, so its opposite points to the sun. A near-zero vector
// cannot be normalised and counts as a sun straight overhead.
Vec3 ToSun(const RenderSettings& s) {
    return glm::length(s.SunDirection) > 1e-5f ? -glm::normalize(s.SunDirection) : math::Up;
}

// Sun colour with its intensity folded in so that the shader's linear conversion scales it linearly.
Vec3 SunColor(const RenderSettings& s) {
    // With intensity 2 the factor is about 1.37, and ToLinear's power of 2.2 turns that back into
    // 2. A negative intensity counts as 0.
    return s.SunColor * std::pow(std::max(0.f, s.SunIntensity), 1.f / 2.2f);
}

// x carries the mode as a number: 0 no fog, 1 linear, 2 exponential. The lit shaders must read the
// same codes.
Vec4 FogUniform(const RenderSettings& s) {
    const float mode = s.Fog == FogMode::Linear ? 1.f : (s.Fog == FogMode::Exponential ? 2.f : 0.f);
    return {mode, s.FogStart, s.FogEnd, s.FogDensity};
}
}  // namespace

GlSceneRenderer::GlSceneRenderer(int msaaSamples, int shadowMapSize)
    : _target(msaaSamples), _shadowMap(shadowMapSize), _requestedSamples(msaaSamples) {}

// On a software rasteriser 2 cores get scale 0.4, 4 cores 0.45 and 8 cores 0.5; the sun's view is
// redrawn every third time up to 4 cores and every second time above.
RenderQuality GlSceneRenderer::DefaultQuality(bool software, int cores) {
    if (!software) return {1.f, 1, 4};
    // A software rasteriser pays for every pixel on the CPU: the scene is drawn at a reduced size without
    // multisampling, and the sun's view is reused between redraws; fewer cores, fewer pixels.
    if (cores <= 4) return {cores <= 2 ? 0.4f : 0.45f, 3, 1};
    return {0.5f, 2, 1};
}

// Starts from the machine's defaults, puts the constructor's sample count in on a GPU, then lets
// each chosen value above zero win. It depends on _software and _cores, so its answer can change
// once Init has set them.
RenderQuality GlSceneRenderer::Quality() const {
    RenderQuality quality = DefaultQuality(_software, _cores);
    if (!_software) quality.msaaSamples = _requestedSamples;
    if (_chosen.renderScale > 0.f) quality.renderScale = std::min(_chosen.renderScale, 1.f);
    if (_chosen.shadowUpdateInterval > 0) quality.shadowUpdateInterval = _chosen.shadowUpdateInterval;
    if (_chosen.msaaSamples > 0) quality.msaaSamples = _chosen.msaaSamples;
    return quality;
}

// A negative count becomes 0, which means the default. The target is told at once, but
// RenderSettings may set another count in Render.
void GlSceneRenderer::SetMsaaSamples(int samples) {
    _chosen.msaaSamples = std::max(0, samples);
    _target.SetSamples(Quality().msaaSamples);
}

void GlSceneRenderer::BeginPasses() {
    if (!_passTiming) return;
    // Drains the work queued earlier, so that it isn't counted in the first pass.
    glFinish();
    _passStart = Clock::now();
}

void GlSceneRenderer::EndPass(FramePass pass) {
    if (!_passTiming) return;
    glFinish();
    const Clock::time_point now = Clock::now();
    // Adds rather than assigns, so a pass ended twice in a frame sums both parts. Each pass is
    // timed from the end of the one before, which is why _passStart moves on below.
    _stats.passMilliseconds[static_cast<int>(pass)] +=
        std::chrono::duration<double, std::milli>(now - _passStart).count();
    _passStart = now;
}

// The GL context must still be current. The names are 0 when Init failed or never ran.
GlSceneRenderer::~GlSceneRenderer() {
    if (_instanceBuffer != 0) glDeleteBuffers(1, &_instanceBuffer);
    if (_emptyVertexArray != 0) glDeleteVertexArrays(1, &_emptyVertexArray);
}

bool GlSceneRenderer::Init(std::string& error, const GlProgramCache* programs) {
    _target.SetProgramCache(programs);
    _software = IsSoftwareRasteriser(GlRendererName());
#ifndef __EMSCRIPTEN__
    _depthClamp = epoxy_is_desktop_gl() && epoxy_gl_version() >= 32;
#endif
    _cores = UsableCores();
    // Quality() reads _software and _cores, so both must be set before this.
    _target.SetSamples(Quality().msaaSamples);
    if (_software) {
        const int largest = _cores <= 2 ? FEW_CORES_MAX_SHADOW_MAP_SIZE : SOFTWARE_MAX_SHADOW_MAP_SIZE;
        // Only lowers the size: 2048 becomes 1024, or 512 on two cores or fewer, while a smaller
        // map keeps its size.
        _shadowMap.SetSize(std::min(_shadowMap.Size(), largest));
    }
    const std::string shadowTaps = _software ? shaders::LIT_SINGLE_SHADOW_TAP : "";
    // Building stops at the first program that fails; the loop below passes on the first error
    // text it finds, unless `error` already holds one.
    if (!_lit.Build("lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT, shadowTaps, programs) ||
        !_litPlain.Build("lit plain", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT,
                         shadowTaps + shaders::LIT_UNTEXTURED, programs) ||
        !_shadow.Build("shadow", shaders::SHADOW_VERTEX, shaders::SHADOW_FRAGMENT, {}, programs) ||
        !_sky.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, programs)) {
        for (const GlShader* program : {&_lit, &_litPlain, &_shadow, &_sky})
            if (error.empty()) error = program->Error();
        return false;
    }
    if (!_particles.Init(error, programs)) return false;
    if (!_labels.Init(error, programs)) return false;
    glGenBuffers(1, &_instanceBuffer);
    // The sky needs no vertex data, but a core profile draws only with a vertex array bound.
    glGenVertexArrays(1, &_emptyVertexArray);
    // Sampler units are stored in each program, so setting them once here is enough.
    for (GlShader* program : {&_lit, &_litPlain}) {
        program->Use();
        program->Set("uTexture", 0);
        program->Set("uShadowMap", SHADOW_TEXTURE_UNIT);
    }
    return true;
}

// The order of `lists` fixes where each batch's instances lie; the draws must follow the same
// order.
void GlSceneRenderer::Upload(const std::vector<const std::vector<DrawBatch>*>& lists) {
    _instanceScratch.clear();
    for (const auto* list : lists)
        for (const DrawBatch& batch : *list)
            _instanceScratch.insert(_instanceScratch.end(), batch.instances.begin(), batch.instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _instanceScratch.size() * sizeof(InstanceData);
    // Grows by half beyond the need and never shrinks: a need of 1000 bytes reserves 1500, so
    // small rises in later frames keep the same size.
    if (bytes > _instanceCapacity) _instanceCapacity = bytes + bytes / 2;
    // A fresh store every frame also orphans last frame's contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceScratch.data());
}

// `offset` counts instances, not bytes. It enters as the position of the first batch in the
// uploaded buffer and leaves just past the last one, ready for the next list.
void GlSceneRenderer::DrawBatches(const std::vector<DrawBatch>& batches, std::size_t& offset,
                                  BatchPass pass) {
    const bool lit = pass == BatchPass::Lit;
    // Starts as null so that the first lit batch selects its program, whatever an earlier pass
    // left in use.
    const GlShader* current = nullptr;
    _pendingTriangles = 0;
    for (const DrawBatch& batch : batches) {
        if (batch.instances.empty()) continue;
        const GlMesh& mesh = _meshes.Get(batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        // Attribute pointers take the buffer bound when they are set, so this comes before they
        // are moved to the batch's first instance.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        GlMeshCache::BindInstanceAttributes(offset * sizeof(InstanceData));
        // An open mesh, such as a single sheet, may turn only its back to the sun and must still
        // cast a shadow, so both its faces are drawn.
        if (pass == BatchPass::SunViewFrontFaces) {
            if (batch.mesh->Shape().IsClosed())
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        } else if (lit) {
            // Meshes without a texture (most) skip its lookup in a program of their own.
            const GlShader* program = batch.texture ? &_lit : &_litPlain;
            if (program != current) program->Use();
            current = program;
            if (batch.texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, _textures.Get(batch.texture));
            }
        }
        DrawInstances(mesh, offset, batch.instances.size());
        offset += batch.instances.size();
        (lit ? _stats.sceneTriangles : _stats.shadowTriangles) +=
            static_cast<long long>(mesh.indexCount / 3) * static_cast<long long>(batch.instances.size());
    }
    // Unbound so that later buffer or attribute calls cannot alter the last mesh's vertex array.
    glBindVertexArray(0);
}

// On a GPU this is a single draw call. On a software rasteriser it is split so that work is handed
// over about every SOFTWARE_HAND_OVER_TRIANGLES triangles: 10 instances of 2500 triangles go out
// as 3, 3, 3 and 1.
void GlSceneRenderer::DrawInstances(const GlMesh& mesh, std::size_t first, std::size_t count) {
    const auto triangles = static_cast<std::size_t>(mesh.indexCount / 3);
    const std::size_t end = first + count;
    for (std::size_t from = first; from < end;) {
        std::size_t part = end - from;
        if (_software && triangles > 0) {
            // Capping the pending count one below the limit leaves room for at least one triangle,
            // so each part has at least one instance and the loop advances.
            const std::size_t room =
                SOFTWARE_HAND_OVER_TRIANGLES - std::min(_pendingTriangles, SOFTWARE_HAND_OVER_TRIANGLES - 1);
            // Rounds up, so a part reaches the limit instead of stopping short: 6000 / 2500 gives
            // 3 instances, 7500 triangles. A mesh larger than the limit goes out one instance at a
            // time.
            part = std::min(part, (room + triangles - 1) / triangles);
        }
        // The draw call has no base instance, so later parts move the attribute pointers instead;
        // the caller has already set them for the first part.
        if (from != first) GlMeshCache::BindInstanceAttributes(from * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(part));
        ++_stats.drawCalls;
        from += part;
        _pendingTriangles += part * triangles;
        // On a GPU this only resets the count.
        if (_pendingTriangles >= SOFTWARE_HAND_OVER_TRIANGLES) HandOverToRasteriser();
    }
}

void GlSceneRenderer::HandOverToRasteriser() {
    // A software rasteriser's threads start on what is drawn so far while this thread goes on (with the
    // rest of the pass, or the interface): else they wait for the frame's end or the next target.
    _pendingTriangles = 0;
    if (_software) glFlush();
}

void GlSceneRenderer::DrawSky(const RenderSettings& settings, const Mat4& viewProjection,
                              const Vec3& cameraPosition) {
    // Drawn after the opaque meshes at the far plane: the depth test leaves only the open sky to shade.
    glEnable(GL_DEPTH_TEST);
    // The far plane has the same depth as the cleared buffer, so GL_LESS would reject the whole
    // sky.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _sky.Use();
    _sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
    _sky.Set("uCameraPosition", cameraPosition);
    _sky.Set("uTop", settings.SkyTopColor);
    _sky.Set("uHorizon", settings.SkyHorizonColor);
    _sky.Set("uGround", settings.SkyGroundColor);
    // Without fog the horizon colour stands in, so an unused fog colour does not reach the sky.
    _sky.Set("uFogColor", settings.Fog == FogMode::None ? settings.SkyHorizonColor : settings.FogColor);
    _sky.Set("uToSun", ToSun(settings));
    _sky.Set("uSunColor", settings.SunColor);
    glBindVertexArray(_emptyVertexArray);
    // Three vertices without attributes: the vertex shader has to place them from the vertex
    // index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// The scene's own setting comes before the renderer's quality; zero or less means not set, and
// values above 1 are cut to 1.
float GlSceneRenderer::RenderScale(const RenderSettings& settings) const {
    if (settings.RenderScale > 0.f) return std::min(settings.RenderScale, 1.f);
    return Quality().renderScale;
}

// Reads _list and _particleScratch, so both must be built for this frame. When a limit is set and
// it returns false, it has already stored the new signature, so the caller must go on to redraw.
bool GlSceneRenderer::CanReuseScene(const RenderSettings& settings, const Mat4& viewProjection, int width,
                                    int height) {
    const int limit = settings.SceneFrameRateLimit();
    if (limit <= 0) return false;
    Fingerprint print;
    print.AddValue(viewProjection);
    for (const auto* batches : {&_list.Opaque(), &_list.Transparent()})
        for (const DrawBatch& batch : *batches) {
            print.AddAddress(batch.mesh.get());
            print.AddAddress(batch.texture.get());
            print.Add(batch.instances.data(), batch.instances.size() * sizeof(InstanceData));
        }
    print.Add(_particleScratch.data(), _particleScratch.size() * sizeof(ParticleInstance));
    for (const Vec3& v :
         {settings.SunDirection, settings.SunColor, settings.AmbientSkyColor, settings.AmbientGroundColor,
          settings.FogColor, settings.SkyTopColor, settings.SkyHorizonColor, settings.SkyGroundColor})
        print.AddValue(v);
    for (const float f : {settings.SunIntensity, settings.FogStart, settings.FogEnd, settings.FogDensity,
                          settings.ShadowStrength, settings.ShadowDistance, RenderScale(settings)})
        print.AddValue(f);
    print.AddValue(settings.Fog);
    print.AddValue(settings.ShadowsEnabled);
    const std::uint64_t signature = print.Value();
    // A changed window size rules out reuse, even when the redraw is not yet due.
    const bool held = _sceneHeld && _target.WindowSize() == glm::ivec2(width, height);
    // An unchanged view is kept however old the picture is.
    if (held && signature == _sceneSignature) return true;
    // With a limit of 20 a changed view waits until 50 ms after the last redraw. The stored
    // signature stays as it was, so the change is still noticed on a later frame.
    if (held && Clock::now() - _lastSceneDraw < std::chrono::duration<double>(1.0 / limit)) return true;
    _sceneSignature = signature;
    return false;
}

// False means that the map could not be begun; Render then draws the scene unshadowed.
bool GlSceneRenderer::DrawShadows(const std::vector<DrawBatch>& casters, const Mat4& lightViewProjection) {
    if (!_shadowMap.Begin()) return false;
    _shadow.Use();
    _shadow.Set("uLightViewProjection", lightViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit surfaces do not shadow themselves
    // through rounding.
    glPolygonOffset(1.5f, 3.f);
    // The casters are uploaded first, so they start at instance 0.
    std::size_t offset = 0;
    // A closed shape's nearest faces to the sun are its front faces, unless the map's near plane cuts them
    // away: with depth clamped instead, its back faces can be left out.
#ifndef __EMSCRIPTEN__
    if (_depthClamp) glEnable(GL_DEPTH_CLAMP);
#endif
    DrawBatches(casters, offset, _depthClamp ? BatchPass::SunViewFrontFaces : BatchPass::SunView);
#ifndef __EMSCRIPTEN__
    if (_depthClamp) glDisable(GL_DEPTH_CLAMP);
#endif
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Sets everything again, because the shadow pass leaves face culling as its last batch needed it.
void GlSceneRenderer::SetOpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

void GlSceneRenderer::SetLitUniforms(const RenderSettings& settings, const Mat4& viewProjection,
                                     const Mat4& lightViewProjection, const Vec3& cameraPosition,
                                     bool shadows) {
    // Both programs get the full set, since DrawBatches may switch between them at any batch.
    for (GlShader* program : {&_litPlain, &_lit}) {
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uLightViewProjection", lightViewProjection);
        program->Set("uToSun", ToSun(settings));
        program->Set("uSunColor", ToLinear(SunColor(settings)));
        program->Set("uAmbientSky", ToLinear(settings.AmbientSkyColor));
        program->Set("uAmbientGround", ToLinear(settings.AmbientGroundColor));
        program->Set("uFogColor", ToLinear(settings.FogColor));
        program->Set("uFog", FogUniform(settings));
        program->Set("uCameraPosition", cameraPosition);
        // Strength 0 stands for no shadows, so the same programs serve both cases.
        program->Set("uShadowStrength", shadows ? std::clamp(settings.ShadowStrength, 0.f, 1.f) : 0.f);
        program->Set("uShadowTexel", 1.f / static_cast<float>(_shadowMap.Size()));
    }
    // Unit 1 stays active afterwards; DrawBatches selects unit 0 again before it binds a mesh
    // texture.
    glActiveTexture(GL_TEXTURE0 + SHADOW_TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadowMap.Texture() : 0);
}

void GlSceneRenderer::Render(World& world, int width, int height) {
    // Cleared here and not at the end, so passes ended outside after this call still count towards
    // this frame.
    _stats = {};
    BeginPasses();
    if (++_frames % SWEEP_INTERVAL_FRAMES == 0) {
        _meshes.Sweep();
        _textures.Sweep();
    }
    const RenderSettings& settings = world.Service<RenderSettings>();
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    const Camera* camera = Camera::Main(world);
    // A window without area would otherwise divide by zero in the aspect ratio.
    width = std::max(1, width);
    height = std::max(1, height);
    if (camera == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(settings.SkyHorizonColor.r, settings.SkyHorizonColor.g, settings.SkyHorizonColor.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The window no longer shows the held picture, so the next frame with a camera must
        // redraw.
        _sceneHeld = false;
        return;
    }
    const Transform& eye = camera->transform();
    const Vec3 cameraPosition = eye.Position();
    // Built from position and rotation alone, so a scale on the camera's transform does not
    // stretch what is placed with it.
    const Mat4 cameraToWorld = glm::translate(Mat4(1.f), cameraPosition) * glm::mat4_cast(eye.Rotation());
    const Mat4 viewProjection =
        camera->ViewProjection(static_cast<float>(width) / static_cast<float>(height));
    // Built before the reuse test, which fingerprints these lists.
    _list.Build(registry, Frustum(viewProjection), cameraPosition);
    RenderList::CollectParticles(registry, cameraPosition, _particleScratch);
    _stats.visibleRenderers = static_cast<int>(_list.VisibleCount());
    _stats.particles = static_cast<int>(_particleScratch.size());
    // Counts from the last sun redraw, for frames that reuse the map.
    _stats.shadowCasters = _shadowCasters;
    _target.SetKeepScene(settings.SceneFrameRateLimit() > 0);
    if (CanReuseScene(settings, viewProjection, width, height)) {
        _stats.msaaSamples = _target.Samples();
        _stats.sceneWidth = _target.SceneSize().x;
        _stats.sceneHeight = _target.SceneSize().y;
        // The held picture is resolved again, as the window's back buffer isn't kept between
        // frames.
        _target.Resolve();
        HandOverToRasteriser();
        glViewport(0, 0, width, height);
        EndPass(FramePass::Resolve);
        return;
    }
    _lastSceneDraw = Clock::now();

    const RenderQuality quality = Quality();
    const bool wantShadows = settings.ShadowsEnabled && settings.ShadowStrength > 0.f;
    // The sun's view is redrawn every few frames and reused in between; the scene's settings may ask for
    // another interval than the renderer's quality.
    const int shadowInterval = std::max(
        1, settings.ShadowUpdateInterval > 0 ? settings.ShadowUpdateInterval : quality.shadowUpdateInterval);
    // Counted in redraws, not frames: a held scene skips frames, which must not decide whether its
    // redraws meet the sun's.
    const bool shadowsDue = _sceneRedraws++ % shadowInterval == 0;
    // With an interval of 3, redraws 0, 3 and 6 draw the map. One that isn't valid is drawn at
    // once, without waiting its turn.
    const bool redrawShadows = wantShadows && (!_shadowsValid || shadowsDue);
    if (redrawShadows) {
        // With ShadowDistance 50 the centre lies 25 ahead of the camera and the radius is 30, so
        // along the view the map reaches from 5 behind to 55 ahead.
        const float radius = settings.ShadowDistance * 0.6f;
        const Vec3 focus = cameraPosition + eye.Forward() * (settings.ShadowDistance * 0.5f);
        // Kept in a member because frames that reuse the map must look it up through the matrix it
        // was drawn with.
        _lightViewProjection =
            DirectionalShadowMatrix(settings.SunDirection, focus, radius, _shadowMap.Size());
        // Parts smaller than about a texel of the map leave no shadow worth drawing.
        const float texel = 2.f * radius / static_cast<float>(_shadowMap.Size());
        // With radius 30 and a map of 1024 a texel is about 0.059 wide, which makes the limit
        // about 0.117.
        _list.BuildShadowCasters(registry, Frustum(_lightViewProjection), texel * MIN_CASTER_TEXELS);
    } else {
        // Casters left from an earlier frame would otherwise be uploaded again and shift the main
        // pass's offset.
        _list.ClearShadowCasters();
    }
    // One upload before any pass: another would replace the store that the later draws read from.
    Upload({&_list.ShadowCasters(), &_list.Opaque(), &_list.Transparent()});
    if (redrawShadows) {
        _shadowsValid = DrawShadows(_list.ShadowCasters(), _lightViewProjection);
        _shadowCasters = 0;
        for (const DrawBatch& b : _list.ShadowCasters())
            _shadowCasters += static_cast<int>(b.instances.size());
        _stats.shadowCasters = _shadowCasters;
        EndPass(FramePass::Shadow);
    } else if (!wantShadows) {
        // Marks the map stale, so shadows switched on again are redrawn right away.
        _shadowsValid = false;
        _shadowCasters = 0;
    }
    const bool shadows = wantShadows && _shadowsValid;
    const Mat4& lightViewProjection = _lightViewProjection;
    std::size_t offset = 0;  // the main pass's instances follow the shadow casters'
    for (const DrawBatch& b : _list.ShadowCasters()) offset += b.instances.size();

    if (settings.MsaaSamples > 0 && !_software) _target.SetSamples(settings.MsaaSamples);
    _target.Begin(width, height, RenderScale(settings));
    _stats.msaaSamples = _target.Samples();
    _stats.sceneWidth = _target.SceneSize().x;
    _stats.sceneHeight = _target.SceneSize().y;
    glClearColor(settings.FogColor.r, settings.FogColor.g, settings.FogColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetOpaqueState();
    SetLitUniforms(settings, viewProjection, lightViewProjection, cameraPosition, shadows);
    // Leaves `offset` at the first see-through instance for the later call.
    DrawBatches(_list.Opaque(), offset, BatchPass::Lit);
    EndPass(FramePass::Opaque);
    DrawSky(settings, viewProjection, cameraPosition);
    EndPass(FramePass::Sky);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still tested against the opaque depth but don't write their own, so
    // they cannot hide what is blended after them.
    glDepthMask(GL_FALSE);
    DrawBatches(_list.Transparent(), offset, BatchPass::Lit);
    // Depth writes must be on again by the next frame, because glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    EndPass(FramePass::Transparent);

    _stats.drawCalls += _particles.Draw(_particleScratch, viewProjection, cameraToWorld, settings);
    _stats.labels = _labels.Draw(registry, *camera, viewProjection, Vec2(_target.SceneSize()));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    EndPass(FramePass::Particles);
    _target.Resolve();
    // Lets a software rasteriser start on the scene while the interface is being drawn.
    HandOverToRasteriser();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    EndPass(FramePass::Resolve);
    // When the target keeps no picture this is false, and the next frame redraws.
    _sceneHeld = _target.HoldsScene();
    _stats.sceneRedrawn = true;
}

}  // namespace engine::sdl
