/*
 * Describes the necromancer zombie: its type, captions and a factory for its builder, which adds
 * the component and attaches no further parts.
 */
#include "GameAssets/Zombies/City/NecromancerCity/NecromancerCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"

ZombieKind NecromancerCityKind() {
    return ZombieKind{.Type = ZombieType::Necromancer,
                      .Name = "Necromancer",
                      .CheatCaption = "Necromancer",
                      .CheatOffset = 1800.f,
                      .MakeBuilder = [] {
                          return [](const ZombieKindBuild& build) -> Zombie& {
                              return build.Object.AddComponent<ZombieNecromancerCity>();
                          };
                      }};
}
