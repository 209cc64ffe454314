#pragma once

#include "Engine/Core/ObjectPool.h"

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

namespace engine {

// A pool of slots per size class (whole cache lines, up to MAX_SLOT_BYTES), for a world's components: those
// of one class made one after another (the parts of a model) lie side by side, and each starts on a cache
// line, so that its header and first fields are read in one line.
//
// Like ObjectPool, the set a world lets go of (Abandon) stays until its last slot comes back, since weak
// references may keep a slot past the world.
class SizedPools {
public:
    static constexpr std::size_t LINE = 64;
    static constexpr std::size_t MAX_SLOT_BYTES = 1024;

    SizedPools() = default;
    SizedPools(const SizedPools&) = delete;
    SizedPools& operator=(const SizedPools&) = delete;

    // A slot of at least `bytes` on a cache line, or nullptr when they fit no class (left to the heap).
    void* Take(std::size_t bytes);
    // Back to the class it was taken from with the same `bytes`.
    void Give(void* slot, std::size_t bytes);
    std::size_t LiveSlots() const;

    struct Abandon {
        void operator()(SizedPools* pools) const;
    };

private:
    ~SizedPools();
    static constexpr std::size_t CLASS_COUNT = MAX_SLOT_BYTES / LINE;

    mutable std::mutex _mutex;  // a weak reference may let go of a slot on another thread
    std::array<std::unique_ptr<ObjectPool, ObjectPool::Abandon>, CLASS_COUNT> _pools;
    std::size_t _live = 0;
    bool _abandoned = false;
};

// Allocates single objects that fit a size class from SizedPools, anything else from the heap.
template <class T>
class SizedPoolAllocator {
public:
    using value_type = T;
    explicit SizedPoolAllocator(SizedPools* pools) : _pools(pools) {}
    template <class U>
    SizedPoolAllocator(const SizedPoolAllocator<U>& other)
        : _pools(other.Pools()) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) {
        if (Pooled(count))
            if (void* slot = _pools->Take(sizeof(T))) return static_cast<T*>(slot);
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* pointer, std::size_t count) {
        if (Pooled(count) && sizeof(T) <= SizedPools::MAX_SLOT_BYTES) {
            _pools->Give(pointer, sizeof(T));
            return;
        }
        std::allocator<T>().deallocate(pointer, count);
    }
    SizedPools* Pools() const { return _pools; }
    template <class U>
    bool operator==(const SizedPoolAllocator<U>& other) const {
        return _pools == other.Pools();
    }

private:
    static bool Pooled(std::size_t count) { return count == 1 && alignof(T) <= SizedPools::LINE; }
    SizedPools* _pools;
};

}  // namespace engine
