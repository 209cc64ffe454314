#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include <map>
#include <string>

namespace art {

class CharacterPoser;

// What a zombie template's scene object gets from the art.
struct ZombieDress {
    BuiltModel Model;
    engine::Ref<CharacterPoser> Poser;
    engine::Ref<engine::GameObject> MoneySign;   // hidden; the zombie shows it while it carries money
    engine::Ref<engine::GameObject> HealthSign;  // hidden; medkit
    engine::Ref<engine::GameObject> HammerSign;  // hidden; hammer
    engine::Ref<engine::GameObject> Barrel;      // the courier's barrel, else empty
    engine::Ref<engine::GameObject> Muzzle;      // the soldier's gun muzzle, else empty
    float Height = 2.f;                          // top of the head, for health bars and signs
};

// What a hero skin's root gets: body, poser, every weapon in both hands (only the pistol shown) and the
// grenade marker.
struct HeroDress {
    BuiltModel Model;
    engine::Ref<CharacterPoser> Poser;
    std::map<std::string, engine::Ref<engine::GameObject>>
        RightHand;  // by weapon look: "pistol", "automat", ...
    std::map<std::string, engine::Ref<engine::GameObject>> LeftHand;
    std::map<std::string, engine::Ref<engine::GameObject>> Muzzles;  // right-hand muzzles by look
    std::map<std::string, engine::Ref<engine::GameObject>> LeftMuzzles;
    engine::Ref<engine::GameObject> GrenadePoint;   // where grenades leave the hand
    engine::Ref<engine::GameObject> GrenadeMarker;  // a grenade in the hand, hidden until a throw
};

// Dresses the game's templates: the model, its poser and the pieces the game's components point at.
class CharacterDresser {
public:
    // `look` a zombie look ("Casual" .. "Necromancer"); the model faces +z like the template's root.
    // `variant` picks a colour variant of the look (e.g. a random number per zombie); below 0 the base look.
    static ZombieDress DressZombie(engine::World& world, const ArtData& art, const std::string& look,
                                   engine::GameObject& zombieRoot, int variant = -1);
    static HeroDress DressHero(engine::World& world, const ArtData& art, const std::string& skin,
                               engine::GameObject& skinRoot);
    // The hero's shield: a see-through glowing bubble around the body ("shield" record), shown by the
    // shield controller while the shield is up.
    static engine::GameObject& BuildShieldBubble(engine::World& world, const ArtData& art,
                                                 engine::GameObject* parent);
};

}  // namespace art
