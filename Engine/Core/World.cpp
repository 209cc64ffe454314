/*
 * Runs a scene's life: it builds objects, calls their components' callbacks in a set order each
 * frame, and takes them down again. A component goes from Register through Activate (Awake,
 * OnEnable) to the pending starts, and once started it joins the phase lists that ForEachStarted
 * walks. Destroy only files a request. ProcessDestruction carries it out and parks dead components
 * in the graveyard, because several lists still hold raw pointers to them, and Compact clears
 * those lists before it lets the memory go. Step fixes the order of all this within a frame, and
 * scene loads wait until the frame's component callbacks are over.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

const char* Application::Version() {
    return APP_VERSION;
}

// Members initialise in declaration order, so _dataDirectory is already settled when _sdk is built
// from it.
World::World(const WorldConfig& config)
    : _dataDirectory(!config.dataDirectory.empty() ? config.dataDirectory
                     : config.appFolder.empty()    ? std::filesystem::path(".")
                                                   : KeyValueStore::DefaultDirectory(config.appFolder)),
      _random(config.seed),
      _sdk(std::make_unique<LocalPublisherSdk>(_dataDirectory)) {}

// Only roots are requested, since CollectSubtree takes their children along.
World::~World() {
    for (auto& object : _objects)
        if (!object->_dead && object->_parent == nullptr) Destroy(object.get());
    // OnDisable and OnDestroy run here, while the services they may call still exist.
    ProcessDestruction(true);
    _objects.clear();
    _graveyard.clear();
    // The raw pointers go before the services they name, which are then released newest first, so
    // a service can still reach older ones while it shuts down.
    _frameOrder.clear();
    while (!_services.empty()) _services.pop_back();
}

// upper_bound places a newcomer after those of equal order: with 0, 10, 10, 20 in the list,
// another 10 lands at index 3. The raised revision tells a running RunServices that positions may
// have shifted.
void World::AddService(std::unique_ptr<Subsystem> service) {
    const int order = service->FrameOrder();
    const auto at =
        std::upper_bound(_frameOrder.begin(), _frameOrder.end(), order,
                         [](int value, const Subsystem* other) { return value < other->FrameOrder(); });
    _frameOrder.insert(at, service.get());
    ++_frameOrderRevision;
    _services.push_back(std::move(service));
}

// A hook may create a service and so insert into the list being walked, hence the index instead of
// an iterator and the new search after a change. With orders 0 and 20, a service of order 10 made
// inside the second hook pushes that second service from index 1 to 2; without the search it would
// run twice. The newcomer itself waits for the next pass, while one of order 30 would still run in
// this one.
template <class Hook>
void World::RunServices(Hook&& hook) {
    for (std::size_t i = 0; i < _frameOrder.size(); ++i) {
        Subsystem* service = _frameOrder[i];
        const std::uint64_t revision = _frameOrderRevision;
        hook(*service);
        if (revision != _frameOrderRevision)
            i = static_cast<std::size_t>(std::find(_frameOrder.begin(), _frameOrder.end(), service) -
                                         _frameOrder.begin());
    }
}

KeyValueStore& World::Store() {
    if (!_store) _store = std::make_unique<KeyValueStore>(_dataDirectory);
    return *_store;
}

// The object lives in its own pool slot and _objects holds only a pointer to it, so the returned
// reference survives growth of that list.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::allocate_shared<GameObject>(PoolAllocator<GameObject>(_objectPool.get()), *this,
                                                   std::move(name));
    GameObject& ref = *object;
    _objects.push_back(std::move(object));
    if (parent) ref.SetParent(parent, false);
    return ref;
}

GameObject* World::Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    if (!t) {
        Log::Warning("Instantiate of an empty template");
        return nullptr;
    }
    // Holds back Awake until the parent and pose below are set, so callbacks see the object in its
    // final place.
    BuildScope scope(*this);
    GameObject& root = t.Build(*this);
    // The parent comes first because the pose is in world space and has to be worked out against
    // the final parent.
    if (parent) root.SetParent(parent, false);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return &root;
}

GameObject* World::Instantiate(const Template& t, GameObject* parent) {
    if (!t) {
        Log::Warning("Instantiate of an empty template");
        return nullptr;
    }
    BuildScope scope(*this);
    GameObject& root = t.Build(*this);
    if (parent) root.SetParent(parent, false);
    return &root;
}

// Only the outermost scope drains the list. The depth is raised again during a round, so
// components made by an Awake queue up for the next round, and a scope opened there goes from 1 to
// 2 and back without draining anything itself.
World::BuildScope::~BuildScope() {
    if (--_world._buildDepth > 0) return;
    // Awake callbacks may build more; take the list in rounds.
    while (!_world._pendingBuild.empty()) {
        auto batch = std::move(_world._pendingBuild);
        _world._pendingBuild.clear();
        ++_world._buildDepth;
        for (Component* c : batch) {
            // Until this flag drops, OnHierarchyActivated skips the component, so switching its
            // object on during the build can't wake it early.
            c->_awaitingBuild = false;
            if (!c->IsDestroyed()) _world.Activate(*c);
        }
        --_world._buildDepth;
    }
}

// The serial records creation order, which AdmitStarted later sorts by. Outside a build scope,
// Awake and OnEnable run before this returns.
void World::Register(Component& c) {
    c._serial = ++_nextSerial;
    if (_buildDepth > 0) {
        c._awaitingBuild = true;
        _pendingBuild.push_back(&c);
        return;
    }
    Activate(c);
}

// Can be called again at no cost: flags guard each step. On an inactive object it does nothing,
// and OnHierarchyActivated calls it again later. A disabled component still gets its Awake, but no
// OnEnable or Start.
void World::Activate(Component& c) {
    if (!c._gameObject->ActiveInHierarchy() || c.IsDestroyed()) return;
    if (!c._awoken) {
        // Set before the call, so an Awake that toggles its own object can't run a second time.
        c._awoken = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    // Asked again because Awake may have disabled or destroyed the component or switched its
    // object off.
    if (c._enabled && !c.IsDestroyed() && c._gameObject->ActiveInHierarchy()) {
        CallEnable(c);
        QueueStart(c);
    }
}

// Together with CallDisable this keeps OnEnable and OnDisable strictly alternating. The flag flips
// before the callback, so a callback that switches the state back is still handled properly.
void World::CallEnable(Component& c) {
    if (c._enabledCalled) return;
    c._enabledCalled = true;
    Guarded("OnEnable", [&] { c.OnEnable(); });
}

void World::CallDisable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    Guarded("OnDisable", [&] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
    if (c._started || c._startQueued) return;
    c._startQueued = true;
    _pendingStart.push_back(&c);
}

void World::OnHierarchyActivated(GameObject& object) {
    // Copy: callbacks may add components.
    const auto components = object._components;
    for (const auto& c : components)
        if (!c->_awaitingBuild) Activate(*c);
}

// Skips components that never woke, as they have no OnEnable to undo. The _enabled setting is left
// alone, so Activate can bring the component back later, but the stopped coroutines are not
// resumed here.
void World::OnHierarchyDeactivated(GameObject& object) {
    const auto components = object._components;
    for (const auto& c : components) {
        if (c->_awaitingBuild || !c->_awoken) continue;
        CallDisable(*c);
        c->StopAllCoroutines();
    }
}

// Works in rounds, so components created and enabled by a Start get their own Start in the same
// call.
void World::RunPendingStarts() {
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (Component* c : batch) {
            if (c->IsDestroyed()) continue;
            // Cleared even if Start is then skipped; otherwise QueueStart would refuse the
            // component when it is enabled later.
            c->_startQueued = false;
            if (c->_started) continue;
            if (!c->IsActiveAndEnabled()) continue;  // queued again when enabled
            c->_started = true;
            _newlyStarted.push_back(c);
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

// Keeps every phase list sorted by serial, so a component started late still runs in its creation
// place. Members 3 and 8 joined by starters 5 and 2 become 2, 3, 5, 8.
void World::AdmitStarted() {
    if (_newlyStarted.empty()) return;
    const auto bySerial = [](const Component* a, const Component* b) { return a->_serial < b->_serial; };
    std::sort(_newlyStarted.begin(), _newlyStarted.end(), bySerial);
    for (std::size_t p = 0; p < _phaseMembers.size(); ++p) {
        const auto phase = static_cast<Component::FramePhase>(p);
        std::vector<Component*>& members = _phaseMembers[p];
        // Kept as an offset, since push_back may move the storage.
        const auto middle = static_cast<std::ptrdiff_t>(members.size());
        for (Component* c : _newlyStarted)
            if (!c->IsDestroyed() && !c->HasLeft(phase)) members.push_back(c);
        std::inplace_merge(members.begin(), members.begin() + middle, members.end(), bySerial);
    }
    _newlyStarted.clear();
}

template <class Fn>
void World::ForEachStarted(Component::FramePhase phase, Fn&& fn) {
    AdmitStarted();
    std::vector<Component*>& members = _phaseMembers[static_cast<std::size_t>(phase)];
    const std::size_t count = members.size();  // components added meanwhile wait for the next frame
    bool someLeft = false;
    for (std::size_t i = 0; i < count; ++i) {
        // A crowd's components and objects lie far apart: ask for the next ones' lines ahead of their turn.
        if (i + 8 < count) {
            __builtin_prefetch(members[i + 8]);
            __builtin_prefetch(reinterpret_cast<const char*>(members[i + 8]) + 64);  // its first own fields
        }
        if (i + 4 < count) __builtin_prefetch(&members[i + 4]->_gameObject->transform());
        // Stage 0 goes to the component two places ahead and stage 1 to the next one, so each gets
        // both stages in order before its turn.
        for (int stage = 0; stage < 2; ++stage)
            if (const std::size_t ahead = i + 2 - static_cast<std::size_t>(stage); ahead < count)
                if (const Component* next = members[ahead]; next->_prefetchesFrame && !next->IsDestroyed())
                    next->PrefetchFrame(stage);
        Component* c = members[i];
        // Checked at each turn, because an earlier callback in this pass may have destroyed or
        // disabled it. The pointer stays readable, as the memory is held until Compact.
        if (c->IsDestroyed() || !c->_enabled || !c->_gameObject->ActiveInHierarchy()) continue;
        Guarded("Frame callback", [&] { fn(*c); });
        someLeft = someLeft || c->HasLeft(phase);
    }
    // Removal waits for the end of the walk so that the indices above stay right.
    if (someLeft) std::erase_if(members, [phase](const Component* c) { return c->HasLeft(phase); });
}

// Turns uneven frames into equal steps and carries the rest over. With a step of 0.02, a frame of
// 0.05 runs two steps and leaves 0.01; the next such frame reaches 0.06 and runs three. The small
// tolerance counts a remainder that rounding left just short of a full step.
void World::RunPhysicsSteps() {
    const double step = _time.FixedDeltaTime();
    _fixedAccumulator += _time.DeltaTime();
    if (_time.TimeScale() <= 0.f) return;
    while (_fixedAccumulator + 1e-7 >= step) {
        _fixedAccumulator -= step;
        _time.SetInFixedStep(true);
        // Component code goes first, so what it sets is seen by the physics step after it;
        // coroutines waiting on the fixed step resume on the result.
        ForEachStarted(Component::FramePhase::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
        RunServices([step](Subsystem& service) { service.PhysicsStep(static_cast<float>(step)); });
        _routines.ResumeFixedUpdate();
        _time.SetInFixedStep(false);
    }
}

void World::Step(float unscaledDeltaTime, std::optional<double> realSeconds) {
    const double real = realSeconds.value_or(unscaledDeltaTime);
    if (InputListener* listener = _input.Listener()) listener->OnFrame(unscaledDeltaTime, real);
    _time.BeginFrame(unscaledDeltaTime, real);
    // Runs before physics, so Start precedes a component's first FixedUpdate. The second call
    // below catches components made by the physics steps or PreUpdate, which then still get this
    // frame's Update.
    RunPendingStarts();
    RunPhysicsSteps();
    RunServices([](Subsystem& service) { service.PreUpdate(); });
    RunPendingStarts();
    ForEachStarted(Component::FramePhase::Update, [](Component& c) { c.Update(); });
    _sdk->Update();
    RunServices([](Subsystem& service) { service.Update(); });
    _routines.ResumeFrameWaiters();
    RunServices([this](Subsystem& service) { service.Animate(_time.DeltaTime()); });
    ForEachStarted(Component::FramePhase::LateUpdate, [](Component& c) { c.LateUpdate(); });
    ForEachStarted(Component::FramePhase::OnGUI, [](Component& c) { c.OnGUI(); });
    RunServices([](Subsystem& service) { service.AfterGui(); });
    _routines.ResumeEndOfFrame();
    // Comes after the frame's component callbacks, so an object destroyed in Update still gets its
    // LateUpdate and OnGUI.
    ProcessDestruction();
    ProcessSceneLoad();
    _routines.Sweep();
    RunServices([](Subsystem& service) { service.EndFrame(); });
    _input.EndFrame();
}

// The revision counts each change, while the flag lets an object enter the list once until it is
// taken.
void World::MarkSceneChanged(GameObject& object) {
    ++_sceneRevision;
    if (object._changeListed || !object.IsWatchedAtOrBelow()) return;
    object._changeListed = true;
    _changedObjects.push_back(&object);
}

// Swapping hands the caller's old buffer back for reuse. Flags are cleared before the destroyed
// are dropped, which is sound because Compact removes objects from this list before freeing them.
void World::TakeChangedObjects(std::vector<GameObject*>& out) {
    out.clear();
    out.swap(_changedObjects);
    for (GameObject* object : out) object->_changeListed = false;
    std::erase_if(out, [](const GameObject* o) { return o->IsDestroyed(); });  // not swept yet
}

// Null and repeated requests are ignored. The object keeps working until ProcessDestruction gets
// to it.
void World::Destroy(GameObject* object) {
    if (object == nullptr || object->_destroyRequested || object->_dead) return;
    object->_destroyRequested = true;
    _destroyObjects.push_back(object);
}

void World::Destroy(Component* component) {
    if (component == nullptr || component->_destroyRequested || component->_dead) return;
    component->_destroyRequested = true;
    _destroyComponents.push_back(component);
}

// Marks the subtree dead as it goes, so an object named twice in a batch is collected once.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    if (object._dead) return;
    object._dead = true;
    // Parents precede their children here, and DestroyNow runs the callbacks in that order.
    out.push_back(&object);
    for (GameObject* child : object._children) CollectSubtree(*child, out);
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        if (!root->_dead) root->CountSubtreeChange();
        CollectSubtree(*root, doomed);
    }
    if (doomed.empty()) return;
    // References to everything in this batch read empty before any of its callbacks run.
    for (GameObject* object : doomed)
        for (auto& c : object->_components) c->_dead = true;
    for (GameObject* object : doomed) {
        for (auto& c : object->_components) {
            // A component that never had Awake gets neither OnDisable nor OnDestroy.
            if (c->_awoken) {
                CallDisable(*c);
                Guarded("OnDestroy", [&] { c->OnDestroy(); });
            }
            c->StopAllCoroutines();
            _graveyard.push_back(c);
        }
    }
    for (GameObject* root : roots) {
        // Only roots need unlinking; links inside a subtree die with it.
        if (root->_parent && !root->_parent->_dead) std::erase(root->_parent->_children, root);
    }
    _deadObjects += doomed.size();
    _deadSinceCompact += doomed.size();
}

// The component is marked dead before its callbacks, so references to it already read empty there.
void World::DestroyComponentNow(Component& c) {
    if (c._dead) return;
    c._dead = true;
    if (c._awoken) {
        CallDisable(c);
        Guarded("OnDestroy", [&] { c.OnDestroy(); });
    }
    c.StopAllCoroutines();
    auto& list = c._gameObject->_components;
    // Looked up after OnDestroy, which may have changed the list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Takes a share first; erasing alone could free a component that the frame lists still
        // name.
        _graveyard.push_back(*it);
        list.erase(it);
    }
    ++_deadSinceCompact;
}

// Loops because OnDestroy may ask for more. Components go before objects, so one requested along
// with its owner has left the owner's list already and gets OnDestroy once.
void World::ProcessDestruction(bool sweepNow) {
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* c : components) DestroyComponentNow(*c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        DestroyNow(objects);
    }
    // A sweep walks every list of the world: a crowd losing a few objects a frame would pay it each frame.
    constexpr std::size_t FEWEST_DEAD_PER_SWEEP = 32;
    // Up to 2048 objects the threshold stays at 32; with 6400 it is 100.
    const std::size_t worthIt = std::max(FEWEST_DEAD_PER_SWEEP, _objects.size() / 64);
    if (_deadSinceCompact > 0 && (sweepNow || _deadSinceCompact >= worthIt)) Compact();
}

// Raw pointers are dropped first and the memory last; the other order would leave the predicates
// reading freed components.
void World::Compact() {
    _deadObjects = 0;
    _deadSinceCompact = 0;
    for (auto& members : _phaseMembers)
        std::erase_if(members, [](const Component* c) { return c->IsDestroyed(); });
    std::erase_if(_pendingStart, [](const Component* c) { return c->IsDestroyed(); });
    std::erase_if(_pendingBuild, [](const Component* c) { return c->IsDestroyed(); });
    std::erase_if(_changedObjects, [](const GameObject* o) { return o->IsDestroyed(); });
    // Holds the dead objects so that none is destroyed while erase_if is still shifting _objects.
    std::vector<std::shared_ptr<GameObject>> dead;
    std::erase_if(_objects, [&](const std::shared_ptr<GameObject>& o) {
        if (!o->_dead) return false;
        dead.push_back(o);
        return true;
    });
    _routines.Sweep();
    _graveyard.clear();
    dead.clear();
}

// Scans in creation order and returns the first active match. An object whose destruction is
// requested but not yet carried out is still found.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : _objects)
        if (!object->_dead && object->ActiveInHierarchy() && object->_tag == tag) return object.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& object : _objects)
        if (!object->_dead && object->ActiveInHierarchy() && object->_tag == tag) out.push_back(object.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : _objects)
        if (!object->_dead && object->ActiveInHierarchy() && object->_name == name) return object.get();
    return nullptr;
}

void World::ProcessSceneLoad() {
    if (!_scenes._pending) return;
    const std::string name = *_scenes._pending;
    // Cleared before loading, so a scene requested by the builder is kept for the next frame.
    _scenes._pending.reset();
    LoadSceneNow(name);
}

// An unknown name leaves the current scene untouched. Survival is asked of roots only, and
// children share their root's fate.
void World::LoadSceneNow(const std::string& name) {
    const auto it = _scenes._builders.find(name);
    if (it == _scenes._builders.end()) {
        Log::Error("No scene named \"{}\"", name);
        return;
    }
    for (const auto& object : _objects)
        if (!object->_dead && object->_parent == nullptr && !object->SurvivesSceneLoad())
            Destroy(object.get());
    // The old scene is gone, callbacks included, before the active name changes and the builder
    // runs.
    ProcessDestruction(true);
    _scenes._active = name;
    // Awake waits until the whole scene is built, so callbacks can find objects created after
    // their own.
    BuildScope scope(*this);
    it->second(*this);
}

}  // namespace engine
