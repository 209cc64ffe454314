/*
 * Turns JSON look records into ModelPart and ModelDescription values. Section and Entry walk down
 * from the root by name, Part reads one record with a default for each field, and Model combines
 * joints, parts and palette. Colours go through Color, which tries the palette before parsing the
 * value itself. The parsing functions are static and work on the node they are given, not on the
 * stored root.
 */
#include "GameAssets/Prefabs/Art/ArtData.h"

#include "GameAssets/Design/DesignData.h"

namespace art {

ArtData::ArtData(const DesignData& data) : _root(std::make_shared<const engine::Json>(data.File("art"))) {}

const engine::Json& ArtData::Section(const char* name) const {
    return design::Child(*_root, name);
}

const engine::Json& ArtData::Entry(const char* section, const std::string& name) const {
    return design::Child(Section(section), name.c_str());
}

engine::Vec4 ArtData::Color(const engine::Json& value, const engine::Json& palette,
                            const engine::Vec4& fallback) {
    if (value.is_string() && palette.is_object()) {
        const std::string key = value.get<std::string>();
        // A string starting with '#' skips the palette. With a palette of {"coat": "#FF0000"}, the
        // value "coat" parses "#FF0000", while "#00FF00" is parsed as it stands. The lookup goes
        // one step deep, so a palette entry can't name another entry.
        if (!key.empty() && key[0] != '#' && palette.contains(key))
            return design::ParseColor(palette[key], fallback);
    }
    return design::ParseColor(value, fallback);
}

ModelPart ArtData::Part(const engine::Json& node, const engine::Json& palette) {
    ModelPart part;
    part.Name = design::Text(node, "name", "part");
    part.Joint = design::Text(node, "joint", "");
    part.Shape = ShapeFromName(design::Text(node, "shape", "box"));
    part.Size = design::Vec3(node, "size", engine::Vec3(0.2f));
    part.Offset = design::Vec3(node, "offset", engine::Vec3(0.f));
    part.Rotation = design::Vec3(node, "rotation", engine::Vec3(0.f));
    part.Color = Color(design::Child(node, "color"), palette, engine::Vec4(0.8f, 0.8f, 0.8f, 1.f));
    part.Emission = Color(design::Child(node, "emission"), palette, engine::Vec4(0.f, 0.f, 0.f, 0.f));
    // Needs Color to be read already, as the default follows its alpha: 0.5 gives true and 1 gives
    // false, unless the record decides.
    part.Transparent = design::Bool(node, "transparent", part.Color.a < 0.99f);
    return part;
}

std::vector<ModelPart> ArtData::Parts(const engine::Json& list, const engine::Json& palette) {
    std::vector<ModelPart> parts;
    if (!list.is_array()) return parts;
    for (const engine::Json& node : list) parts.push_back(Part(node, palette));
    return parts;
}

ModelDescription ArtData::Model(const std::string& name, const engine::Json& node,
                                const engine::Json& extraPalette) {
    // A copy, so the merge leaves the source node untouched. The model's own colours win, and
    // extraPalette only adds keys that are absent.
    engine::Json palette = design::Child(node, "palette");
    if (!palette.is_object()) palette = engine::Json::object();
    if (extraPalette.is_object())
        for (const auto& [key, value] : extraPalette.items())
            if (!palette.contains(key)) palette[key] = value;
    ModelDescription model;
    model.Name = name;
    model.Scale = design::Float(node, "scale", 1.f);
    const engine::Json& joints = design::Child(node, "joints");
    if (joints.is_array())
        for (const engine::Json& j : joints)
            model.AddJoint(design::Text(j, "name", "joint"), design::Text(j, "parent", ""),
                           design::Vec3(j, "offset", engine::Vec3(0.f)),
                           design::Vec3(j, "rotation", engine::Vec3(0.f)));
    model.Parts = Parts(design::Child(node, "parts"), palette);
    return model;
}

}  // namespace art
