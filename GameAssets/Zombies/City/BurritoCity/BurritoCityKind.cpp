/*
 * Describes the burrito zombie: its type, captions and a factory for its builder. The builder adds
 * the component to the object under construction, then attaches the poison burst that the zombie
 * sets off at its death.
 */
#include "GameAssets/Zombies/City/BurritoCity/BurritoCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Zombies/ZombieSpecialParts.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"

ZombieKind BurritoCityKind() {
    return ZombieKind{.Type = ZombieType::Burrito,
                      .Name = "Burrito",
                      .CheatCaption = "BURRITO",
                      .CheatOffset = 1300.f,
                      .MakeBuilder = [] {
                          // The return type is spelled out because a deduced one would drop the
                          // reference and return a copy.
                          return [](const ZombieKindBuild& build) -> Zombie& {
                              auto& burrito = build.Object.AddComponent<ZombieBurritoCity>();
                              ZombieSpecialParts::AddPoisonBurst(burrito, build.Object, build.Record,
                                                                 build.Art, build.Layers);
                              return burrito;
                          };
                      }};
}
