#pragma once

#include "Engine/Core/Subsystem.h"

#include <algorithm>
#include <unordered_map>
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

    const std::vector<MeshRenderer*>& Renderers() const { return _renderers.Items(); }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return _particles.Items(); }
    const std::vector<TextMesh3D*>& Labels() const { return _labels.Items(); }
    // In the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return _cameras; }

    void Add(MeshRenderer& r) { _renderers.Add(&r); }
    void Remove(MeshRenderer& r) { _renderers.Remove(&r); }
    void Add(ParticleSystem& p) { _particles.Add(&p); }
    void Remove(ParticleSystem& p) { _particles.Remove(&p); }
    void Add(TextMesh3D& t) { _labels.Add(&t); }
    void Remove(TextMesh3D& t) { _labels.Remove(&t); }
    void Add(Camera& c) {
        if (std::find(_cameras.begin(), _cameras.end(), &c) == _cameras.end()) _cameras.push_back(&c);
    }
    void Remove(Camera& c) { std::erase(_cameras, &c); }

private:
    // Items once each; one leaving hands its place to the last. Tens of thousands of parts in a crowd: a
    // search per change would cost each spawn and death a walk over all of them.
    template <class T>
    class PlaceList {
    public:
        const std::vector<T*>& Items() const { return _items; }
        void Add(T* item) {
            if (_places.try_emplace(item, _items.size()).second) _items.push_back(item);
        }
        void Remove(T* item) {
            const auto it = _places.find(item);
            if (it == _places.end()) return;
            const std::size_t place = it->second;
            _places.erase(it);
            T* last = _items.back();
            _items.pop_back();
            if (last == item) return;
            _items[place] = last;
            _places[last] = place;
        }

    private:
        std::vector<T*> _items;
        std::unordered_map<const T*, std::size_t> _places;
    };

    PlaceList<MeshRenderer> _renderers;
    PlaceList<ParticleSystem> _particles;
    PlaceList<TextMesh3D> _labels;
    std::vector<Camera*> _cameras;
};

}  // namespace engine
