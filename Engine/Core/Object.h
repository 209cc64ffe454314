#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class World;

// Base of everything the world owns and destroys: scene objects and components.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Destruction was asked for; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }
    // Being destroyed or gone: references read empty from here on.
    bool IsDestroyed() const { return _dead; }

private:
    friend class World;
    bool _destroyRequested = false;
    bool _dead = false;
};

// A weak reference to a scene object, a component or an interface of one. Reads as empty once its target
// is destroyed, so game code can keep it across frames safely.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    T* Get() const {
        if (_target == nullptr || _alive.expired() || _owner->IsDestroyed()) return nullptr;
        return _target;
    }
    // The target's address whether or not it is alive, for a prefetch hint only: never to be followed.
    const void* Address() const { return _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _target = nullptr;
        _owner = nullptr;
        _alive.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* target) {
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            owner = target;
        } else {
            owner = dynamic_cast<const Object*>(target);
        }
        if (owner == nullptr) return;
        _target = target;
        _owner = owner;
        _alive = owner->weak_from_this();
    }

    T* _target = nullptr;
    const Object* _owner = nullptr;
    std::weak_ptr<const Object> _alive;
};

}  // namespace engine
