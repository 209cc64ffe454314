/*
 * Turns the "effects" records into particle layers and a ground decal. Get looks a record up by
 * name, has Layer read each entry of its "layers" array, and then reads the decal if there is one.
 * Layer leans on Range for values given as a pair or a single number, and on ShapeOf for the
 * emitter shape.
 */
#include "GameAssets/Prefabs/Art/EffectLooks.h"

#include "GameAssets/Design/DesignData.h"

namespace art {

namespace {
using engine::Json;

void Range(const Json& node, const char* key, float& low, float& high) {
    const Json& v = design::Child(node, key);
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        low = v[0].get<float>();
        high = v[1].get<float>();
    } else if (v.is_number()) {
        low = high = v.get<float>();
    }
}

// The match is exact; a name not listed here becomes a sphere.
EmitShape ShapeOf(const std::string& name) {
    if (name == "cone") return EmitShape::Cone;
    if (name == "ring") return EmitShape::Ring;
    if (name == "box") return EmitShape::Box;
    return EmitShape::Sphere;
}

EffectLayerLook Layer(const Json& node, const std::string& fallbackName) {
    EffectLayerLook layer;
    layer.Name = design::Text(node, "name", fallbackName);
    layer.Duration = design::Float(node, "duration", layer.Duration);
    layer.Looping = design::Bool(node, "loop", false);
    layer.Burst = design::Int(node, "burst", 0);
    layer.Rate = design::Float(node, "rate", 0.f);
    Range(node, "lifetime", layer.LifetimeMin, layer.LifetimeMax);
    Range(node, "speed", layer.SpeedMin, layer.SpeedMax);
    Range(node, "size", layer.StartSize, layer.EndSize);
    const Json& colors = design::Child(node, "color");
    if (colors.is_array() && colors.size() == 2) {
        layer.StartColor = design::ParseColor(colors[0], layer.StartColor);
        layer.EndColor = design::ParseColor(colors[1], layer.EndColor);
    }
    layer.Gravity = design::Float(node, "gravity", 0.f);
    layer.Shape = ShapeOf(design::Text(node, "shape", "sphere"));
    layer.Radius = design::Float(node, "radius", 0.f);
    // Shape must be set before this line, since the default angle depends on it: 25 for a cone,
    // 180 for the others.
    layer.ConeAngle = design::Float(node, "angle", layer.Shape == EmitShape::Cone ? 25.f : 180.f);
    layer.Emissive = design::Bool(node, "emissive", false);
    return layer;
}
}  // namespace

std::vector<std::string> EffectLooks::Names(const ArtData& art) {
    std::vector<std::string> names;
    const Json& effects = art.Section("effects");
    if (effects.is_object())
        for (const auto& [name, value] : effects.items()) names.push_back(name);
    return names;
}

EffectLook EffectLooks::Get(const ArtData& art, const std::string& name) {
    EffectLook look;
    look.Name = name;
    const Json& record = art.Entry("effects", name);
    const Json& layers = design::Child(record, "layers");
    if (layers.is_array())
        for (std::size_t i = 0; i < layers.size(); ++i)
            look.Layers.push_back(Layer(layers[i], name + "_" + std::to_string(i)));
    // A record that exists but whose "layers" is missing, empty or not an array gets the puff too.
    if (look.Layers.empty()) {
        EffectLayerLook puff;
        puff.Name = name;
        puff.Burst = 8;
        look.Layers.push_back(puff);
    }
    const Json& decal = design::Child(record, "decal");
    if (decal.is_object() && !decal.empty()) {
        // The struct's own size of 0 means no decal, so a decal record without a size falls back
        // to 2.5 here instead.
        look.Decal.Size = design::Float(decal, "size", 2.5f);
        look.Decal.Color = design::Color(decal, "color", look.Decal.Color);
        look.Decal.Delay = design::Float(decal, "delay", look.Decal.Delay);
        look.Decal.Fade = design::Float(decal, "fade", look.Decal.Fade);
    }
    return look;
}

}  // namespace art
