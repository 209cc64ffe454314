#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Slots of one size, cut from large blocks on cache-line bounds, for a world's scene objects: objects made
// one after another (the parts of a model) lie side by side instead of among their components, names and
// lists, and each starts on a cache line. A slot taken last is given out first.
//
// Weak references may keep an object's slot past its world: the world lets go of its pool with Abandon, and
// the pool goes once the last slot comes back.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A slot of at least `bytes`, or nullptr when they do not fit the pool's slots (the first request sets
    // the slot size).
    void* Take(std::size_t bytes);
    void Give(void* slot);
    std::size_t SlotSize() const { return _slotSize; }
    std::size_t LiveSlots() const;

    struct Abandon {
        void operator()(ObjectPool* pool) const;
    };

private:
    ~ObjectPool();
    struct FreeBlock {
        void operator()(std::byte* block) const;
    };

    mutable std::mutex _mutex;  // a weak reference may let go of a slot on another thread
    std::size_t _slotSize = 0;
    std::vector<std::unique_ptr<std::byte, FreeBlock>> _blocks;
    std::size_t _usedInLast = 0;  // slots cut from the last block
    std::vector<void*> _free;
    std::size_t _live = 0;
    bool _abandoned = false;
};

// Allocates single objects that fit from an ObjectPool, anything else from the heap.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    explicit PoolAllocator(ObjectPool* pool) : _pool(pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other)
        : _pool(other.Pool()) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) {
        if (count == 1 && alignof(T) <= alignof(std::max_align_t))
            if (void* slot = _pool->Take(sizeof(T))) return static_cast<T*>(slot);
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* pointer, std::size_t count) {
        if (count == 1 && alignof(T) <= alignof(std::max_align_t) && sizeof(T) <= _pool->SlotSize()) {
            _pool->Give(pointer);
            return;
        }
        std::allocator<T>().deallocate(pointer, count);
    }
    ObjectPool* Pool() const { return _pool; }
    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return _pool == other.Pool();
    }

private:
    ObjectPool* _pool;
};

}  // namespace engine
