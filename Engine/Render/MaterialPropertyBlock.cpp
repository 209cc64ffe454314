/*
 * Keeps values in a list searched by id; Set overwrites an existing entry, so each id occurs once.
 */
#include "Engine/Render/MaterialPropertyBlock.h"

namespace engine {

// The pointer leads into the vector, so adding a property or clearing the block can invalidate it.
const Vec4* MaterialPropertyBlock::Find(int id) const {
    for (const Entry& entry : _values)
        if (entry.id == id) return &entry.value;
    return nullptr;
}

void MaterialPropertyBlock::Set(int id, const Vec4& value) {
    for (Entry& entry : _values)
        if (entry.id == id) {
            entry.value = value;
            return;
        }
    _values.push_back({id, value});
}

Vec4 MaterialPropertyBlock::Get(int id) const {
    const Vec4* found = Find(id);
    return found ? *found : Vec4(0.f);
}

}  // namespace engine
