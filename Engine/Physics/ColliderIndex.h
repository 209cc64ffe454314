#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ColliderProxy;
class GameObject;

// The colliders in the physics world by the object they sit on, to find those that move with an object.
// Each watched object carries the number of its record, so that finding its colliders takes no search.
class ColliderIndex {
public:
    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    // Appends the colliders on the object and on its descendants.
    void CollectSubtree(const GameObject& root, std::vector<ColliderProxy*>& out) const;

private:
    // Four to a cache line: most objects carry one collider, and a move reads only the first.
    struct Record {
        ColliderProxy* First = nullptr;
        std::unique_ptr<std::vector<ColliderProxy*>> More;  // the others, in the order they came in
    };
    const Record* RecordOf(const GameObject& object) const;

    std::vector<Record> _records;  // by an object's record number less one
    std::vector<std::uint32_t> _freeRecords;
};

}  // namespace engine
