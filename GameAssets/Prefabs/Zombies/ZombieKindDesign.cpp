#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"

#include <array>
#include <utility>

namespace zombiekind {

namespace {
constexpr std::array<std::pair<::ZombieType, const char*>, 10> NAMES{{
    {::ZombieType::Casual, "Casual"},
    {::ZombieType::Fast, "Fast"},
    {::ZombieType::Giant, "Giant"},
    {::ZombieType::Courier, "Courier"},
    {::ZombieType::Burrito, "Burrito"},
    {::ZombieType::Soldier, "Soldier"},
    {::ZombieType::Summoner, "Summoner"},
    {::ZombieType::Healer, "Healer"},
    {::ZombieType::Summon, "Summon"},
    {::ZombieType::Necromancer, "Necromancer"},
}};
}  // namespace

const std::vector<::ZombieType>& AllKinds() {
    static const std::vector<::ZombieType> kinds = [] {
        std::vector<::ZombieType> list;
        for (const auto& [type, name] : NAMES) list.push_back(type);
        return list;
    }();
    return kinds;
}

std::string Name(::ZombieType type) {
    for (const auto& [kind, name] : NAMES)
        if (kind == type) return name;
    return "None";
}

std::optional<::ZombieType> FromName(const std::string& name) {
    for (const auto& [kind, text] : NAMES)
        if (name == text) return kind;
    return std::nullopt;
}

engine::AnimationCurve Curve(const engine::Json& node, const char* key,
                             const engine::AnimationCurve& fallback) {
    if (!node.is_object() || !node.contains(key) || !node[key].is_array()) return fallback;
    std::vector<engine::Keyframe> keys;
    for (const engine::Json& point : node[key]) {
        if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number())
            return fallback;
        keys.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    return keys.empty() ? fallback : engine::AnimationCurve(std::move(keys));
}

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
// `over`'s members replace `base`'s, one level deep.
engine::Json Merge(const engine::Json& base, const engine::Json& over) {
    engine::Json merged = base.is_object() ? base : engine::Json::object();
    if (!over.is_object()) return merged;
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
    kind.HealthMax = design::Float(node, "healthMax", kind.HealthMin);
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
    kind.EnemyMask = node.contains("enemyLayers")
                         ? zombiekind::Mask(node["enemyLayers"], layers)
                         : engine::LayerBit(layers.Hero) | engine::LayerBit(layers.Fence);
    kind.ColliderSize = design::Vec3(node, "colliderSize", kind.ColliderSize);
    if (node.contains("growls") && node["growls"].is_array()) {
        kind.Growls.clear();
        for (const engine::Json& g : node["growls"])
            if (g.is_number_integer()) kind.Growls.push_back(g.get<int>());
        if (kind.Growls.empty()) kind.Growls.push_back(0);
    }
    kind.HitFlashTime = design::Float(node, "hitFlashTime", kind.HitFlashTime);
    kind.HitFlashCurve =
        zombiekind::Curve(node, "hitFlashCurve", engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    kind.Clips = Merge(design::Child(file, "clips"), design::Child(record, "clips"));
    return kind;
}
