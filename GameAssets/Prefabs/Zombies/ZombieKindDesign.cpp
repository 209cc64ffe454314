/*
 * Turns the parsed zombies.json into one flat set of values per zombie kind. Read lays the kind's
 * record over the shared defaults, then takes each value from the merged node, falling back to the
 * struct's initial value or to one built on the spot, so a sparse file still gives a complete
 * kind. Curve and Mask convert the members that need more than a single JSON value. CheckFile
 * stands apart: it reports problems and counts them, and Read gives the same result whether or not
 * it ran.
 */
#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"

#include "Engine/Core/Log.h"
#include "GameAssets/Zombies/ZombieKinds.h"

#include <array>
#include <utility>

namespace zombiekind {

// Filled from the registry on the first call and kept for the life of the program, so callers may
// hold the reference. A kind registered after that first call does not appear in it.
const std::vector<::ZombieType>& AllKinds() {
    static const std::vector<::ZombieType> kinds = [] {
        std::vector<::ZombieType> list;
        for (const ZombieKind& kind : ZombieKinds::All()) list.push_back(kind.Type);
        return list;
    }();
    return kinds;
}

// An unregistered type gives "None". Read uses this name as the key under "kinds", so the name
// must match the data file's spelling exactly.
std::string Name(::ZombieType type) {
    const ZombieKind* kind = ZombieKinds::Find(type);
    return kind != nullptr ? kind->Name : "None";
}

std::optional<::ZombieType> FromName(const std::string& name) {
    const ZombieKind* kind = ZombieKinds::Find(name);
    return kind != nullptr ? std::optional<::ZombieType>(kind->Type) : std::nullopt;
}

// All or nothing: one bad point drops the whole list, so [[0, 1], [0.3]] gives the fallback and
// not a one-key curve. Keys are passed on in file order, without sorting, and values after the
// second in a point are ignored.
engine::AnimationCurve Curve(const engine::Json& node, const char* key,
                             const engine::AnimationCurve& fallback) {
    if (!node.is_object() || !node.contains(key) || !node[key].is_array()) return fallback;
    std::vector<engine::Keyframe> keys;
    for (const engine::Json& point : node[key]) {
        // The size test has to come before the indexing, since the points are read through a const
        // reference and reading past the end of one is not checked.
        if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number())
            return fallback;
        keys.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    return keys.empty() ? fallback : engine::AnimationCurve(std::move(keys));
}

// Anything but a list gives no layers. ["hero", 5, "moon", "fence"] gives the hero and fence bits:
// the number is skipped and the unknown name matches no row of the table.
engine::LayerMask Mask(const engine::Json& names, const GameLayers& layers) {
    const std::array<std::pair<const char*, int>, 8> byName{{{"hero", layers.Hero},
                                                             {"zombie", layers.Zombie},
                                                             {"fence", layers.Fence},
                                                             {"playerBullet", layers.PlayerBullet},
                                                             {"enemyBullet", layers.EnemyBullet},
                                                             {"reward", layers.Reward},
                                                             {"zombieTrigger", layers.ZombieTrigger},
                                                             {"trap", layers.Trap}}};
    engine::LayerMask mask = engine::NO_LAYERS;
    if (!names.is_array()) return mask;
    for (const engine::Json& name : names) {
        if (!name.is_string()) continue;
        for (const auto& [text, layer] : byName)
            if (name.get<std::string>() == text) mask |= engine::LayerBit(layer);
    }
    return mask;
}

}  // namespace zombiekind

namespace {
using design::ValueType;

// A kind's record and "defaults": every member Read takes, and the special kinds' parts.
const design::Shape KIND_SHAPE{
    {"healthMin", ValueType::Number},    {"healthMax", ValueType::Number},
    {"speed", ValueType::Number},        {"damage", ValueType::Number},
    {"score", ValueType::Number},        {"ragePoints", ValueType::Number},
    {"strafe", ValueType::Bool},         {"canFall", ValueType::Bool},
    {"pushBackTime", ValueType::Number}, {"pushBackScale", ValueType::Number},
    {"pushBackCurve", ValueType::Curve}, {"enemyLayers", ValueType::List},
    {"colliderSize", ValueType::List},   {"growls", ValueType::List},
    {"hitFlashTime", ValueType::Number}, {"hitFlashCurve", ValueType::Curve},
    {"clips", ValueType::Record},        {"barrel", ValueType::Record},
    {"poison", ValueType::Record},       {"weapon", ValueType::Record},
    {"summon", ValueType::Record},
};

// `over`'s members replace `base`'s, one level deep.
engine::Json Merge(const engine::Json& base, const engine::Json& over) {
    engine::Json merged = base.is_object() ? base : engine::Json::object();
    if (!over.is_object()) return merged;
    // A member is replaced whole, not merged further down. A default "barrel" of {radius, speed}
    // under a kind's {speed} leaves just the kind's speed, and the radius goes back to the code's
    // fallback.
    for (auto it = over.begin(); it != over.end(); ++it) merged[it.key()] = it.value();
    return merged;
}
}  // namespace

ZombieKindDesign ZombieKindDesign::Read(const engine::Json& file, ::ZombieType type,
                                        const GameLayers& layers) {
    ZombieKindDesign kind;
    kind.Type = type;
    kind.Name = zombiekind::Name(type);
    const engine::Json& record = design::Child(design::Child(file, "kinds"), kind.Name.c_str());
    const engine::Json node = Merge(design::Child(file, "defaults"), record);
    kind.Record = node;
    kind.HealthMin = design::Float(node, "healthMin", kind.HealthMin);
    // Falls back to the minimum just read, not to the struct's own maximum, so a record with just
    // "healthMin" 50 gives exactly 50. This needs HealthMin to be read first.
    kind.HealthMax = design::Float(node, "healthMax", kind.HealthMin);
    // Keeps the range in order: 40 and 25 in the file become 40 and 40.
    if (kind.HealthMax < kind.HealthMin) kind.HealthMax = kind.HealthMin;
    kind.Speed = design::Float(node, "speed", kind.Speed);
    kind.Damage = design::Float(node, "damage", kind.Damage);
    kind.Score = design::Int(node, "score", kind.Score);
    kind.RagePoints = design::Float(node, "ragePoints", kind.RagePoints);
    kind.Strafe = design::Bool(node, "strafe", kind.Strafe);
    kind.CanFall = design::Bool(node, "canFall", kind.CanFall);
    kind.PushBackTime = design::Float(node, "pushBackTime", kind.PushBackTime);
    kind.PushBackScale = design::Float(node, "pushBackScale", kind.PushBackScale);
    kind.PushBackCurve =
        zombiekind::Curve(node, "pushBackCurve", engine::AnimationCurve::Linear(0.f, 1.f, 0.3f, 0.f));
    // A missing member and an empty list differ. Without "enemyLayers" the zombie targets hero and
    // fence; with [] it targets no layer at all.
    kind.EnemyMask = node.contains("enemyLayers")
                         ? zombiekind::Mask(node["enemyLayers"], layers)
                         : engine::LayerBit(layers.Hero) | engine::LayerBit(layers.Fence);
    kind.ColliderSize = design::Vec3(node, "colliderSize", kind.ColliderSize);
    // A given list replaces the initial one and drops entries that are not whole numbers: ["a", 2,
    // 3.5] becomes {2}. If nothing is left, variant 0 goes back in, so Growls is never empty after
    // Read.
    if (node.contains("growls") && node["growls"].is_array()) {
        kind.Growls.clear();
        for (const engine::Json& g : node["growls"])
            if (g.is_number_integer()) kind.Growls.push_back(g.get<int>());
        if (kind.Growls.empty()) kind.Growls.push_back(0);
    }
    kind.HitFlashTime = design::Float(node, "hitFlashTime", kind.HitFlashTime);
    kind.HitFlashCurve =
        zombiekind::Curve(node, "hitFlashCurve", engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    // Taken from the raw record and not from the merged node, because the lower layer here is the
    // file's top-level "clips". Each clip is replaced whole: a kind's "walk" with just a length
    // loses the global walk's events.
    kind.Clips = Merge(design::Child(file, "clips"), design::Child(record, "clips"));
    return kind;
}

int ZombieKindDesign::CheckFile(const engine::Json& file) {
    int warnings = design::CheckShape(file,
                                      {{"defaults", ValueType::Record},
                                       {"clips", ValueType::Record},
                                       {"kinds", ValueType::Record},
                                       {"triggers", ValueType::Record}},
                                      "zombies.json");
    warnings += design::CheckShape(design::Child(file, "defaults"), KIND_SHAPE, "zombies.json \"defaults\"");
    const engine::Json& kinds = design::Child(file, "kinds");
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        const std::string where = "zombies.json kind \"" + it.key() + "\"";
        // An unregistered kind costs one warning and its members are not checked, so a misspelt
        // name does not bring a list of further messages.
        if (ZombieKinds::Find(it.key()) == nullptr) {
            engine::Log::Warning("{} is not a registered kind", where);
            ++warnings;
            continue;
        }
        warnings += design::CheckShape(it.value(), KIND_SHAPE, where);
    }
    return warnings;
}
