/*
 * Maps the zombie type to a fixed pick-up, to none, or to a random roll against each entry's
 * Hardness; Create then turns the chosen entry into an object.
 */
#include "GameAssets/Scripts/Management/RewardManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

MovableReward* RewardManager::GetReward(ZombieType zombieType) {
    switch (zombieType) {
        case ZombieType::Courier:
            return CreateRewardByType(RewardType::LootBox);
        case ZombieType::Healer:
            return CreateRewardByType(RewardType::Medkit);
        case ZombieType::Summon:
            return nullptr;
        default:
            return TryGetRewardByHardness();
    }
}

MovableReward* RewardManager::CreateRewardByType(RewardType rewardType) {
    // The first entry of the type decides: if its template is empty, the result is nullptr and no
    // later entry is tried.
    for (const RewardPrefabHardnessPair& entry : _rewardPrefabs)
        if (entry.PrefabRewardType == rewardType) return Create(entry);
    return nullptr;
}

MovableReward* RewardManager::TryGetRewardByHardness() {
    const int roll = GetWorld().Random().Range(1, 21);
    const RewardPrefabHardnessPair* candidate = nullptr;
    // The last entry in list order with Hardness below the roll wins, so order matters. With 0, 5,
    // 12 a roll of 9 picks the second; a roll of 5 picks the first, as 5 < 5 fails.
    for (const RewardPrefabHardnessPair& entry : _rewardPrefabs) {
        if (entry.PrefabRewardType == RewardType::Medkit) continue;
        if (entry.Hardness < roll) candidate = &entry;
    }
    return candidate != nullptr ? Create(*candidate) : nullptr;
}

MovableReward* RewardManager::Create(const RewardPrefabHardnessPair& entry) {
    if (!entry.RewardPrefab) return nullptr;
    engine::GameObject* object =
        GetWorld().Instantiate(entry.RewardPrefab, engine::Vec3(0.f), engine::math::Identity());
    if (object == nullptr) return nullptr;
    MovableReward* reward = object->GetComponent<MovableReward>();
    // An instance without the component is destroyed, as the caller would get no handle to it.
    if (reward == nullptr) object->Destroy();
    return reward;
}
