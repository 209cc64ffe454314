#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Json.h"
#include "Engine/Physics/LayerMask.h"
#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

#include <optional>
#include <string>
#include <vector>

// One zombie kind's designer values from zombies.json: the kind's record over "defaults".
struct ZombieKindDesign {
    ::ZombieType Type = ::ZombieType::Casual;
    std::string Name = "Casual";  // also the art look
    float HealthMin = 20.f;
    float HealthMax = 30.f;
    float Speed = 1.5f;
    float Damage = 5.f;
    int Score = 10;
    float RagePoints = 1.f;
    bool Strafe = false;
    bool CanFall = false;
    float PushBackTime = 0.3f;
    float PushBackScale = 2.f;
    engine::AnimationCurve PushBackCurve;
    engine::LayerMask EnemyMask = engine::NO_LAYERS;
    engine::Vec3 ColliderSize{0.9f, 2.f, 0.8f};
    std::vector<int> Growls{0};
    float HitFlashTime = 0.18f;
    engine::AnimationCurve HitFlashCurve;
    // The global "clips" with the kind's own "clips" laid over them, clip by clip.
    engine::Json Clips = engine::Json::object();
    // The kind's whole merged record, for its special parts ("barrel", "poison", "weapon", "summon").
    engine::Json Record = engine::Json::object();

    // `file` is the whole zombies.json.
    static ZombieKindDesign Read(const engine::Json& file, ::ZombieType type, const GameLayers& layers);
    // Warns about members of zombies.json's records that nothing reads or that have the wrong type, and
    // about kinds that are not registered; gives the number of warnings.
    static int CheckFile(const engine::Json& file);
};

// Kind names as used in the data files ("Casual" .. "Necromancer").
namespace zombiekind {
const std::vector<::ZombieType>& AllKinds();
std::string Name(::ZombieType type);
std::optional<::ZombieType> FromName(const std::string& name);
// [[t, v], ...]; an unreadable list gives the fallback.
engine::AnimationCurve Curve(const engine::Json& node, const char* key,
                             const engine::AnimationCurve& fallback);
// Layer names of world.json ("hero", "fence", ...); unknown names are left out.
engine::LayerMask Mask(const engine::Json& names, const GameLayers& layers);
}  // namespace zombiekind
