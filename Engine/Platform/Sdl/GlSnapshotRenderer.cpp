/*
 * Draws the parts of a snapshot request into an offscreen buffer larger than the picture asked
 * for, and reads the pixels back to the CPU. Render picks the enlargement, saves the caller's GL
 * state, makes the target, lets Draw fill it and hands the pixels to FinishSnapshot. Two scoped
 * objects carry the cleanup: the target frees its buffers and the saved state then rebinds what
 * the caller had, on the early returns too. Init has to succeed first; the studio program itself
 * is built at the first picture, and if that fails every later request gives null.
 */
#include "Engine/Platform/Sdl/GlSnapshotRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Sdl/ShaderSources.h"
#include "Engine/Render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

// Key, fill and rim lights over a hemisphere ambient; light colours arrive converted to linear.
const char* const STUDIO_FRAGMENT = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
uniform vec3 uToKey;
uniform vec3 uToFill;
uniform vec3 uKeyColor;
uniform vec3 uFillColor;
uniform vec3 uRimColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
out vec4 fragColor;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 albedo = ToLinear(base.rgb);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float key = max(dot(n, uToKey), 0.0);
    float fill = max(dot(n, uToFill), 0.0);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0);
    float specular = pow(max(dot(n, normalize(uToKey + v)), 0.0), 32.0) * 0.3 * step(0.0001, key);
    vec3 color = albedo * (ambient + uKeyColor * key + uFillColor * fill) + uRimColor * rim +
                 uKeyColor * specular;
    color = color / (1.0 + max(color - 0.85, vec3(0.0)));
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)) + vEmission, base.a);
}
)";

// Raises to 2.2 as ToLinear does in the shader, so 0.5 becomes about 0.22. Negative channels are
// cut to zero first, because a fractional power of a negative number is undefined.
Vec3 LinearColor(const Vec3& c) {
    return glm::pow(glm::max(c, Vec3(0.f)), Vec3(2.2f));
}

// Binding state a snapshot changes, put back afterwards.
class SavedState {
public:
    SavedState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_readFramebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &_activeTexture);
        // The 2D texture binding belongs to a texture unit. Unit 0 is the one Draw binds to, so it
        // is selected before its binding is read, after the caller's active unit has been noted.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
        glGetIntegerv(GL_FRONT_FACE, &_frontFace);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, _clearColor);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &_depthMask);
        _depthTest = glIsEnabled(GL_DEPTH_TEST);
        _cullFace = glIsEnabled(GL_CULL_FACE);
        _blend = glIsEnabled(GL_BLEND);
        _scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    // Runs when Render leaves its inner block, whether by success or by an early return.
    ~SavedState() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawFramebuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_readFramebuffer));
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glUseProgram(static_cast<GLuint>(_program));
        glBindVertexArray(static_cast<GLuint>(_vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(_arrayBuffer));
        // The texture goes back on unit 0 first and the caller's active unit is selected after it;
        // the other way round the texture would land on the wrong unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_texture));
        glActiveTexture(static_cast<GLenum>(_activeTexture));
        glFrontFace(static_cast<GLenum>(_frontFace));
        glClearColor(_clearColor[0], _clearColor[1], _clearColor[2], _clearColor[3]);
        glDepthMask(_depthMask);
        Toggle(GL_DEPTH_TEST, _depthTest);
        Toggle(GL_CULL_FACE, _cullFace);
        Toggle(GL_BLEND, _blend);
        Toggle(GL_SCISSOR_TEST, _scissor);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static void Toggle(GLenum capability, GLboolean on) {
        if (on == GL_TRUE)
            glEnable(capability);
        else
            glDisable(capability);
    }

    GLint _drawFramebuffer = 0;
    GLint _readFramebuffer = 0;
    GLint _viewport[4] = {0, 0, 0, 0};
    GLint _program = 0;
    GLint _vertexArray = 0;
    GLint _arrayBuffer = 0;
    GLint _activeTexture = GL_TEXTURE0;
    GLint _texture = 0;
    GLint _frontFace = GL_CCW;
    GLfloat _clearColor[4] = {0.f, 0.f, 0.f, 0.f};
    GLboolean _depthMask = GL_TRUE;
    GLboolean _depthTest = GL_FALSE;
    GLboolean _cullFace = GL_FALSE;
    GLboolean _blend = GL_FALSE;
    GLboolean _scissor = GL_FALSE;
};

// A colour and a depth buffer of one size, bound for drawing while it lives.
class OffscreenTarget {
public:
    // Renderbuffers are enough because the picture is only read back, not sampled. The frame
    // buffer stays bound for both drawing and reading, so Draw and glReadPixels need no binding of
    // their own.
    OffscreenTarget(int width, int height) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Deleting the bound frame buffer makes GL fall back to 0; the SavedState that outlives this
    // object then binds the caller's.
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    bool Complete() const { return _complete; }

private:
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    bool _complete = false;
};

}  // namespace

// The GL context must still be current here, also for the members destroyed afterwards.
GlSnapshotRenderer::~GlSnapshotRenderer() {
    if (_instanceBuffer != 0) glDeleteBuffers(1, &_instanceBuffer);
}

// Makes only the instance buffer and keeps the cache pointer for BuildStudio, so the cache has to
// live at least until the first picture is drawn.
bool GlSnapshotRenderer::Init(std::string& error, const GlProgramCache* programs) {
    _programs = programs;
    glGenBuffers(1, &_instanceBuffer);
    if (_instanceBuffer == 0) {
        error = "no instance buffer";
        return false;
    }
    _ready = true;
    return true;
}

bool GlSnapshotRenderer::BuildStudio() {
    // Built at the first picture: until a screen asks for one, its compiled program would only cost memory.
    if (_studio.Built()) return true;
    // A failed build clears _ready, so the warning is logged once and later requests stop at the
    // top of Render instead of compiling again.
    if (!_ready) return false;
    if (!_studio.Build("studio", shaders::LIT_VERTEX, STUDIO_FRAGMENT, shaders::LIT_VERTEX_UNSHADOWED,
                       _programs)) {
        Log::Warning("No model snapshots: {}", _studio.Error());
        _ready = false;
        return false;
    }
    // A sampler's unit is part of the program's state, so setting it once after the build is
    // enough, but the program has to be current for it.
    _studio.Use();
    _studio.Set("uTexture", 0);
    return true;
}

std::shared_ptr<const Texture> GlSnapshotRenderer::Render(const SnapshotRequest& request) {
    if (!_ready || request.width <= 0 || request.height <= 0) return nullptr;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // The largest enlargement that fits the longer side, from 1 to SUPERSAMPLING. With a limit of
    // 4096, a side of 1024 gives 4, cut to 3; a side of 2000 gives 2.
    const int factor = std::clamp(maxSize / std::max(request.width, request.height), 1, SUPERSAMPLING);
    // Only a request that is too big by itself fails here: 5000 against 4096 gives 0, raised to 1,
    // and 5000 is still over the limit.
    if (request.width * factor > maxSize || request.height * factor > maxSize) return nullptr;
    const int width = request.width * factor;
    const int height = request.height * factor;

    // Four bytes a pixel at the enlarged size; widening before the multiplication keeps the
    // product out of int range trouble.
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    {
        // Declared before the target so that it is destroyed after it, and before BuildStudio
        // because that already changes the current program.
        const SavedState saved;
        if (!BuildStudio()) return nullptr;
        const OffscreenTarget target(width, height);
        if (!target.Complete()) {
            Log::Warning("Snapshot target of {}x{} could not be made", width, height);
            return nullptr;
        }
        Draw(request, width, height);
        // A row of RGBA bytes is a multiple of four long, so this alignment adds no padding and
        // the rows fill the vector exactly.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    }
    // The pixels are still at the enlarged size and in GL's order, bottom row first.
    return FinishSnapshot(drawn, factor, request);
}

void GlSnapshotRenderer::Draw(const SnapshotRequest& request, int width, int height) {
    glViewport(0, 0, width, height);
    // glClear obeys the scissor rectangle and the depth mask, so both are reset before it;
    // otherwise a caller's settings could leave part of the target uncleared. Alpha 0 makes the
    // background transparent.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const SnapshotView& view = request.view;
    const Mat4 viewProjection =
        view.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * view.ViewMatrix();
    const SnapshotLight& light = request.light;
    const Vec3 toCamera = view.rotation * -math::Forward;
    // keyDirection is the way the light travels, while the shader wants the way towards it, hence
    // the minus. A direction of almost no length cannot be normalised, so the light then comes
    // from straight above.
    const Vec3 toKey =
        glm::length(light.keyDirection) > 1e-5f ? -glm::normalize(light.keyDirection) : math::Up;
    // The fill mirrors the key across the view's axis, on the camera's side.
    const Vec3 across = toKey - glm::dot(toKey, toCamera) * toCamera;
    // With toCamera (0, 0, 1) and toKey (0.6, 0, 0.8), across is (0.6, 0, 0) and the sum is (-0.6,
    // 0.2, 0.8) before normalising: the other side from the key, slightly raised and still in
    // front.
    const Vec3 toFill = glm::normalize(toCamera * 0.8f - across + Vec3(0.f, 0.2f, 0.f));

    _studio.Use();
    _studio.Set("uViewProjection", viewProjection);
    _studio.Set("uToKey", toKey);
    _studio.Set("uToFill", toFill);
    _studio.Set("uKeyColor", LinearColor(light.keyColor));
    _studio.Set("uFillColor", LinearColor(light.fillColor));
    _studio.Set("uRimColor", LinearColor(light.rimColor));
    _studio.Set("uAmbientSky", LinearColor(light.ambientSky));
    _studio.Set("uAmbientGround", LinearColor(light.ambientGround));
    _studio.Set("uCameraPosition", view.position);

    // Opaque parts first, then see-through ones far to near.
    std::vector<const SnapshotPart*> order;
    // From 0.999 up a part counts as opaque, which lets it write depth and needs no sorting.
    for (const SnapshotPart& part : request.parts)
        if (part.mesh != nullptr && part.color.a >= 0.999f) order.push_back(&part);
    const std::size_t opaqueCount = order.size();
    std::vector<const SnapshotPart*> seeThrough;
    // Parts with alpha 0 or less are left out altogether, as they would add nothing.
    for (const SnapshotPart& part : request.parts)
        if (part.mesh != nullptr && part.color.a < 0.999f && part.color.a > 0.f) seeThrough.push_back(&part);
    // Measured to the part's origin, the translation column of its matrix, not to its nearest
    // surface; large parts that interlock can therefore still blend in the wrong order.
    const auto distance = [&](const SnapshotPart* p) {
        return glm::distance(Vec3(p->model[3]), view.position);
    };
    std::sort(seeThrough.begin(), seeThrough.end(),
              [&](const SnapshotPart* a, const SnapshotPart* b) { return distance(a) > distance(b); });
    order.insert(order.end(), seeThrough.begin(), seeThrough.end());

    std::vector<InstanceData> instances;
    // Filled in the order of drawing, so instance i belongs to order[i]; the byte offset in the
    // loop below relies on it.
    instances.reserve(order.size());
    for (const SnapshotPart* part : order)
        instances.push_back({part->model, part->color, part->emission, part->mainTexST});
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);

    // Every face drawn: mirrored parts wind the other way, and the depth test hides the back ones.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    // With culling off the winding decides only gl_FrontFacing, by which the shader turns the
    // normal round.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Reached once, at the first see-through part: at index 0 when nothing is opaque, and not
        // at all when everything is.
        if (i == opaqueCount) {
            glEnable(GL_BLEND);
            // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75. With the colour factors it would come to 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // See-through parts are still tested against the opaque ones but do not hide each
            // other.
            glDepthMask(GL_FALSE);
        }
        const GlMesh& mesh = _meshes.Get(order[i]->mesh);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // The attribute pointers take the buffer bound at this moment, so the instance buffer is
        // bound just above. Moving them by i instances lets each part be a draw of one instance
        // with its own mesh and texture.
        GlMeshCache::BindInstanceAttributes(i * sizeof(InstanceData));
        glBindTexture(GL_TEXTURE_2D, _textures.Get(order[i]->texture));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Meshes and textures of earlier snapshots that nobody holds any more.
    _meshes.Sweep();
    _textures.Sweep();
}

}  // namespace engine::sdl
