/*
 * Turns reward kinds into object templates and the design data's drop table into rows that hold
 * them. BuildTable maps an entry's text to a kind through NAMES and passes the kind to Build,
 * which reads the value, copies what it needs and returns a template whose lambda makes the object
 * later. The names in NAMES also serve as keys of the reward values and as part of the template
 * names, so renaming one here means renaming it in the design data too.
 */
#include "GameAssets/Prefabs/Rewards/RewardPrefabs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Prefabs/Art/PickupModels.h"
#include "GameAssets/Rewards/BarricadeShield/Scripts/BarricadeShieldReward.h"
#include "GameAssets/Rewards/Hammer/Scripts/HammerReward.h"
#include "GameAssets/Rewards/LootBox/Scripts/LootBoxReward.h"
#include "GameAssets/Rewards/Medkit/Scripts/MedkitReward.h"
#include "GameAssets/Rewards/Money/Scripts/MoneyReward.h"
#include "GameAssets/Rewards/MoneyZombies/Scripts/MoneyZombiesReward.h"
#include "GameAssets/Rewards/PlayerShield/Scripts/PlayerShieldReward.h"
#include "GameAssets/Rewards/ScoreBoost/Scripts/ScoreBoostReward.h"
#include "GameAssets/Rewards/SlowZombies/Scripts/SlowZombiesReward.h"

#include <array>
#include <utility>

#include <memory>

namespace {

// Lookups in both directions and the droppable list read this table. A kind without a row cannot
// be parsed from the design data and gets the name "None".
constexpr std::array<std::pair<RewardType, const char*>, 9> NAMES{
    {{RewardType::Money, "Money"},
     {RewardType::Medkit, "Medkit"},
     {RewardType::LootBox, "LootBox"},
     {RewardType::PlayerShield, "PlayerShield"},
     {RewardType::SlowZombies, "SlowZombies"},
     {RewardType::BarricadeShield, "BarricadeShield"},
     {RewardType::Hammer, "Hammer"},
     {RewardType::MoneyZombies, "MoneyZombies"},
     {RewardType::ScoreBoost, "ScoreBoost"}}};

const char* NameOf(RewardType type) {
    for (const auto& [t, name] : NAMES)
        if (t == type) return name;
    return "None";
}

MovableReward& AddReward(engine::GameObject& object, RewardType type) {
    switch (type) {
        case RewardType::Medkit:
            return object.AddComponent<MedkitReward>();
        case RewardType::LootBox:
            return object.AddComponent<LootBoxReward>();
        case RewardType::PlayerShield:
            return object.AddComponent<PlayerShieldReward>();
        case RewardType::SlowZombies:
            return object.AddComponent<SlowZombiesReward>();
        case RewardType::BarricadeShield:
            return object.AddComponent<BarricadeShieldReward>();
        case RewardType::Hammer:
            return object.AddComponent<HammerReward>();
        case RewardType::MoneyZombies:
            return object.AddComponent<MoneyZombiesReward>();
        case RewardType::ScoreBoost:
            return object.AddComponent<ScoreBoostReward>();
        default:
            // Money has no case of its own and lands here, as would a kind added without a case,
            // so there is a component to return for any value.
            return object.AddComponent<MoneyReward>();
    }
}

}  // namespace

std::optional<RewardType> RewardPrefabs::TypeFromName(const std::string& name) {
    for (const auto& [type, text] : NAMES)
        if (name == text) return type;
    return std::nullopt;
}

const std::vector<RewardType>& RewardPrefabs::DroppableTypes() {
    // Filled on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order is that of NAMES.
    static const std::vector<RewardType> types = [] {
        std::vector<RewardType> out;
        out.reserve(NAMES.size());
        for (const auto& [type, name] : NAMES) out.push_back(type);
        return out;
    }();
    return types;
}

engine::Template RewardPrefabs::Build(const PrefabContext& ctx, RewardType type) {
    const float value = design::Float(design::Child(ctx.Data.File("rewards"), "values"), NameOf(type));
    const std::string look = art::PickupModels::LookOfRewardType(static_cast<int>(type));
    // An own copy: the scene's art may be gone when the template is used.
    const auto art = std::make_shared<const art::ArtData>(ctx.Art);
    const int layer = ctx.Layers.Reward;
    const std::string name = std::string("reward_") + NameOf(type);
    // Captures by value, because the lambda runs after this call has returned and must not reach
    // back into ctx or the locals. Copies of the lambda share the one art copy through the shared
    // pointer.
    return engine::Template(name, [=](engine::World& world) -> engine::GameObject& {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        // Created at the world origin when a zombie spawns: nothing shows until the flight starts.
        engine::GameObject& root = world.CreateObject("root", &object);
        root.SetActive(false);
        engine::GameObject& model = art::PickupModels::Build(world, *art, look, &root);
        model.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 0.f));
        // The component goes on the outer object, not on the root that was just switched off. It
        // receives the root and the model as plain pointers to objects beneath its own.
        MovableReward& reward = AddReward(object, type);
        reward._root = &root;
        reward._rotationPart = &model;
        reward._value = value;
        return object;
    });
}

std::vector<RewardPrefabHardnessPair> RewardPrefabs::BuildTable(const PrefabContext& ctx) {
    std::vector<RewardPrefabHardnessPair> table;
    const engine::Json& entries = design::Child(ctx.Data.File("rewards"), "table");
    // Anything other than an array gives an empty table, not an error.
    if (!entries.is_array()) return table;
    for (const engine::Json& entry : entries) {
        const auto type = TypeFromName(design::Text(entry, "kind"));
        if (!type) continue;
        // Rows are not merged: two entries of the same kind become two rows, each with its own
        // template and its own copy of the art.
        table.push_back({design::Int(entry, "hardness"), Build(ctx, *type), *type});
    }
    return table;
}
