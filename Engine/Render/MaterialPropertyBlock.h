#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named colour and vector values that override a renderer's material for that renderer alone.
class MaterialPropertyBlock {
public:
    // Stable identifier of a property name (the same name always gives the same number).
    static constexpr int PropertyToID(std::string_view name) {
        // FNV-1a: the same on every run and platform.
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash & 0x7fffffffu);
    }

    void SetColor(std::string_view name, const Vec4& color) { Set(PropertyToID(name), color); }
    void SetColor(int id, const Vec4& color) { Set(id, color); }
    void SetVector(std::string_view name, const Vec4& value) { Set(PropertyToID(name), value); }
    void SetVector(int id, const Vec4& value) { Set(id, value); }

    // Zero when the property is not in the block.
    Vec4 GetColor(std::string_view name) const { return Get(PropertyToID(name)); }
    Vec4 GetColor(int id) const { return Get(id); }
    Vec4 GetVector(std::string_view name) const { return Get(PropertyToID(name)); }
    Vec4 GetVector(int id) const { return Get(id); }

    bool HasProperty(std::string_view name) const { return Find(PropertyToID(name)) != nullptr; }
    bool HasProperty(int id) const { return Find(id) != nullptr; }
    const Vec4* Find(int id) const;

    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

private:
    struct Entry {
        int id;
        Vec4 value;
    };
    void Set(int id, const Vec4& value);
    Vec4 Get(int id) const;

    std::vector<Entry> _values;
};

}  // namespace engine
