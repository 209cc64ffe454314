#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

void PrefsManager::SavePlayer(engine::KeyValueStore& store, const Player& player) {
    store.SetString(PLAYER_KEY, PlayerSaveFormat::Write(player));
}

Player PrefsManager::LoadPlayer(const engine::KeyValueStore& store) {
    const std::string text = store.GetString(PLAYER_KEY);
    if (text.empty()) return Player();
    std::string error;
    if (auto player = PlayerSaveFormat::Read(text, error)) return std::move(*player);
    engine::Log::Error("The stored player profile cannot be read: {}", error);
    return Player();
}
