/*
 * Saves the profile as text under one key and, on loading, secures any stored text that the
 * reading would lose before reporting what was wrong with it.
 */
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

bool PrefsManager::SavePlayer(engine::KeyValueStore& store, const Player& player) {
    return store.SetString(PLAYER_KEY, PlayerSaveFormat::Write(player));
}

Player PrefsManager::LoadPlayer(engine::KeyValueStore& store) {
    const std::string text = store.GetString(PLAYER_KEY);
    PlayerReading reading = PlayerSaveFormat::Salvage(text);
    if (!reading.LosesStoredText()) return std::move(reading.Profile);

    const auto copy = store.KeepCopy(REFUSED_COPY_STEM, text);
    const std::string kept = copy ? "kept as " + copy->string() : "no copy could be made";
    // With no copy, the store holds the only original, and the next save would replace it.
    if (!copy) store.Withhold("the stored player profile could not be copied before saving over it");
    // A refusal is logged as one error and skips the warnings for single corrections.
    if (!reading.Refusal.empty()) {
        engine::Log::Error("The stored player profile cannot be read: {}; {}; playing with a fresh profile",
                           reading.Refusal, kept);
        return std::move(reading.Profile);
    }
    for (const std::string& correction : reading.Corrections)
        engine::Log::Warning("The stored player profile's {}; the stored text is {}", correction, kept);
    // A member is not moved implicitly on return, hence the std::move.
    return std::move(reading.Profile);
}
