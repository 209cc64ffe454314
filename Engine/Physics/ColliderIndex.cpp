/*
 * Keeps one record of colliders per object, found through a number stored on the object itself.
 * Add hands out a number with an object's first collider, and Remove takes it back with the last
 * one for reuse. Each listed collider also holds one transform watcher on its object.
 * CollectSubtree uses the objects' watched state to pass over branches.
 */
#include "Engine/Physics/ColliderIndex.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

const ColliderIndex::Record* ColliderIndex::RecordOf(const GameObject& object) const {
    const std::uint32_t number = object.WatchRecord();
    // Numbers are the index plus one, so 0 can mean no record: number 1 is _records[0].
    if (number == 0 || number > _records.size()) return nullptr;
    return &_records[number - 1];
}

void ColliderIndex::Add(ColliderProxy& proxy) {
    GameObject& object = proxy.Owner().gameObject();
    if (object.WatchRecord() == 0) {
        std::uint32_t number = 0;
        if (_freeRecords.empty()) {
            _records.emplace_back();
            number = static_cast<std::uint32_t>(_records.size());
        } else {
            number = _freeRecords.back();
            _freeRecords.pop_back();
        }
        object.SetWatchRecord(number);
    }
    // Taken only after the growth above, which may move the records and leave an earlier reference
    // dangling.
    Record& record = _records[object.WatchRecord() - 1];
    // A proxy already listed must not add a second watcher, since Remove takes away just one.
    if (record.First == &proxy ||
        (record.More && std::find(record.More->begin(), record.More->end(), &proxy) != record.More->end()))
        return;
    if (record.First == nullptr) {
        record.First = &proxy;
    } else {
        if (!record.More) record.More = std::make_unique<std::vector<ColliderProxy*>>();
        record.More->push_back(&proxy);
    }
    object.AddTransformWatcher();
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    GameObject& object = proxy.Owner().gameObject();
    if (RecordOf(object) == nullptr) return;
    Record& record = _records[object.WatchRecord() - 1];
    const bool hasMore = record.More && !record.More->empty();
    if (record.First == &proxy) {
        // The next in line moves up, so the object's colliders keep the order they came in.
        record.First = hasMore ? record.More->front() : nullptr;
        if (hasMore) record.More->erase(record.More->begin());
    } else if (!record.More || std::erase(*record.More, &proxy) == 0) {
        return;
    }
    object.RemoveTransformWatcher();
    // First is empty only when More is too, because the next in line moves up. The record is
    // therefore blank before its number goes back for reuse.
    if (record.First == nullptr) {
        record.More.reset();
        _freeRecords.push_back(object.WatchRecord());
        object.SetWatchRecord(0);
    }
}

// An object's own colliders come before those of its children, each object's in the order they
// came in.
void ColliderIndex::CollectSubtree(const GameObject& root, std::vector<ColliderProxy*>& out) const {
    if (const Record* record = RecordOf(root); record != nullptr && record->First != nullptr) {
        out.push_back(record->First);
        if (record->More) out.insert(out.end(), record->More->begin(), record->More->end());
    }
    if (!root.IsWatchedBelow()) return;
    for (const GameObject* child : root.Children())
        if (child->IsWatchedAtOrBelow()) CollectSubtree(*child, out);
}

}  // namespace engine
