#pragma once

#include "Engine/Platform/Sdl/GlShader.h"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace engine::sdl {

class GlProgramCache;

// The frame the scene is drawn into before it reaches the window's back buffer: multisampled, and/or at a
// fraction of the window's size (upscaled with filtering afterwards). With neither it draws straight into
// the back buffer, if that has a depth buffer.
class SceneTarget {
public:
    explicit SceneTarget(int samples) : _samples(samples) {}
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    void SetSamples(int samples);
    // Where the stretch's program comes from (may be null).
    void SetProgramCache(const GlProgramCache* programs) { _programs = programs; }
    // Keep the scene in a frame of its own even at full size without multisampling, so that it can be
    // shown again without drawing it (takes effect at the next Begin).
    void SetKeepScene(bool keep);
    // The last scene drawn is kept and Resolve shows it again.
    bool HoldsScene() const { return _multisampled.framebuffer != 0 || _scaled.framebuffer != 0; }
    glm::ivec2 WindowSize() const { return _window; }
    // Binds the frame for a window of width x height with the scene drawn at `scale` of that size.
    void Begin(int width, int height, float scale);
    // Copies the scene into the window's back buffer.
    void Resolve();
    int Samples() const { return _multisampled.framebuffer != 0 ? _activeSamples : 0; }
    glm::ivec2 SceneSize() const { return _scene; }

    // Scene size for a window at a scale, at least one pixel each way.
    static glm::ivec2 ScaledSize(int width, int height, float scale);

private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;         // render buffer (multisampled)
        GLuint colorTexture = 0;  // texture (single sample), stretched over the window by a draw
        GLuint depth = 0;
    };
    enum class PixelLayout { Rgba, Bgra };
    static void Release(Buffers& buffers);
    static bool Create(Buffers& buffers, int samples, const glm::ivec2& size, PixelLayout layout);
    bool CreateScaled(bool resolvesMultisampled);
    bool WindowHasDepth();
    void Rebuild();
    // Draws the reduced-size scene over the window; false when the program is unavailable.
    bool Stretch();

    int _samples;
    int _activeSamples = 0;
    bool _multisampleFailed = false;
    bool _scaleFailed = false;
    bool _keepScene = false;
    int _windowDepth = -1;  // unknown until asked
    glm::ivec2 _window{0, 0};
    glm::ivec2 _scene{0, 0};
    Buffers _multisampled;
    Buffers _scaled;
    GlShader _stretch;
    const GlProgramCache* _programs = nullptr;
    GLuint _stretchVertexArray = 0;
    bool _stretchFailed = false;
};

// Depth seen from the sun, sampled with hardware comparison for soft filtered shadows.
class ShadowMap {
public:
    explicit ShadowMap(int size) : _size(size) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Takes effect when the map is next drawn.
    void SetSize(int size);
    bool Begin();
    void End(int viewportWidth, int viewportHeight);
    GLuint Texture() const { return _texture; }
    int Size() const { return _size; }

private:
    void Release();

    int _size;
    bool _failed = false;
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
};

}  // namespace engine::sdl
