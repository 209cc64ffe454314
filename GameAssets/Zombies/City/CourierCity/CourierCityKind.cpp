/*
 * Describes the courier zombie: its type, captions, second layer weight and a factory for its
 * builder. The builder adds the component first, because the barrel's setup needs the courier it
 * will belong to.
 */
#include "GameAssets/Zombies/City/CourierCity/CourierCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Zombies/ZombieSpecialParts.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"

ZombieKind CourierCityKind() {
    return ZombieKind{.Type = ZombieType::Courier,
                      .Name = "Courier",
                      .CheatCaption = "COURIER",
                      .CheatOffset = 1400.f,
                      .SecondLayerWeight = 1.f,
                      .MakeBuilder = [] {
                          return [](const ZombieKindBuild& build) -> Zombie& {
                              auto& courier = build.Object.AddComponent<ZombieCourierCity>();
                              // A courier may be built without a barrel: its throw and drop
                              // methods return early when the reference is empty.
                              if (engine::GameObject* barrel = build.Dress.Barrel.Get())
                                  ZombieSpecialParts::AddBarrel(courier, *barrel, build.Record, build.Layers);
                              return courier;
                          };
                      }};
}
