/*
 * Copies the loot box numbers into the screen's values and forces them into order.
 */
#include "GameAssets/Prefabs/Rewards/LootBoxOdds.h"

#include <algorithm>

void LootBoxOdds::Apply(const DesignData& data, LootBoxUI::SceneRefs& refs) {
    const engine::Json& file = data.File("lootbox");
    refs.MoneyThrowValue = std::clamp(design::Int(file, "moneyThrowValue"), 1, 21);
    // The money threshold is the lower bound here: with money at 15, a grenade value of 10 becomes
    // 15.
    refs.GrenadeThrowValue = std::clamp(design::Int(file, "grenadeThrowValue"), refs.MoneyThrowValue, 21);
    refs.MinMoney = std::max(0, design::Int(file, "minMoney"));
    refs.MaxMoney = std::max(refs.MinMoney, design::Int(file, "maxMoney"));
    refs.MinGrenades = std::max(0, design::Int(file, "minGrenades"));
    refs.MaxGrenades = std::max(refs.MinGrenades, design::Int(file, "maxGrenades"));
}
