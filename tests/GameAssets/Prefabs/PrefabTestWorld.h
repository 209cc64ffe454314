#pragma once

// A battlefield whose templates come from the game's own data files and art.

#include "GameAssets/CombatFixture.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/PrefabContext.h"

namespace prefabtest {

inline const DesignData& GameData() {
    static const DesignData data;
    return data;
}

inline const art::ArtData& GameArt() {
    static const art::ArtData art(GameData());
    return art;
}

class PrefabTest : public combattest::CombatTest {
protected:
    PrefabTest() : ctx{ownedWorld, GameData(), GameArt(), GameLayers::Read(GameData())} {}

    PrefabContext ctx;
};

}  // namespace prefabtest
