/*
 * Serves memory slots from one pool per size class and frees itself once abandoned and empty. Take
 * and Give count live slots under the same lock that guards the abandoned flag, so either the last
 * Give or Abandon deletes the set, not both.
 */
#include "Engine/Core/SizedPools.h"

namespace engine {

SizedPools::~SizedPools() = default;

void* SizedPools::Take(std::size_t bytes) {
    if (bytes == 0 || bytes > MAX_SLOT_BYTES) return nullptr;
    // Rounds up to whole lines: 65 bytes give 128 / 64 = 2 lines, served by pool 1.
    const std::size_t lines = (bytes + LINE - 1) / LINE;
    const std::lock_guard lock(_mutex);
    auto& pool = _pools[lines - 1];
    if (!pool) pool.reset(new ObjectPool);
    void* slot = pool->Take(lines * LINE);  // the first request sets the class's slot size
    if (slot != nullptr) ++_live;
    return slot;
}

void SizedPools::Give(void* slot, std::size_t bytes) {
    const std::size_t lines = (bytes + LINE - 1) / LINE;
    bool last = false;
    {
        const std::lock_guard lock(_mutex);
        _pools[lines - 1]->Give(slot);
        --_live;
        last = _abandoned && _live == 0;
    }
    // Outside the lock's scope, since the mutex is a member and must be unlocked before it is
    // destroyed.
    if (last) delete this;
}

std::size_t SizedPools::LiveSlots() const {
    const std::lock_guard lock(_mutex);
    return _live;
}

void SizedPools::Abandon::operator()(SizedPools* pools) const {
    bool empty = false;
    {
        const std::lock_guard lock(pools->_mutex);
        pools->_abandoned = true;
        empty = pools->_live == 0;
    }
    if (empty) delete pools;
}

}  // namespace engine
