#pragma once

#include "GameAssets/Scripts/Dto/Player.h"

namespace engine {
class KeyValueStore;
}

// Keeps the player profile in the device's key-value store under "player".
class PrefsManager {
public:
    static constexpr const char* PLAYER_KEY = "player";

    // Replaces the stored profile with this one.
    static void SavePlayer(engine::KeyValueStore& store, const Player& player);
    // The stored profile; a fresh one when nothing is stored or the stored text cannot be read (then an
    // error is logged and the text is left in the store). Never writes.
    static Player LoadPlayer(const engine::KeyValueStore& store);
};
