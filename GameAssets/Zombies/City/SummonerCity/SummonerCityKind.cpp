/*
 * Describes the summoner kind for the kind table. Its builder captures nothing: it adds the
 * component, then passes it with the kind's record to SetMinions, so the component must be added
 * first.
 */
#include "GameAssets/Zombies/City/SummonerCity/SummonerCityKind.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Zombies/ZombieSpecialParts.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

ZombieKind SummonerCityKind() {
    return ZombieKind{.Type = ZombieType::Summoner,
                      .Name = "Summoner",
                      .CheatCaption = "SUMMONER",
                      .CheatOffset = 2100.f,
                      .MakeBuilder = [] {
                          return [](const ZombieKindBuild& build) -> Zombie& {
                              auto& summoner = build.Object.AddComponent<ZombieSummonerCity>();
                              ZombieSpecialParts::SetMinions(summoner, build.Record);
                              return summoner;
                          };
                      }};
}
