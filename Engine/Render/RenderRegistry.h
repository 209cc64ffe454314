#pragma once

#include "Engine/Core/Subsystem.h"

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;
class TextMesh3D;
class World;

// The drawable components that are enabled on active objects. Components add themselves when enabled and
// leave when disabled or destroyed, so the renderer never walks the whole scene.
class RenderRegistry : public Subsystem {
public:
    explicit RenderRegistry(World&) {}

    const std::vector<MeshRenderer*>& Renderers() const { return _renderers; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return _particles; }
    const std::vector<TextMesh3D*>& Labels() const { return _labels; }
    // In the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return _cameras; }

    void Add(MeshRenderer& r) { AddTo(_renderers, &r); }
    void Remove(MeshRenderer& r) { RemoveFrom(_renderers, &r); }
    void Add(ParticleSystem& p) { AddTo(_particles, &p); }
    void Remove(ParticleSystem& p) { RemoveFrom(_particles, &p); }
    void Add(TextMesh3D& t) { AddTo(_labels, &t); }
    void Remove(TextMesh3D& t) { RemoveFrom(_labels, &t); }
    void Add(Camera& c) { AddTo(_cameras, &c); }
    void Remove(Camera& c) { std::erase(_cameras, &c); }

private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    }

    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleSystem*> _particles;
    std::vector<TextMesh3D*> _labels;
    std::vector<Camera*> _cameras;
};

}  // namespace engine
