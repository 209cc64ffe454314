/*
 * Describes the giant zombie: its type, captions and a factory for its builder, which adds the
 * component and attaches no further parts.
 */
#include "GameAssets/Zombies/City/GiantCity/GiantCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"

ZombieKind GiantCityKind() {
    return ZombieKind{.Type = ZombieType::Giant,
                      .Name = "Giant",
                      .CheatCaption = "GIANT",
                      .CheatOffset = 1600.f,
                      .MakeBuilder = [] {
                          return [](const ZombieKindBuild& build) -> Zombie& {
                              return build.Object.AddComponent<ZombieGiantCity>();
                          };
                      }};
}
