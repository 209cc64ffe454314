/*
 * Hands out equal slots, returned ones first, then fresh ones cut in order from the newest block.
 * Blocks are freed only with the pool, which deletes itself once it is both abandoned and without
 * live slots, whichever comes last.
 */
#include "Engine/Core/ObjectPool.h"

#include <new>

namespace engine {

namespace {
constexpr std::size_t CACHE_LINE = 64;
constexpr std::size_t SLOTS_PER_BLOCK = 256;
}  // namespace

void ObjectPool::FreeBlock::operator()(std::byte* block) const {
    ::operator delete (block, std::align_val_t{CACHE_LINE});
}

ObjectPool::~ObjectPool() = default;

void* ObjectPool::Take(std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    // Rounds up to whole cache lines, so 100 bytes make 128-byte slots; the size then stays fixed.
    if (_slotSize == 0) _slotSize = (bytes + CACHE_LINE - 1) / CACHE_LINE * CACHE_LINE;
    if (bytes > _slotSize || bytes == 0) return nullptr;
    ++_live;
    if (!_free.empty()) {
        void* slot = _free.back();
        _free.pop_back();
        return slot;
    }
    if (_blocks.empty() || _usedInLast == SLOTS_PER_BLOCK) {
        _blocks.emplace_back(static_cast<std::byte*>(
            ::operator new (_slotSize* SLOTS_PER_BLOCK, std::align_val_t{CACHE_LINE})));
        _usedInLast = 0;
    }
    return _blocks.back().get() + _slotSize * _usedInLast++;
}

void ObjectPool::Give(void* slot) {
    bool last = false;
    {
        const std::lock_guard lock(_mutex);
        _free.push_back(slot);
        --_live;
        // Decided under the lock, so just one caller sees the end; the delete waits until the lock
        // is released, because the mutex dies with the pool.
        last = _abandoned && _live == 0;
    }
    if (last) delete this;
}

std::size_t ObjectPool::LiveSlots() const {
    const std::lock_guard lock(_mutex);
    return _live;
}

void ObjectPool::Abandon::operator()(ObjectPool* pool) const {
    bool empty = false;
    {
        const std::lock_guard lock(pool->_mutex);
        pool->_abandoned = true;
        empty = pool->_live == 0;
    }
    if (empty) delete pool;
}

}  // namespace engine
