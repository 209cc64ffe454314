#pragma once

#include "GameAssets/Design/DesignData.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"

// The loot box screen's roll thresholds and prize ranges from lootbox.json, written into its scene values.
class LootBoxOdds {
public:
    static void Apply(const DesignData& data, LootBoxUI::SceneRefs& refs);
};
