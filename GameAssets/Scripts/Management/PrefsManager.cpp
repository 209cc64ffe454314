#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

void PrefsManager::SavePlayer(engine::KeyValueStore& store, const Player& player) {
    store.SetString(PLAYER_KEY, PlayerSaveFormat::Write(player));
}

Player PrefsManager::LoadPlayer(const engine::KeyValueStore& store) {
    return PlayerSaveFormat::ReadOrFresh(store.GetString(PLAYER_KEY));
}
