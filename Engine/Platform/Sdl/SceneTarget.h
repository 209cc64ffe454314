#pragma once

#include <epoxy/gl.h>

namespace engine::sdl {

// The multisampled frame the scene is drawn into, resolved into the window's back buffer afterwards.
// Falls back to drawing straight into the back buffer when multisampled buffers cannot be made.
class SceneTarget {
public:
    explicit SceneTarget(int samples) : _samples(samples) {}
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    void Begin(int width, int height);
    void Resolve();
    int Samples() const { return _framebuffer != 0 ? _activeSamples : 0; }

private:
    void Create(int width, int height);
    void Release();

    int _samples;
    int _activeSamples = 0;
    int _width = 0;
    int _height = 0;
    bool _failed = false;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

// Depth seen from the sun, sampled with hardware comparison for soft filtered shadows.
class ShadowMap {
public:
    explicit ShadowMap(int size) : _size(size) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Begin();
    void End(int viewportWidth, int viewportHeight);
    GLuint Texture() const { return _texture; }
    int Size() const { return _size; }

private:
    int _size;
    bool _failed = false;
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
};

}  // namespace engine::sdl
