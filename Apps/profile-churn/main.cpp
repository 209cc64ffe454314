// Loads and saves the player profile in a loop, as a game that is restarted and saves at every game over
// would: each round opens the store afresh, reads the profile through PrefsManager, checks that it is the
// one the previous round saved, adds 1 money and a good, and saves it. Meant to be killed at any moment.
//   deadlanes-profile-churn STORE_DIR [ROUNDS]   (ROUNDS 0 or absent: until killed)
// Exit code 3 when a round reads back a profile other than the one saved before it.
#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: deadlanes-profile-churn STORE_DIR [ROUNDS]\n");
        return 2;
    }
    const long long rounds = argc > 2 ? std::atoll(argv[2]) : 0;
    int expected = -1;
    for (long long round = 0; rounds == 0 || round < rounds; ++round) {
        engine::KeyValueStore store(argv[1]);
        Player player = PrefsManager::LoadPlayer(store);
        if (expected >= 0 && player.Money() != expected) {
            std::fprintf(stderr, "round %lld read money %d, saved %d\n", round, player.Money(), expected);
            return 3;
        }
        player.AddMoney(1);
        player.AddGood("good_" + std::to_string(player.Money()));
        PrefsManager::SavePlayer(store, player);
        expected = player.Money();
    }
    return 0;
}
