/*
 * Keeps the table of zombie kinds and finds entries by type or by name. The table is built on the
 * first call of All, and both lookups go through it. Kinds listed inline leave MakeBuilder empty,
 * which marks them as plain zombies.
 */
#include "GameAssets/Zombies/ZombieKinds.h"

#include "GameAssets/Zombies/City/BurritoCity/BurritoCityKind.h"
#include "GameAssets/Zombies/City/CourierCity/CourierCityKind.h"
#include "GameAssets/Zombies/City/GiantCity/GiantCityKind.h"
#include "GameAssets/Zombies/City/NecromancerCity/NecromancerCityKind.h"
#include "GameAssets/Zombies/City/SoldierCity/SoldierCityKind.h"
#include "GameAssets/Zombies/City/SummonerCity/SummonerCityKind.h"

#include <algorithm>

// The table is a constant static built once, so references and pointers to its entries hold until
// the program shuts down.
const std::vector<ZombieKind>& ZombieKinds::All() {
    // One line per kind. A kind with behaviour of its own brings its record from its folder.
    static const std::vector<ZombieKind> kinds{
        {.Type = ZombieType::Casual, .Name = "Casual", .CheatCaption = "CASUAL", .CheatOffset = 1200.f},
        {.Type = ZombieType::Fast, .Name = "Fast", .CheatCaption = "FAST", .CheatOffset = 1500.f},
        GiantCityKind(),
        CourierCityKind(),
        BurritoCityKind(),
        SoldierCityKind(),
        SummonerCityKind(),
        {.Type = ZombieType::Healer, .Name = "Healer", .CheatCaption = "HEALER", .CheatOffset = 1700.f},
        {.Type = ZombieType::Summon, .Name = "Summon", .CheatCaption = "SUMMON", .CheatOffset = 2000.f},
        NecromancerCityKind(),
    };
    return kinds;
}

// Scans in table order and returns the first match, or null when no kind has the type.
const ZombieKind* ZombieKinds::Find(::ZombieType type) {
    const auto& kinds = All();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [type](const ZombieKind& k) { return k.Type == type; });
    return it == kinds.end() ? nullptr : &*it;
}

// Compares the text, not the pointers, and case counts: "Fast" is found, "fast" gives null.
const ZombieKind* ZombieKinds::Find(std::string_view name) {
    const auto& kinds = All();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [name](const ZombieKind& k) { return name == k.Name; });
    return it == kinds.end() ? nullptr : &*it;
}
