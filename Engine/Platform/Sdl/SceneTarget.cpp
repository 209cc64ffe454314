/*
 * Provides the frame buffers the scene and its shadows are drawn into. SceneTarget's Begin
 * rebuilds the buffers when the window or scene size changes and binds the multisampled one, else
 * the scaled one, else the window. Resolve then brings the picture to the window, averaging
 * samples first and stretching after. A buffer or program that cannot be made is remembered as
 * failed, and drawing goes on in a simpler way. ShadowMap makes its depth texture at the first
 * Begin, and its End binds the window, so SceneTarget's Begin has to come after it.
 */
#include "Engine/Platform/Sdl/SceneTarget.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Sdl/ShaderSources.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SceneTarget::~SceneTarget() {
    Release(_multisampled);
    Release(_scaled);
    if (_stretchVertexArray != 0) glDeleteVertexArrays(1, &_stretchVertexArray);
}

void SceneTarget::Release(Buffers& buffers) {
    if (buffers.framebuffer != 0) glDeleteFramebuffers(1, &buffers.framebuffer);
    if (buffers.color != 0) glDeleteRenderbuffers(1, &buffers.color);
    if (buffers.colorTexture != 0) glDeleteTextures(1, &buffers.colorTexture);
    if (buffers.depth != 0) glDeleteRenderbuffers(1, &buffers.depth);
    // Zeroed names make a second Release harmless and tell the other methods that the buffers do
    // not exist.
    buffers = {};
}

// Expects empty buffers, since the names in them are overwritten. Multisampled colour goes into a
// renderbuffer that is only resolved, single-sampled colour into a texture that Stretch can read.
// A failure releases whatever was made, so the caller may try again with the same struct. Either
// way the window's framebuffer is bound afterwards.
bool SceneTarget::Create(Buffers& buffers, int samples, const glm::ivec2& size,
                         [[maybe_unused]] PixelLayout layout) {
    const auto storage = [&](GLenum format) {
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    };
    glGenFramebuffers(1, &buffers.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    if (samples > 1) {
        glGenRenderbuffers(1, &buffers.color);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
#ifdef __EMSCRIPTEN__
        // WebGL resolves a multisampled buffer straight into the canvas only when the formats match, and
        // the canvas has no alpha.
        storage(GL_RGB8);
#else
        storage(GL_RGBA8);
#endif
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
    } else {
        glGenTextures(1, &buffers.colorTexture);
        glBindTexture(GL_TEXTURE_2D, buffers.colorTexture);
#ifndef __EMSCRIPTEN__  // WebGL has no BGRA upload format (and the browser never asks for this layout)
        if (layout == PixelLayout::Bgra)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        else
#endif
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The texture has one level only, and the default minifying filter expects mipmaps,
        // without which the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffers.colorTexture, 0);
    }
    glGenRenderbuffers(1, &buffers.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
    // Goes through the same helper as the colour, because a framebuffer is complete only when its
    // attachments have equal sample counts.
    storage(GL_DEPTH_COMPONENT24);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Release(buffers);
    return complete;
}

glm::ivec2 SceneTarget::ScaledSize(int width, int height, float scale) {
    // A scale that is not finite counts as 1, as clamping would let NaN through to the rounding.
    // At 0.75, 1920 by 1080 becomes 1440 by 810; a side that would round to 0 becomes 1.
    const float s = std::isfinite(scale) ? std::clamp(scale, 0.1f, 1.f) : 1.f;
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * s)))};
}

void SceneTarget::SetSamples(int samples) {
    samples = std::max(1, samples);
    if (samples == _samples) return;
    _samples = samples;
    // A new sample count gets a new try even when the last one failed.
    _multisampleFailed = false;
    _window = {0, 0};  // rebuilt on the next Begin
}

void SceneTarget::SetKeepScene(bool keep) {
    if (keep == _keepScene) return;
    _keepScene = keep;
    _window = {0, 0};  // rebuilt on the next Begin
}

bool SceneTarget::WindowHasDepth() {
    // A negative value means not asked yet. The driver is queried once and the answer kept.
    if (_windowDepth < 0) {
        GLint type = GL_NONE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &type);
        _windowDepth = type != GL_NONE ? 1 : 0;
    }
    return _windowDepth == 1;
}

bool SceneTarget::CreateScaled([[maybe_unused]] bool resolvesMultisampled) {
#ifndef __EMSCRIPTEN__
    // Stored as BGRA, a stretch into a window without depth buffer takes a software rasteriser's fast path
    // for textured rectangles. A multisampled resolve needs the formats to match.
    if (!resolvesMultisampled && Create(_scaled, 1, _scene, PixelLayout::Bgra)) return true;
#endif
    return Create(_scaled, 1, _scene, PixelLayout::Rgba);
}

void SceneTarget::Rebuild() {
    Release(_multisampled);
    Release(_scaled);
    const bool multisampling = _samples >= 2 && !_multisampleFailed;
    // The window's own buffer takes the scene only at full size and when it has a depth buffer.
    const bool ownFrame = _scene != _window || (!multisampling && (_keepScene || !WindowHasDepth()));
    if (ownFrame && !CreateScaled(multisampling)) {
        Log::Warning("Reduced-size frame buffer unavailable; drawing the scene at full size");
        _scaleFailed = true;
        // Begin asks for full size from now on, so the sizes agree and the buffers are not rebuilt
        // every frame.
        _scene = _window;
    }
    if (!multisampling) return;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The driver's limit wins: 8 samples asked for with a limit of 4 give 4, and a limit below 2
    // means no multisampling.
    _activeSamples = std::min(_samples, static_cast<int>(maxSamples));
    if (_activeSamples < 2 || !Create(_multisampled, _activeSamples, _scene, PixelLayout::Rgba)) {
        if (_activeSamples >= 2) Log::Warning("Multisampled frame buffer unavailable; drawing without MSAA");
        _multisampleFailed = true;
        // The first choice counted on the multisampled buffer for depth. With that gone, a window
        // without depth needs a scaled buffer after all.
        if (_scaled.framebuffer == 0 && !_scaleFailed && !WindowHasDepth() && !CreateScaled(false)) {
            Log::Warning("Scene frame buffer unavailable; drawing into the window without depth");
            _scaleFailed = true;
        }
    }
}

void SceneTarget::Begin(int width, int height, float scale) {
    const glm::ivec2 window{width, height};
    const glm::ivec2 scene = _scaleFailed ? window : ScaledSize(width, height, scale);
    if (window != _window || scene != _scene) {
        _window = window;
        _scene = scene;
        Rebuild();
    }
    // When both buffers exist the multisampled one is drawn to and the scaled one only receives
    // its resolve. When neither does, the name is 0, which is the window.
    const GLuint target = _multisampled.framebuffer != 0 ? _multisampled.framebuffer : _scaled.framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, _scene.x, _scene.y);
}

// Changes nothing but the binding when the scene was drawn straight into the window.
void SceneTarget::Resolve() {
    if (_multisampled.framebuffer != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.framebuffer);
        // Without a scaled buffer this is 0, so the samples resolve into the window. Both
        // rectangles have the same size because a multisampled blit may not scale; a reduced scene
        // is enlarged in the step below.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _scaled.framebuffer);
        glBlitFramebuffer(0, 0, _scene.x, _scene.y, 0, 0, _scene.x, _scene.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (_scaled.framebuffer != 0 && !Stretch()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scaled.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _scene.x, _scene.y, 0, 0, _window.x, _window.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns false when the program cannot be built, and Resolve blits instead. The build is tried
// once. On success depth test, blending and culling are left off and the program in use.
bool SceneTarget::Stretch() {
    // A textured rectangle costs a software rasteriser far less than a filtered blit; drawn as two
    // triangles it meets the rasteriser's path for rectangles.
    if (_stretchFailed) return false;
    if (_stretchVertexArray == 0) {
        if (!_stretch.Build("stretch", shaders::STRETCH_VERTEX, shaders::STRETCH_FRAGMENT, {}, _programs)) {
            Log::Warning("Scene stretch program unavailable ({}); blitting instead", _stretch.Error());
            _stretchFailed = true;
            return false;
        }
        // No buffers are attached to this array, but core profile OpenGL still needs one bound to
        // draw.
        glGenVertexArrays(1, &_stretchVertexArray);
        // A uniform is set on the program in use, so Use comes first. The value stays with the
        // program and is set only here.
        _stretch.Use();
        _stretch.Set("uScene", 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _window.x, _window.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _stretch.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _scaled.colorTexture);
    glBindVertexArray(_stretchVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_texture != 0) glDeleteTextures(1, &_texture);
    _framebuffer = _texture = 0;
}

void ShadowMap::SetSize(int size) {
    if (size == _size) return;
    // The next Begin makes the texture again at the new size, and clearing the failure lets it
    // try.
    Release();
    _size = size;
    _failed = false;
}

// On false the window's framebuffer is bound and there is no map to draw into. After a failure,
// further calls return at once until the size changes.
bool ShadowMap::Begin() {
    if (_failed) return false;
    if (_framebuffer == 0) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _size, _size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Lookups compare a reference depth with the stored one instead of returning it: 0.4
        // against a stored 0.5 passes, 0.6 does not.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, and older desktop OpenGL calls the framebuffer incomplete
        // unless drawing and reading colour are turned off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("Shadow map unavailable; drawing without shadows");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            _failed = true;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    // The clear obeys the depth mask, so depth writes must be on when Begin is called.
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

void ShadowMap::End(int viewportWidth, int viewportHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth, viewportHeight);
}

}  // namespace engine::sdl
