// Feeds arbitrary bytes as the whole key-value store file and checks what the game does with it: the
// store opens (a damaged file is set aside and the store starts empty), the profile loaded from it is
// usable, a stored profile text that could not be taken whole is copied beside the store first, a profile
// saved into it reads back the same after reopening, and the other keys survive.
#include "Engine/Core/Json.h"
#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "fuzz/FuzzEntry.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "store fuzz: %s\n", what);
    std::abort();
}

void RequireUsable(const Player& player) {
    Require(player.Money() >= 0 && player.GrenadesCount() >= 0 && player.Hammers() >= 0 &&
                player.LootBoxCount() >= 0 && player.HighScore() >= 0,
            "a counter is below 0");
    Require(std::isfinite(player.PlayerMaxHealth()) && player.PlayerMaxHealth() > 0.f,
            "unusable maximum health");
    Require(std::isfinite(player.RageDuration()) && player.RageDuration() >= 0.f, "unusable rage duration");
}

void WriteStoreFile(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(g_folder);
    fs::create_directories(g_folder);
    std::ofstream out(g_folder / engine::KeyValueStore::FILE_NAME, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Every key and value of a store, through its public reads.
std::map<std::string, std::string> OtherKeys(const engine::KeyValueStore& store,
                                             const std::vector<std::string>& keys) {
    std::map<std::string, std::string> values;
    for (const std::string& key : keys)
        if (key != PrefsManager::PLAYER_KEY && store.HasKey(key)) values[key] = store.GetString(key);
    return values;
}

// Whether a copy of the text lies beside the store.
bool CopyKept(const std::string& text) {
    for (const auto& entry : fs::directory_iterator(g_folder)) {
        if (entry.path().filename().string().rfind(PrefsManager::REFUSED_COPY_STEM, 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string copy((std::istreambuf_iterator<char>(in)), {});
        if (copy == text) return true;
    }
    return false;
}

// The keys the file names, when it is a JSON object (the store keeps them only if all values are texts).
std::vector<std::string> KeysOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (parsed.is_object())
        for (const auto& item : parsed.items()) keys.push_back(item.key());
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    spdlog::set_level(spdlog::level::off);
    g_folder = fs::temp_directory_path() / ("deadlanes-store-fuzz-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteStoreFile(data, size);
    const std::vector<std::string> keys = KeysOf(data, size);
    std::map<std::string, std::string> others;
    Player player;
    {
        engine::KeyValueStore store(g_folder);
        others = OtherKeys(store, keys);
        const std::string stored = store.GetString(PrefsManager::PLAYER_KEY);
        player = PrefsManager::LoadPlayer(store);
        RequireUsable(player);
        Require(!PlayerSaveFormat::Salvage(stored).LosesStoredText() || CopyKept(stored),
                "a profile text not taken whole was not kept");
        player.AddMoney(1);
        Require(PrefsManager::SavePlayer(store, player), "saving into the opened store failed");
    }
    const engine::KeyValueStore reopened(g_folder);
    Require(reopened.SavingState() == engine::KeyValueStore::Saving::On,
            "the reopened store cannot be written");
    Require(reopened.HasKey(PrefsManager::PLAYER_KEY), "the saved profile is not in the reopened store");
    std::string error;
    const auto again = PlayerSaveFormat::Read(reopened.GetString(PrefsManager::PLAYER_KEY), error);
    Require(again.has_value(), "the saved profile cannot be read back");
    Require(*again == player, "the saved profile reads back different");
    Require(OtherKeys(reopened, keys) == others, "saving the profile changed another key");
    return 0;
}
