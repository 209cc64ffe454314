/*
 * Describes the soldier kind for the kind table and supplies the builder that equips each soldier.
 * MakeBuilder fetches the rifle sound once and the returned builder keeps it, so every zombie
 * built by that builder shares it.
 */
#include "GameAssets/Zombies/City/SoldierCity/SoldierCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"
#include "GameAssets/Prefabs/Zombies/ZombieSpecialParts.h"
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"

ZombieKind SoldierCityKind() {
    return ZombieKind{.Type = ZombieType::Soldier,
                      .Name = "Soldier",
                      .CheatCaption = "SOLDIER",
                      .CheatOffset = 1900.f,
                      .MakeBuilder = [] {
                          // One rifle sound for all the soldiers of a template.
                          return [shot = GameSounds::RifleShot()](const ZombieKindBuild& build) -> Zombie& {
                              // The component has to exist first, since the weapon is attached to
                              // it; the returned reference is to the component owned by the object
                              // being built.
                              auto& soldier = build.Object.AddComponent<ZombieSoldierCity>();
                              ZombieSpecialParts::AddEnemyWeapon(soldier, build.Object,
                                                                 build.Dress.Muzzle.Get(), build.Record,
                                                                 build.Art, build.Layers, shot);
                              return soldier;
                          };
                      }};
}
