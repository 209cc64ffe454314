#pragma once

#include "GameAssets/Scripts/Dto/Player.h"

namespace engine {
class KeyValueStore;
}

// Keeps the player profile in the device's key-value store under "player".
class PrefsManager {
public:
    static constexpr const char* PLAYER_KEY = "player";
    // Stored texts that loading could not take whole are copied to "<this>-<UTC time>.json" in the data
    // folder before anything can replace them.
    static constexpr const char* REFUSED_COPY_STEM = "player.refused";

    // Replaces the stored profile with this one; false when it did not reach the disk (the store tells why
    // and writes it with the next save).
    static bool SavePlayer(engine::KeyValueStore& store, const Player& player);
    // The stored profile, keeping every member it can; a fresh one when nothing is stored or the text is
    // refused as a whole (then an error is logged). A text that could not be taken whole is first copied
    // beside the store; if that fails, the store stops writing, so the text is never lost. Never writes
    // the store.
    static Player LoadPlayer(engine::KeyValueStore& store);
};
