/*
 * Swaps the hero's skin. SetPlayerSkin checks the ids, has LoadSkinById replace the instance held
 * in _currentSkin, retries with the default if that fails, and passes the result to the player
 * given to Setup. Setup therefore has to come first, or the new skin reaches no hero.
 */
#include "GameAssets/Scripts/Management/SkinManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"

#include <algorithm>

void SkinManager::Setup(PlayerController* player) {
    _player = player;
}

void SkinManager::SetPlayerSkin(const std::string& skinID, const std::string& weaponId) {
    if (skinID.empty()) {
        engine::Log::Error("Skin not Found {}", skinID);
        return;
    }
    // Both ids are checked before loading, because loading destroys the worn skin first; an empty
    // id leaves it in place.
    if (weaponId.empty()) {
        engine::Log::Error("Weapon not Found {}", weaponId);
        return;
    }
    SkinController* skin = LoadSkinById(skinID);
    // The id test avoids a second try when the default itself has just failed.
    if (skin == nullptr && skinID != DEFAULT_SKIN_ID) {
        engine::Log::Warning("Skin \"{}\" has no template; wearing \"{}\"", skinID, DEFAULT_SKIN_ID);
        skin = LoadSkinById(DEFAULT_SKIN_ID);
    }
    if (skin == nullptr) {
        engine::Log::Error("Skin not Found {}", skinID);
        return;
    }
    if (PlayerController* player = _player.Get()) player->SetupPlayerSkin(skin, weaponId);
}

SkinController* SkinManager::LoadSkinById(const std::string& skinID) {
    // The old skin goes even if the new id turns out to have no template, so after a failed load
    // CurrentSkin is nullptr.
    if (SkinController* current = _currentSkin.Get()) GetWorld().Destroy(&current->gameObject());
    _currentSkin = nullptr;
    const auto it = std::find_if(_skins.begin(), _skins.end(),
                                 [&](const SkinTemplate& entry) { return entry.SkinID == skinID; });
    if (it == _skins.end() || !it->Template) return nullptr;
    engine::GameObject* object =
        GetWorld().Instantiate(it->Template, engine::Vec3(0.f), engine::math::Identity());
    SkinController* skin = object != nullptr ? object->GetComponent<SkinController>() : nullptr;
    _currentSkin = skin;
    return skin;
}
