#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/PublisherSdk.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SizedPools.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TimeState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct WorldConfig {
    // Folder of the user's data (store, events log). Empty: the user's data folder named `appFolder`
    // (the working directory when that is empty too). Only test harnesses and the headless tools set it.
    std::filesystem::path dataDirectory{};
    std::string appFolder{};
    std::uint32_t seed = 12345u;
};

// Owns the scene objects and the world-wide facilities, and runs the frame loop.
class World {
public:
    explicit World(const WorldConfig& config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    GameObject& CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
    // Builds the template and places its root at a world pose, optionally under a parent.
    GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // Builds the template under a parent, keeping the template's own local pose.
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects)
            if (!object->IsDestroyed() && (includeInactive || object->ActiveInHierarchy()))
                if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& object : _objects)
            if (!object->IsDestroyed() && (includeInactive || object->ActiveInHierarchy()))
                object->GetComponents(out);
        return out;
    }
    std::size_t ObjectCount() const { return _objects.size() - _deadObjects; }

    // Runs one frame that took `unscaledDeltaTime` seconds (`realSeconds` of wall clock; defaults to it).
    void Step(float unscaledDeltaTime, std::optional<double> realSeconds = std::nullopt);

    // Facilities.
    TimeState& Time() { return _time; }
    const TimeState& Time() const { return _time; }
    engine::Random& Random() { return _random; }
    engine::Input& Input() { return _input; }
    const engine::Input& Input() const { return _input; }
    KeyValueStore& Store();
    SceneManager& Scenes() { return _scenes; }
    TemplateRegistry& Templates() { return _templates; }
    PublisherSdk& Sdk() { return *_sdk; }
    LocalPublisherSdk& LocalSdk() { return *_sdk; }
    RoutineScheduler& Routines() { return _routines; }
    // Cache-line slots by size for the world's components and the small records that live with them.
    SizedPools& SlotPools() { return *_slotPools; }
    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    // Counts changes of any object's transform, parent or layer, so that facilities can skip work when
    // nothing moved.
    std::uint64_t SceneRevision() const { return _sceneRevision; }
    // The object's transform, parent or layer changed; its children moved with it.
    void MarkSceneChanged(GameObject& object);
    // Hands over the objects changed since the last call, each once, in the order of their first change.
    // Only objects with a transform watcher at or below them are listed. Meant for the one facility that
    // mirrors the scene (the physics world); destroyed objects drop out.
    void TakeChangedObjects(std::vector<GameObject*>& out);

    // A world-wide facility, created on first use with a World& argument. Its hooks run in its FrameOrder.
    template <class T>
    T& Service() {
        const std::type_index key(typeid(T));
        if (auto it = _serviceIndex.find(key); it != _serviceIndex.end()) return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>(*this);
        T& ref = *service;
        _serviceIndex.emplace(key, service.get());
        AddService(std::move(service));
        return ref;
    }
    template <class T>
    T* FindService() const {
        const auto it = _serviceIndex.find(std::type_index(typeid(T)));
        return it == _serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Creation callbacks of objects made while a scope lives wait until the outermost scope ends, so a
    // factory can set designer values before Awake runs.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : _world(world) { ++_world._buildDepth; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& _world;
    };

    // Loads a scene now, outside a frame (start-up and tests).
    void LoadSceneNow(const std::string& name);

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void Activate(Component& component);
    void OnHierarchyActivated(GameObject& object);
    void OnHierarchyDeactivated(GameObject& object);
    void CallEnable(Component& component);
    void CallDisable(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunPhysicsSteps();
    void AdmitStarted();
    template <class Fn>
    void ForEachStarted(Component::FramePhase phase, Fn&& fn);
    // Destroys what was asked for; the lists that still name the dead are swept once enough of them
    // gathered (or always, with `sweepNow`).
    void ProcessDestruction(bool sweepNow = false);
    void DestroyNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Compact();
    void ProcessSceneLoad();

    std::filesystem::path _dataDirectory;
    TimeState _time;
    engine::Random _random;
    engine::Input _input;
    std::unique_ptr<KeyValueStore> _store;
    SceneManager _scenes;
    TemplateRegistry _templates;
    RoutineScheduler _routines{*this};
    std::unique_ptr<LocalPublisherSdk> _sdk;

    std::unique_ptr<ObjectPool, ObjectPool::Abandon> _objectPool{new ObjectPool};  // the scene objects' slots
    std::unique_ptr<SizedPools, SizedPools::Abandon> _slotPools{new SizedPools};
    std::vector<std::shared_ptr<GameObject>> _objects;
    // Per frame callback, the started components that may still do something in it, in creation order.
    std::array<std::vector<Component*>, Component::FRAME_PHASE_COUNT> _phaseMembers;
    std::vector<Component*> _newlyStarted;  // joining the phases before the next one runs
    std::uint64_t _nextSerial = 0;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _pendingBuild;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<std::shared_ptr<Object>> _graveyard;  // kept until the lists above no longer name them
    std::size_t _deadObjects = 0;                     // still in _objects
    std::size_t _deadSinceCompact = 0;                // objects and components the lists above may still name
    int _buildDepth = 0;
    double _fixedAccumulator = 0.0;
    std::uint64_t _sceneRevision = 0;
    std::vector<GameObject*> _changedObjects;

    void AddService(std::unique_ptr<Subsystem> service);
    // Runs a hook of every service in frame order; a service made inside a hook joins in its place.
    template <class Hook>
    void RunServices(Hook&& hook);

    std::vector<std::unique_ptr<Subsystem>> _services;  // in creation order, released in reverse
    std::vector<Subsystem*> _frameOrder;                // by FrameOrder, then creation
    std::uint64_t _frameOrderRevision = 0;
    std::unordered_map<std::type_index, Subsystem*> _serviceIndex;
};

}  // namespace engine
