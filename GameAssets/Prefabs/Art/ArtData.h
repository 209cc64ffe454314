#pragma once

#include "Engine/Core/Json.h"
#include "GameAssets/Prefabs/Art/ModelPart.h"

#include <memory>
#include <string>
#include <vector>

class DesignData;

namespace art {

// The look values of art.json: palettes, proportions, part lists, street layout, effects.
// Every read has a fallback, so a missing file or member still builds a model.
class ArtData {
public:
    ArtData() = default;
    explicit ArtData(engine::Json root) : _root(std::make_shared<const engine::Json>(std::move(root))) {}
    explicit ArtData(const DesignData& data);

    const engine::Json& Root() const { return *_root; }
    const engine::Json& Section(const char* name) const;
    const engine::Json& Entry(const char* section, const std::string& name) const;

    // `value` is a palette key or a colour ("#RRGGBB", [r, g, b]).
    static engine::Vec4 Color(const engine::Json& value, const engine::Json& palette,
                              const engine::Vec4& fallback);
    // A part record: {"name", "joint", "shape", "size", "offset", "rotation", "color", "emission",
    // "transparent"}.
    static ModelPart Part(const engine::Json& node, const engine::Json& palette);
    static std::vector<ModelPart> Parts(const engine::Json& list, const engine::Json& palette);
    // {"joints": [{"name", "parent", "offset", "rotation"}], "parts": [...], "palette": {...}, "scale"}.
    static ModelDescription Model(const std::string& name, const engine::Json& node,
                                  const engine::Json& extraPalette = engine::Json::object());

private:
    // Shared by the copies (every template keeps one): the data never changes once read.
    std::shared_ptr<const engine::Json> _root = std::make_shared<const engine::Json>(engine::Json::object());
};

}  // namespace art
