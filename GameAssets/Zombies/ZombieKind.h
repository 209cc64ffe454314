#pragma once

#include "Engine/Core/Json.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

#include <functional>

namespace engine {
class GameObject;
}
namespace art {
class ArtData;
struct ZombieDress;
}  // namespace art
struct GameLayers;
class Zombie;

// What a kind's template hands the kind while it builds one zombie.
struct ZombieKindBuild {
    engine::GameObject& Object;
    const art::ZombieDress& Dress;
    const engine::Json& Record;  // the kind's record in zombies.json laid over the defaults
    const art::ArtData& Art;
    const GameLayers& Layers;
};

// Adds the kind's own zombie component, with its parts, to a zombie being built.
using ZombieKindBuilder = std::function<Zombie&(const ZombieKindBuild&)>;

// One zombie kind, registered once in ZombieKinds.cpp. Its designer values are its record in zombies.json,
// its look the character of the same name in art.json.
struct ZombieKind {
    ::ZombieType Type = ::ZombieType::None;
    const char* Name = "";          // the record, the look and the name in session summaries
    const char* CheatCaption = "";  // the cheat panel's spawn button
    float CheatOffset = 0.f;        // and its place
    float SecondLayerWeight = 0.f;  // weight of the animator's second layer (the courier's throw)
    // Called once per template; empty for kinds that are a plain `Zombie`.
    std::function<ZombieKindBuilder()> MakeBuilder{};
};
